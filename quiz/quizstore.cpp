#include "quiz/quizstore.h"

#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/messages.h"

#include <QFile>
#include <QFileInfo>

namespace quiz {

bool GyldigtQuizNavn(const QString& navn)
{
    if (navn.isEmpty() || navn == QLatin1String(".") || navn == QLatin1String(".."))
        return false;
    for (const QChar c : navn) {
        const char16_t u = c.unicode();
        if (u == u'/' || u == u'\\' || u < 0x20 || (u >= 0x7F && u <= 0x9F))
            return false;
    }
    return true;
}

bool GyldigtKbFilnavn(const QString& kbFilnavn)
{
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
    if (!filnavn.startsWith(QLatin1Char('.')) || filnavn.size() < 1 + opt.size() + kTilfaeldige)
        return false;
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

QString QuizStore::StiTil(const QString& kbFilnavn) const
{
    if (kbFilnavn.startsWith(kRunde2Prefix))
        return spilDir + QStringLiteral("/Runde2/") + kbFilnavn.mid(kRunde2Prefix.size()) + QStringLiteral(".opt");
    return spilDir + QLatin1Char('/') + kbFilnavn + QStringLiteral(".opt");
}

QString QuizStore::QuizFil()
{
    if (KbFilnavn.isEmpty())
        KbFilnavn = kTestNavn;
    if (!GyldigtKbFilnavn(KbFilnavn))
        throw platform::EInOutError(QStringLiteral("Quiznavnet \"%1\" kan ikke bruges som filnavn.").arg(KbFilnavn));
    return StiTil(KbFilnavn);
}

bool QuizStore::QuizFilFindes() const
{
    const QString navn = KbFilnavn.isEmpty() ? kTestNavn : KbFilnavn;
    return GyldigtKbFilnavn(navn) && platform::FileExists(StiTil(navn));
}

bool QuizStore::Runde2Findes() const
{
    const QString navn = kRunde2Prefix + (KbFilnavn.isEmpty() ? kTestNavn : KbFilnavn);
    return GyldigtKbFilnavn(navn) && platform::FileExists(StiTil(navn));
}

bool QuizStore::hentKb(TNifelt& kbVar)
{
    const QString fil = QuizFil();
    if (!platform::FileExists(fil)) {
        platform::info(QStringLiteral("Der er ikke gemt en quiz."));
        return false;
    }
    LaesQuizFil(fil, kbVar);
    return true;
}

void QuizStore::gemKb(const TNifelt& kbVar)
{
    SkrivQuizFil(QuizFil(), kbVar);
    if (OnGemKb)
        OnGemKb();
}

QStringList QuizStore::LoadFromDir() const
{
    QStringList navne;
    for (const auto& rec : platform::FindFiles(spilDir, QStringLiteral("*"))) {
        if (rec.IsFolder || rec.Name.startsWith(QLatin1Char('.')))
            continue;
        if (!platform::FileExists(spilDir + QLatin1Char('/') + rec.Name))
            continue;
        const qsizetype dot = rec.Name.lastIndexOf(QLatin1Char('.'));
        navne.append(dot < 0 ? rec.Name : rec.Name.left(dot));
    }
    return navne;
}

} // namespace quiz
