/*
 * Turns a quiz record into JSON text and back, and reports in Danish what a round still lacks.
 * Reading goes from the parsed document through helpers that check each value's type, size and
 * wording before storing it. The first problem throws through Fejl, so a caller gets either a
 * complete record or an exception. The record's arrays count from 1 while JSON lists count from 0,
 * so the readers shift each index by one. The report only reads the record and takes its verdicts
 * from the quiz rules.
 */
#include "tools/nifelt-quiz/quizjson.h"

#include "quiz/tekstregler.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <stdexcept>

namespace quiztool {

namespace {

// Quotes and escapes one text. Quote, backslash and control characters can't stand raw inside a
// JSON string; other characters are written as UTF-8.
QByteArray JsonString(const QString& s)
{
    QByteArray out = "\"";
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'"': out += "\\\""; break;
        case u'\\': out += "\\\\"; break;
        case u'\n': out += "\\n"; break;
        case u'\r': out += "\\r"; break;
        case u'\t': out += "\\t"; break;
        case u'\b': out += "\\b"; break;
        case u'\f': out += "\\f"; break;
        default:
            if (u < 0x20)
                out += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0')).toLatin1();
            else
                out += QString(c).toUtf8();
        }
    }
    return out + "\"";
}

// Writes a row of three texts on one line, empty ones as "", so the position in the list still
// tells which text is which.
template <std::size_t N>
QByteArray RowJson(const quiz::TArray1<quiz::TShortString<N>, 3>& row)
{
    return "[" + JsonString(row[1].Str()) + ", " + JsonString(row[2].Str()) + ", " + JsonString(row[3].Str()) + "]";
}

// Because this never returns, callers can use it as a guard and need no else branch. The message
// is carried as UTF-8, which keeps the Danish letters.
[[noreturn]] void Fejl(const QString& s)
{
    throw std::runtime_error(s.toStdString());
}

// Reads a whole number from 0 to 255. A missing key counts as 0, but an explicit null is a value
// of the wrong type and is refused.
std::uint8_t Byte(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        return 0;
    // Numbers arrive as doubles, so the round trip through int finds fractions: 3.5 becomes 3,
    // differs, and is refused. A string such as "7" gives the default -1 and fails as well.
    const double d = v.toDouble(-1);
    if (!v.isDouble() || d != double(int(d)) || d < 0 || d > 255)
        Fejl(QStringLiteral("\"%1\" skal være et helt tal fra 0 til 255.").arg(QLatin1String(key)));
    return std::uint8_t(d);
}

// The size is only an upper bound: a shorter list is accepted, and the callers then leave the
// remaining slots untouched. hvad is the place named in the message.
QJsonArray Array(const QJsonValue& v, const QString& hvad, qsizetype max)
{
    if (!v.isArray())
        Fejl(QStringLiteral("%1 skal være en liste.").arg(hvad));
    const QJsonArray a = v.toArray();
    if (a.size() > max)
        Fejl(QStringLiteral("%1 har %2 elementer; der er plads til %3.").arg(hvad).arg(a.size()).arg(max));
    return a;
}

template <std::size_t N>
void Text(const QJsonValue& v, const QString& hvad, quiz::TShortString<N>& s)
{
    // Without this test a number or null would turn into an empty string in toString and pass for
    // a text not yet written.
    if (!v.isString())
        Fejl(QStringLiteral("%1 skal være en tekst.").arg(hvad));
    // Refused as a spreadsheet's text is, in the same words: nothing is cut or replaced.
    const QString tekst = v.toString();
    // Both arguments go in with one arg call, so a percent sign followed by a digit in the first
    // is not taken for a placeholder when the second is filled in.
    if (const QString afvist = quiz::TekstAfvisning(tekst, N); !afvist.isEmpty())
        Fejl(QStringLiteral("%1: %2").arg(hvad, afvist));
    s = tekst;
}

// Fills a one-dimensional list. Element 0 goes to out[1], while messages keep the JSON index, so
// an error in the first person reads "Personer"[0].
template <std::size_t N, std::size_t M>
void Texts(const QJsonObject& o, const char* key, quiz::TArray1<quiz::TShortString<N>, M>& out)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        return;
    const QJsonArray a = Array(v, QStringLiteral("\"%1\"").arg(QLatin1String(key)), qsizetype(M));
    for (qsizetype i = 0; i < a.size(); ++i)
        Text(a[i], QStringLiteral("\"%1\"[%2]").arg(QLatin1String(key)).arg(i), out[int(i) + 1]);
}

// Same as Texts one level deeper: up to 12 rows of up to 3 texts. The element at [4][2] in the
// JSON lands in out[5][3], and a fault there is reported with both JSON indices.
template <std::size_t N>
void Table(const QJsonObject& o, const char* key, quiz::TArray1<quiz::TArray1<quiz::TShortString<N>, 3>, 12>& out)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        return;
    const QJsonArray a = Array(v, QStringLiteral("\"%1\"").arg(QLatin1String(key)), 12);
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QString hvad = QStringLiteral("\"%1\"[%2]").arg(QLatin1String(key)).arg(i);
        const QJsonArray row = Array(a[i], hvad, 3);
        for (qsizetype j = 0; j < row.size(); ++j)
            Text(row[j], hvad + QStringLiteral("[%1]").arg(j), out[int(i) + 1][int(j) + 1]);
    }
}

// Qt's words for a parse error are English.
QString JsonFejl(QJsonParseError::ParseError e)
{
    // Codes without a case of their own fall to the general message at the end, so the user always
    // gets a Danish text.
    switch (e) {
    case QJsonParseError::UnterminatedObject: return QStringLiteral("et objekt slutter ikke");
    case QJsonParseError::MissingNameSeparator: return QStringLiteral("der mangler et kolon efter et navn");
    case QJsonParseError::UnterminatedArray: return QStringLiteral("en liste slutter ikke");
    case QJsonParseError::MissingValueSeparator: return QStringLiteral("der mangler et komma mellem to værdier");
    case QJsonParseError::IllegalValue: return QStringLiteral("en værdi er ugyldig");
    case QJsonParseError::TerminationByNumber: return QStringLiteral("teksten slutter midt i et tal");
    case QJsonParseError::IllegalNumber: return QStringLiteral("et tal er ugyldigt");
    case QJsonParseError::IllegalEscapeSequence: return QStringLiteral("en \\-sekvens er ugyldig");
    case QJsonParseError::IllegalUTF8String: return QStringLiteral("teksten er ikke gyldig UTF-8");
    case QJsonParseError::UnterminatedString: return QStringLiteral("en tekst slutter ikke");
    case QJsonParseError::MissingObject: return QStringLiteral("der mangler et objekt");
    case QJsonParseError::DeepNesting: return QStringLiteral("teksten er indlejret for dybt");
    case QJsonParseError::DocumentTooLarge: return QStringLiteral("teksten er for stor");
    case QJsonParseError::GarbageAtEnd: return QStringLiteral("der står mere efter slutningen");
    default: return QStringLiteral("teksten er ikke JSON");
    }
}

} // namespace

// Builds the text by hand, which fixes the key order and the layout. A QJsonObject would sort the
// keys by name. Key names must match those RecordFromJson accepts, since it refuses unknown ones.
QByteArray RecordToJson(const quiz::TNifelt& kb)
{
    QByteArray out = "{\n";
    out += "  \"RundeAnt\": " + QByteArray::number(kb.RundeAnt) + ",\n";
    out += "  \"Runde\": " + QByteArray::number(kb.Runde) + ",\n";
    out += "  \"SpmAnt\": " + QByteArray::number(kb.SpmAnt) + ",\n";
    out += "  \"Personer\": [\n";
    // JSON allows no comma after the last element, hence the test on the final index here and in
    // the loops below.
    for (int p = 1; p <= 9; ++p)
        out += "    " + JsonString(kb.Personer[p].Str()) + (p < 9 ? ",\n" : "\n");
    out += "  ],\n  \"Spm\": [\n";
    for (int i = 1; i <= 12; ++i)
        out += "    " + JsonString(kb.Spm[i].Str()) + (i < 12 ? ",\n" : "\n");
    out += "  ],\n  \"Svar\": [\n";
    for (int i = 1; i <= 12; ++i)
        out += "    " + RowJson(kb.Svar[i]) + (i < 12 ? ",\n" : "\n");
    out += "  ],\n  \"Formulering\": [\n";
    for (int i = 1; i <= 12; ++i)
        out += "    " + RowJson(kb.Formulering[i]) + (i < 12 ? ",\n" : "\n");
    out += "  ]\n}\n";
    return out;
}

quiz::TNifelt RecordFromJson(const QByteArray& json)
{
    QJsonParseError err {};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error != QJsonParseError::NoError)
        Fejl(QStringLiteral("Ugyldig JSON ved tegn %1: %2").arg(err.offset).arg(JsonFejl(err.error)));
    // A list at the top level is valid JSON and parses without error, so it has to be turned away
    // separately.
    if (!doc.isObject())
        Fejl(QStringLiteral("JSON-teksten skal være et objekt."));
    const QJsonObject o = doc.object();
    // A missing key is accepted silently, so a misspelled one would otherwise just leave its part
    // of the record empty. Checking names first turns that into an error. A new field must be
    // added here, in the reads below and in RecordToJson.
    static const QSet<QString> kendte = {
        QStringLiteral("RundeAnt"), QStringLiteral("Runde"), QStringLiteral("SpmAnt"), QStringLiteral("Personer"),
        QStringLiteral("Spm"), QStringLiteral("Svar"), QStringLiteral("Formulering"),
    };
    for (const QString& key : o.keys())
        if (!kendte.contains(key))
            Fejl(QStringLiteral("Ukendt nøgle \"%1\".").arg(key));

    quiz::TNifelt kb;
    kb.RundeAnt = Byte(o, "RundeAnt");
    kb.Runde = Byte(o, "Runde");
    kb.SpmAnt = Byte(o, "SpmAnt");
    Texts(o, "Personer", kb.Personer);
    // Names have a rule beyond the general text check, so they are tested once stored. The message
    // uses p - 1 to give the same index as Texts does.
    for (int p = 1; p <= 9; ++p)
        if (const QString afvist = quiz::PersonNavnAfvisning(kb.Personer[p].Str()); !afvist.isEmpty())
            Fejl(QStringLiteral("\"Personer\"[%1]: %2").arg(p - 1).arg(afvist));
    Texts(o, "Spm", kb.Spm);
    Table(o, "Svar", kb.Svar);
    Table(o, "Formulering", kb.Formulering);
    return kb;
}

namespace {

// "1", "1 og 3", "1, 2 og 3".
QString Opremsning(const QStringList& dele)
{
    // An empty list must stop here, since last() below needs an element. With "1", "2", "3" the
    // first two are joined as "1, 2" and the last is added after " og ".
    if (dele.size() <= 1)
        return dele.join(QString());
    return QStringList(dele.mid(0, dele.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" og ") + dele.last();
}

// Every missing piece of a round, one line each: the persons, then question by question what
// it lacks.
QStringList Mangler(const quiz::TNifelt& kb)
{
    QStringList linjer;
    // With either number at 0 the rest would only be noise, so this one line is the whole answer.
    // RundeAnt is named when both are 0.
    if (kb.RundeAnt == 0 || kb.Runde == 0) {
        linjer << QStringLiteral("filen er ikke en quiz (%1 er 0)").arg(kb.RundeAnt == 0 ? "RundeAnt" : "Runde");
        return linjer;
    }
    QStringList personer;
    for (int p = 1; p <= 9; ++p)
        if (kb.Personer[p].Empty())
            personer << QString::number(p);
    if (!personer.isEmpty())
        linjer << (personer.size() == 1 ? QStringLiteral("person ") : QStringLiteral("personerne ")) + Opremsning(personer);
    // The result serves as both test and index: 0 means no duplicate, which works because persons
    // are numbered from 1.
    if (const int p = quiz::DobbeltPerson(kb))
        linjer << QStringLiteral("person %1: %2").arg(p).arg(quiz::AlleredeIPanelet(kb.Personer[p].Str()));
    const QString slags = kb.Runde == 2 ? QStringLiteral("påstand") : QStringLiteral("spørgsmål");
    // Gaps are gathered per question, and a complete question adds no line. If question 4 lacks
    // its text and answers 1 and 3, the line reads "spørgsmål 4: teksten, svar 1 og 3".
    for (int i = 1; i <= 12; ++i) {
        QStringList dele;
        if (kb.Spm[i].Empty())
            dele << QStringLiteral("teksten");
        QStringList svar;
        for (int j = 1; j <= 3; ++j)
            if (kb.Svar[i][j].Empty())
                svar << QString::number(j);
        if (!svar.isEmpty())
            dele << QStringLiteral("svar ") + Opremsning(svar);
        QStringList nr;
        for (int j = 1; j <= 3; ++j)
            if (kb.Formulering[i][j].Empty())
                nr << QString::number(j);
        if (!nr.isEmpty())
            dele << (nr.size() == 1 ? QStringLiteral("formulering ") : QStringLiteral("formuleringerne ")) + Opremsning(nr);
        if (!dele.isEmpty())
            linjer << QStringLiteral("%1 %2: %3").arg(slags).arg(i).arg(dele.join(QStringLiteral(", ")));
    }
    return linjer;
}

} // namespace

// Playability and the panel are judged separately, so a round can be playable while the panel is
// reported incomplete. Only the first verdict sets Spilbar.
TKontrolRapport Kontroller(const quiz::TNifelt& kb)
{
    TKontrolRapport r;
    const auto spil = quiz::ForsteMangelISpil(kb);
    const auto panel = quiz::ForsteMangelIPanel(kb);
    r.Spilbar = !spil;
    // The rule's own result names just the first gap, so it serves here only as a yes or no;
    // Mangler supplies the full list.
    if (spil) {
        r.Tekst = QStringLiteral("Runden kan ikke spilles. Der mangler:\n");
        for (const QString& linje : Mangler(kb))
            r.Tekst += QStringLiteral("  ") + linje + QLatin1Char('\n');
    } else {
        r.Tekst = QStringLiteral("Runden kan spilles.\n");
    }
    // A reason that ends a sentence of its own ("... er allerede indført i panelet!") gets no
    // full stop after it.
    r.Tekst += panel ? QStringLiteral("Personpanelet er ikke komplet: %1%2\n").arg(*panel, panel->endsWith(QLatin1Char('!')) ? "" : ".")
                     : QStringLiteral("Personpanelet er komplet.\n");
    return r;
}

} // namespace quiztool
