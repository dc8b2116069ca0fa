#include "quiz/quizstore.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"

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
        if (rec.IsFolder)
            continue;
        if (!platform::FileExists(spilDir + QLatin1Char('/') + rec.Name))
            continue;
        const qsizetype dot = rec.Name.lastIndexOf(QLatin1Char('.'));
        navne.append(dot < 0 ? rec.Name : rec.Name.left(dot));
    }
    return navne;
}

} // namespace quiz
