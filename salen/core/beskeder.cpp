/*
 * Reads the phones' JSON messages into TIndBesked and builds the messages that go back. LaesBesked
 * checks form only: whether a key may be pressed, or a token or host's key is known, is left to
 * the caller. For a board update FaellesVist serialises the shared picture, and SpilBesked wraps
 * that text together with one guest's own part. Tokens and keys travel as lower-case hex, written
 * by TokenTekst and read by LaesToken.
 */
#include "salen/core/beskeder.h"

#include "salen/core/graenser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace salen {

namespace {

QByteArray Tekst(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Accepts exactly 32 digits of 0-9 and a-f, which become 16 bytes; anything else gives an empty
// array. The digits are checked first because fromHex skips characters that are not hex instead of
// failing.
QByteArray LaesToken(const QJsonValue& v)
{
    if (!v.isString())
        return {};
    const QString s = v.toString();
    if (s.size() != 2 * kTokenBytes)
        return {};
    for (QChar c : s)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return {};
    return QByteArray::fromHex(s.toLatin1());
}

const char* StemmeTekst(TStemme s)
{
    switch (s) {
    case TStemme::Enig:
        return "enig";
    case TStemme::Uenig:
        return "uenig";
    case TStemme::Ingen:
        break;
    }
    return "";
}

} // namespace

QString TokenTekst(const QByteArray& token)
{
    return QString::fromLatin1(token.toHex());
}

TIndBesked LaesBesked(const QByteArray& tekst)
{
    // art stays Ugyldig until the fields of the type have been checked, so each early return
    // refuses the message even when other fields are already filled in.
    TIndBesked b;
    if (tekst.size() > kMaksBesked)
        return b;
    QJsonParseError fejl;
    const QJsonDocument doc = QJsonDocument::fromJson(tekst, &fejl);
    if (fejl.error != QJsonParseError::NoError || !doc.isObject())
        return b;
    const QJsonObject o = doc.object();
    const QString type = o.value("type").toString();
    if (type == u"ping") {
        b.art = TIndBesked::TArt::Ping;
    } else if (type == u"deltag") {
        const QJsonValue navn = o.value("navn");
        if (!navn.isString() && !navn.isUndefined())
            return b;
        // A missing navn gives an empty name, and a malformed token counts as none; neither
        // refuses the message.
        b.navn = navn.toString();
        b.token = LaesToken(o.value("token"));
        b.art = TIndBesked::TArt::Deltag;
    } else if (type == u"stem") {
        const QString s = o.value("stemme").toString();
        if (s == u"enig")
            b.stemme = TStemme::Enig;
        else if (s == u"uenig")
            b.stemme = TStemme::Uenig;
        else
            return b;
        b.art = TIndBesked::TArt::Stem;
    } else if (type == u"tast") {
        const QString t = o.value("tast").toString();
        bool fundet = false;
        // TastNavn supplies the names for reading too, so a key added to TTast must also join this
        // list before a phone can send it.
        for (TTast k : {TTast::Person, TTast::Enig, TTast::Uenig, TTast::VisSvar, TTast::Fortryd, TTast::Lyd, TTast::Runde2})
            if (t == QLatin1String(TastNavn(k))) {
                b.tast = k;
                fundet = true;
            }
        if (!fundet)
            return b;
        if (b.tast == TTast::Person) {
            const QJsonValue nr = o.value("nr");
            // toInt gives 0 for a number that is not whole, so 2.5 fails the comparison, and 10
            // fails the range.
            if (!nr.isDouble() || nr.toDouble() != double(nr.toInt()) || nr.toInt() < 1 || nr.toInt() > 9)
                return b;
            b.nr = nr.toInt();
        }
        b.art = TIndBesked::TArt::Tast;
    } else if (type == u"vaert") {
        b.noegle = LaesToken(o.value("noegle"));
        b.art = TIndBesked::TArt::Vaert;
    }
    return b;
}

QByteArray Velkommen(const TGaest& g)
{
    return Tekst({{"type", "velkommen"}, {"navn", g.navn}, {"token", TokenTekst(g.token)}});
}

QByteArray Afvist(const QString& tekst)
{
    return Tekst({{"type", "afvist"}, {"tekst", tekst}});
}

QByteArray Smidt()
{
    return Tekst({{"type", "smidt"}, {"tekst", QStringLiteral("Værten har taget dig ud af salen.")}});
}

QByteArray Pong()
{
    return QByteArrayLiteral("{\"type\":\"pong\"}");
}

QByteArray Nej(const QString& tekst)
{
    return Tekst({{"type", "nej"}, {"tekst", tekst}});
}

QByteArray Overtaget()
{
    return Tekst({{"type", "overtaget"}, {"tekst", QStringLiteral("En anden telefon har overtaget værtens taster.")}});
}

const char* RolleTekst(TRolle r)
{
    switch (r) {
    case TRolle::Gaest:
        return "gaest";
    case TRolle::Deltager1:
        return "deltager1";
    case TRolle::Deltager2:
        return "deltager2";
    case TRolle::Vaert:
        return "vaert";
    }
    return "";
}

QByteArray FaellesVist(const TSal& sal)
{
    QJsonObject o = TilJson(sal.Vist());
    // The counts are those of the last verdict; without one 0 is sent, not the votes cast so far.
    o.insert("enige", sal.HarSidsteDom() ? sal.SidsteEnige() : 0);
    o.insert("uenige", sal.HarSidsteDom() ? sal.SidsteUenige() : 0);
    o.insert("gaester", sal.AntalGaester());
    return Tekst(o);
}

QByteArray SpilBesked(const TSal& sal, int id, const QByteArray& faellesVist)
{
    const TGaest* g = sal.Gaest(id);
    if (!g)
        return {};
    QJsonObject mig{{"navn", g->navn}, {"point", g->point}, {"plads", sal.Plads(id)},
                    {"stemme", StemmeTekst(sal.Stemme(id))}, {"rolle", RolleTekst(g->rolle)}};
    if (g->rolle == TRolle::Deltager1 || g->rolle == TRolle::Deltager2) {
        QJsonArray personer;
        for (const QString& p : sal.Personer)
            personer.append(p);
        mig.insert("personer", personer);
        mig.insert("minTur", sal.Tur == g->rolle);
        // The seat whose score on the board is the contestant's own.
        for (int s = 1; s <= 2; ++s)
            if (sal.Saeder[std::size_t(s - 1)] == g->rolle)
                mig.insert("saede", s);
    }
    // dom is left out when there is no verdict to tell of.
    if (const auto u = sal.Udfald(id))
        mig.insert("dom", QJsonObject{{"stemte", StemmeTekst(u->stemme)}, {"rigtig", u->rigtig}});
    // faellesVist is spliced in as text, unparsed, so it must be one complete JSON object, as
    // FaellesVist returns it.
    QByteArray b = QByteArrayLiteral("{\"type\":\"spil\",\"vist\":");
    b += faellesVist;
    b += QByteArrayLiteral(",\"mig\":");
    b += Tekst(mig);
    b += '}';
    return b;
}

} // namespace salen
