/*
 * Turns the sound settings into two lines of text and back, checking both lines before using
 * either, so a faulty image gives the defaults as a whole and no half-read mix.
 */
#include "quiz/lydindstillinger.h"

#include "platform/core/files.h"
#include "quiz/indstillingsfil.h"

namespace quiz {

double Lydniveau(TLydstyrke s)
{
    switch (s) {
    case TLydstyrke::Lav: return 0.25;
    case TLydstyrke::Middel: return 0.5;
    case TLydstyrke::Hoej: return 1.0;
    }
    // Reached only by a value outside the three steps, which then counts as middle.
    return 0.5;
}

TLydIndstillinger LaesLyd(const QByteArray& bytes)
{
    // Exactly two lines; the last may lack its line end.
    const QList<QByteArray> linjer = IndstillingsLinjer(bytes);
    if (linjer.size() != 2)
        return {};
    const QByteArray& til = linjer[0];
    const QByteArray& styrke = linjer[1];
    if ((til != "0" && til != "1") || (styrke != "1" && styrke != "2" && styrke != "3"))
        return {};
    TLydIndstillinger s;
    s.Til = til == "1";
    // The check above leaves only 1 to 3, the enum's own values: "3" becomes Hoej.
    s.Styrke = TLydstyrke(styrke.toInt());
    return s;
}

QByteArray SkrivLyd(const TLydIndstillinger& s)
{
    return QByteArray(s.Til ? "1" : "0") + "\r\n" + QByteArray::number(int(s.Styrke)) + "\r\n";
}

TLydIndstillinger hentLyd(const QString& filnavn)
{
    return HentIndstillingsfil(filnavn, LaesLyd);
}

void gemLyd(const QString& filnavn, const TLydIndstillinger& s)
{
    platform::WriteWholeFileAtomic(filnavn, SkrivLyd(s));
}

} // namespace quiz
