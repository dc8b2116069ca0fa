/*
 * Decides whether a role may press a key in the present state of the game, words the refusals, and
 * makes and compares the host's key. Maa works only on the TStand it is given and changes nothing;
 * Tekst turns its TAfslag into the phone's text.
 */
#include "salen/core/roller.h"

#include "salen/core/graenser.h"

#include <QRandomGenerator>

namespace salen {

TAfslag Maa(TRolle rolle, TTast tast, int person, const TStand& stand)
{
    using game::TFase;
    // Checked before the role, so a person outside 1 to 9 is refused for the host too, and the
    // index into taget further down stays within its ten entries.
    if (tast == TTast::Person && (person < 1 || person > 9))
        return TAfslag::IkkeDin;
    if (rolle == TRolle::Vaert)
        return TAfslag::Ingen; // the control panel's enable rules decide
    if (rolle == TRolle::Gaest)
        return TAfslag::IkkeDin;
    // Keys a contestant lacks are refused before the turn is looked at, so the reason does not
    // depend on whose turn it is.
    if (tast != TTast::Person && tast != TTast::Enig && tast != TTast::Uenig)
        return TAfslag::IkkeDin;
    if (stand.tur != rolle)
        return TAfslag::IkkeDinTur;
    if (tast == TTast::Person) {
        if (stand.fase != TFase::VenterValg)
            return stand.fase == TFase::VenterDom ? TAfslag::DomGivet : TAfslag::IkkeNu;
        return stand.taget[std::size_t(person)] ? TAfslag::Taget : TAfslag::Ingen;
    }
    return stand.fase == TFase::VenterDom ? TAfslag::Ingen : TAfslag::DomGivet;
}

QString Tekst(TAfslag a)
{
    switch (a) {
    case TAfslag::Ingen:
        return {};
    case TAfslag::IkkeDin:
        return QStringLiteral("Den knap er ikke din.");
    case TAfslag::IkkeDinTur:
        return QStringLiteral("Det er ikke din tur.");
    case TAfslag::Taget:
        return QStringLiteral("Feltet er taget.");
    case TAfslag::DomGivet:
        return QStringLiteral("Der er ikke noget svar at dømme nu.");
    case TAfslag::IkkeNu:
        return QStringLiteral("Du kan ikke vælge en person nu.");
    }
    return {};
}

QByteArray NyVaertNoegle()
{
    QByteArray t(kTokenBytes, Qt::Uninitialized);
    // fillRange counts 32-bit words: 16 bytes are 4 words, so kTokenBytes must stay a multiple of
    // 4.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(t.data()), kTokenBytes / 4);
    return t;
}

bool SammeNoegle(const QByteArray& a, const QByteArray& b)
{
    // Two empty keys do not match, so a malformed key, which LaesToken makes empty, is refused.
    if (a.size() != b.size() || a.isEmpty())
        return false;
    // Every byte is looked at, whatever the first difference.
    volatile unsigned char forskel = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        forskel = forskel | (static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]));
    return forskel == 0;
}

const char* TastNavn(TTast t)
{
    switch (t) {
    case TTast::Person:
        return "person";
    case TTast::Enig:
        return "enig";
    case TTast::Uenig:
        return "uenig";
    case TTast::VisSvar:
        return "vis";
    case TTast::Fortryd:
        return "fortryd";
    case TTast::Lyd:
        return "lyd";
    case TTast::Runde2:
        return "runde2";
    }
    return "";
}

} // namespace salen
