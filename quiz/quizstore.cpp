/*
 * Turns quiz names into file paths under the quiz folder, and loads, saves and lists the quizzes
 * there. FilTil checks a name before making a path of it; StiTil checks nothing, so whoever calls
 * it directly tests the name first. The load functions meet in HentFil and the save functions in
 * GemFil. They share the current name KbFilnavn: QuizFil stores the default name in it when it is
 * empty, while the const queries put the default in only for their own use.
 */
#include "quiz/quizstore.h"

#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/messages.h"
#include "quiz/portraet.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace quiz {

QString QuizNavnAfvisning(const QString& navn)
{
    if (navn.isEmpty())
        return QStringLiteral("Et navn må ikke være tomt");
    if (navn.contains(QLatin1Char('/')) || navn.contains(QLatin1Char('\\')))
        return QStringLiteral("Et navn må ikke indeholde / eller \\");
    // Judged and counted by code point: a character outside the basic plane is two QChars, which
    // would count double and, as surrogate halves, have the wrong category.
    const QList<uint> tegn = navn.toUcs4();
    if (std::any_of(tegn.begin(), tegn.end(), [](uint c) { return QChar::category(char32_t(c)) == QChar::Other_Control; }))
        return QStringLiteral("Et navn må ikke indeholde styretegn");
    // Characters that show nothing, turn the writing direction (a name could then show as
    // "Quiz .\"exe.txt") or break the line.
    if (std::any_of(tegn.begin(), tegn.end(), [](uint c) {
            const QChar::Category k = QChar::category(char32_t(c));
            return k == QChar::Other_Format || k == QChar::Separator_Line || k == QChar::Separator_Paragraph;
        }))
        return QStringLiteral("Et navn må ikke indeholde usynlige tegn eller tegn, der ændrer skriveretningen");
    // all_of is true for an empty list as well, so the test for an empty name has to come before
    // this one.
    if (std::all_of(tegn.begin(), tegn.end(), [](uint c) {
            const QChar::Category k = QChar::category(char32_t(c));
            return k == QChar::Mark_NonSpacing || k == QChar::Mark_SpacingCombining || k == QChar::Mark_Enclosing;
        }))
        return QStringLiteral("Et navn må ikke bestå af accenter alene");
    if (navn == QLatin1String(".") || navn == QLatin1String(".."))
        return QStringLiteral("Et navn må ikke være \".\" eller \"..\"");
    if (tegn.size() > kStoersteQuizNavn)
        return QStringLiteral("Et navn må højst have %1 tegn; dette har %2").arg(kStoersteQuizNavn).arg(tegn.size());
    return {};
}

bool GyldigtQuizNavn(const QString& navn)
{
    return QuizNavnAfvisning(navn).isEmpty();
}

bool GyldigtKbFilnavn(const QString& kbFilnavn)
{
    // Only one prefix is taken off. In "Runde2\Runde2\A" the rest still holds a backslash and is
    // refused.
    if (kbFilnavn.startsWith(kRunde2Prefix))
        return GyldigtQuizNavn(kbFilnavn.mid(kRunde2Prefix.size()));
    return GyldigtQuizNavn(kbFilnavn);
}

namespace {

// The temporary file an atomic save of quiz file Q.opt writes first: ".Q.opt." followed by the
// six letters or digits that mkostemp puts in place of its "XXXXXX".
bool ErEfterladtTempFil(const QString& filnavn)
{
    constexpr qsizetype kTilfaeldige = 6;
    const QString opt = QStringLiteral(".opt.");
    // The shortest length let through is 1 + 5 + 6 = 12, which keeps the position computed below
    // from being negative.
    if (!filnavn.startsWith(QLatin1Char('.')) || filnavn.size() < 1 + opt.size() + kTilfaeldige)
        return false;
    // For ".A.opt.abc123", 13 characters long, this is 13 - 6 - 5 = 2: ".opt." begins there, and
    // the one character between the leading dot and it is the quiz name "A".
    const qsizetype endelse = filnavn.size() - kTilfaeldige - opt.size();
    if (filnavn.mid(endelse, opt.size()) != opt)
        return false;
    for (const QChar c : filnavn.right(kTilfaeldige)) {
        const char16_t u = c.unicode();
        if (!((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')))
            return false;
    }
    return GyldigtQuizNavn(filnavn.mid(1, endelse - 1));
}

int FjernTempFilerI(const QString& mappe)
{
    int fjernet = 0;
    for (const auto& rec : platform::FindFiles(mappe, QStringLiteral("*"))) {
        if (rec.IsFolder || !ErEfterladtTempFil(rec.Name))
            continue;
        const QString sti = mappe + QLatin1Char('/') + rec.Name;
        const QFileInfo fil(sti);
        // The link test stands by itself because isFile follows a symbolic link and would accept
        // one that points to a regular file.
        if (fil.isSymLink() || !fil.isFile())
            continue;
        if (QFile::remove(sti))
            ++fjernet;
    }
    return fjernet;
}

} // namespace

int FjernEfterladteTempFiler(const QString& spilDir)
{
    return FjernTempFilerI(spilDir) + FjernTempFilerI(spilDir + QStringLiteral("/Runde2"));
}

QString Runde2Navn(const QString& navn)
{
    return kRunde2Prefix + navn;
}

bool ErRunde2Navn(const QString& kbFilnavn)
{
    return kbFilnavn.startsWith(kRunde2Prefix);
}

QString QuizNavnAf(const QString& kbFilnavn)
{
    return ErRunde2Navn(kbFilnavn) ? kbFilnavn.mid(kRunde2Prefix.size()) : kbFilnavn;
}

QString QuizStore::StiTil(const QString& kbFilnavn) const
{
    if (ErRunde2Navn(kbFilnavn))
        return spilDir + QStringLiteral("/Runde2/") + QuizNavnAf(kbFilnavn) + QStringLiteral(".opt");
    return spilDir + QLatin1Char('/') + kbFilnavn + QStringLiteral(".opt");
}

QString QuizStore::FilTil(const QString& navn) const
{
    // A name can come from the caller or from KbFilnavn; both are checked here, before loading or
    // saving touches the disk.
    if (!GyldigtKbFilnavn(navn))
        throw platform::EInOutError(QStringLiteral("Quiznavnet \"%1\" kan ikke bruges som filnavn.").arg(navn));
    return StiTil(navn);
}

QString QuizStore::QuizFil()
{
    if (KbFilnavn.isEmpty())
        KbFilnavn = kTestNavn;
    return FilTil(KbFilnavn);
}

bool QuizStore::QuizFilFindes() const
{
    // Unlike QuizFil, this neither changes KbFilnavn nor throws, so it can be asked at any time.
    const QString navn = KbFilnavn.isEmpty() ? kTestNavn : KbFilnavn;
    return GyldigtKbFilnavn(navn) && platform::FileExists(StiTil(navn));
}

QString QuizStore::Runde2AfKb() const
{
    // If KbFilnavn already names a second round, the result has the prefix twice. GyldigtKbFilnavn
    // refuses that, which is how Runde2Findes comes to answer false.
    return Runde2Navn(KbFilnavn.isEmpty() ? kTestNavn : KbFilnavn);
}

bool QuizStore::Runde2Findes() const
{
    const QString navn = Runde2AfKb();
    return GyldigtKbFilnavn(navn) && platform::FileExists(StiTil(navn));
}

namespace {

// Reads a quiz file that should be there; a missing one is told to the host.
bool HentFil(const QString& fil, TNifelt& kbVar)
{
    if (!platform::FileExists(fil)) {
        platform::info(QStringLiteral("Der er ikke gemt en quiz."));
        return false;
    }
    // Read into a local record and copied out only when both the reading and the name check have
    // succeeded; an exception from either leaves kbVar untouched.
    TNifelt kb {};
    LaesQuizFil(fil, kb);
    // The board looks a person's portrait up by the name: one that would lead out of the person
    // folder makes the quiz unusable.
    if (const auto navn = ForbudtPersonNavn(kb))
        throw platform::EInOutError(
            QStringLiteral("Quizen i filen \"%1\" har personen \"%2\", hvis navn ikke kan være et filnavn.").arg(fil, *navn));
    kbVar = kb;
    return true;
}

} // namespace

bool QuizStore::hentKb(TNifelt& kbVar)
{
    return HentFil(QuizFil(), kbVar);
}

bool QuizStore::hentKb(const QString& navn, TNifelt& kbVar)
{
    return HentFil(FilTil(navn.isEmpty() ? kTestNavn : navn), kbVar);
}

void QuizStore::gemKb(const TNifelt& kbVar)
{
    GemFil(QuizFil(), kbVar);
}

void QuizStore::gemKb(const QString& navn, const TNifelt& kbVar)
{
    GemFil(FilTil(navn.isEmpty() ? kTestNavn : navn), kbVar);
}

void QuizStore::GemFil(const QString& fil, const TNifelt& kbVar)
{
    // When the writing throws, OnGemKb does not run, so a listener hears only of saves that were
    // completed.
    SkrivQuizFil(fil, kbVar);
    if (OnGemKb)
        OnGemKb();
}

QStringList QuizStore::LoadFromDir() const
{
    QStringList navne;
    for (const auto& rec : platform::FindFiles(spilDir, QStringLiteral("*"))) {
        if (rec.IsFolder || rec.Name.startsWith(QLatin1Char('.')))
            continue;
        if (!platform::ErAlmindeligFil(spilDir + QLatin1Char('/') + rec.Name))
            continue;
        // Only the last dot ends the name: "A.B.opt" is listed as "A.B", and a file without a dot
        // keeps its whole name.
        const qsizetype dot = rec.Name.lastIndexOf(QLatin1Char('.'));
        const QString navn = dot < 0 ? rec.Name : rec.Name.left(dot);
        // Not listed: a name no quiz file can have ("A\nB"), and "STOR.OPT", whose name would load
        // STOR.opt, another file.
        const bool andenOpt = dot >= 0 && rec.Name.mid(dot).compare(QLatin1String(".opt"), Qt::CaseInsensitive) == 0
            && rec.Name.mid(dot) != QLatin1String(".opt");
        if (GyldigtQuizNavn(navn) && !andenOpt)
            navne.append(navn);
    }
    return navne;
}

} // namespace quiz
