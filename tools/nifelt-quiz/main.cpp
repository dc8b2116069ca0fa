// nifelt-quiz: shows, makes and checks quiz files.
//   nifelt-quiz show FILE.opt             the record as JSON (UTF-8)
//   nifelt-quiz make FILE.json -o FILE.opt  writes the record the JSON describes
//   nifelt-quiz check FILE.opt            is the round playable (naming each missing piece), is
//                                         its person panel complete
//   nifelt-quiz export FILE.opt -o FILE.csv  the quiz as a spreadsheet, with the second round
//                                         when Runde2/FILE.opt lies beside it
//   nifelt-quiz import FILE.csv -o FILE.opt  writes the quiz of a spreadsheet (its second round to
//                                         Runde2/FILE.opt beside it)
//   nifelt-quiz pack FILE.opt -o NAVN.nifelt [--personer DIR]
//                                         a quiz pack: the quiz, its second round and the
//                                         portraits of its persons (from the data folder's
//                                         Personer/, or from DIR)
//   nifelt-quiz unpack NAVN.nifelt --til DATAMAPPE [--brug-pakkens-billeder]
//                                         writes a pack's quiz and portraits into a data folder;
//                                         a person's own, different portrait is kept unless
//                                         the option says otherwise
//   nifelt-quiz --version                 the program's version
// Exit status: 0 done (check: playable), 1 not playable, bad JSON, a refused sheet or a refused
// pack, 2 a file that cannot be read or written, or misuse.

#include "platform/core/files.h"
#include "platform/core/version.h"
#include "quiz/nifelt.h"
#include "art/billedtjek.h"
#include "quiz/pakke/quizpakke.h"
#include "quiz/pakke/zippakke.h"
#include "quiz/regneark/regneark.h"
#include "tools/nifelt-quiz/quizjson.h"

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <exception>

namespace {

void Print(FILE* to, const QString& s)
{
    const QByteArray bytes = s.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), to);
}

int Usage()
{
    Print(stderr, QStringLiteral("Brug:\n"
                                 "  nifelt-quiz show FIL.opt\n"
                                 "  nifelt-quiz make FIL.json -o FIL.opt\n"
                                 "  nifelt-quiz check FIL.opt\n"
                                 "  nifelt-quiz export FIL.opt -o FIL.csv\n"
                                 "  nifelt-quiz import FIL.csv -o FIL.opt\n"
                                 "  nifelt-quiz pack FIL.opt -o NAVN.nifelt [--personer MAPPE]\n"
                                 "  nifelt-quiz unpack NAVN.nifelt --til DATAMAPPE [--brug-pakkens-billeder]\n"
                                 "  nifelt-quiz --version\n"));
    return 2;
}

// Runs one step of a command: 0 when it went through; else what stopped it is printed and its
// exit code given: 1 for a refused input, fejlKode for any other error.
template <class F>
int Trin(F&& trin, int fejlKode = 2)
{
    try {
        trin();
        return 0;
    } catch (const quiz::pakke::EAfvist& e) {
        Print(stderr, e.Besked() + QLatin1Char('\n'));
        return 1;
    } catch (const quiz::regneark::EAfvist& e) {
        Print(stderr, e.Besked() + QLatin1Char('\n'));
        return 1;
    } catch (const std::exception& e) {
        Print(stderr, QString::fromUtf8(e.what()) + QLatin1Char('\n'));
        return fejlKode;
    }
}

bool Read(const QString& path, quiz::TNifelt& kb)
{
    return Trin([&] { quiz::LaesQuizFil(path, kb); }) == 0;
}

// The value after an option (--til DIR); empty when the option is not given. False on misuse.
bool Tilvalg(QStringList& args, const QString& navn, QString& vaerdi)
{
    const qsizetype i = args.indexOf(navn);
    if (i < 0)
        return true;
    if (i + 1 >= args.size())
        return false;
    vaerdi = args[i + 1];
    args.remove(i, 2);
    return !vaerdi.isEmpty();
}

int Pack(QStringList args)
{
    QString ud, personer;
    if (!Tilvalg(args, QStringLiteral("-o"), ud) || !Tilvalg(args, QStringLiteral("--personer"), personer) || ud.isEmpty()
        || args.size() != 1)
        return Usage();
    if (personer.isEmpty())
        personer = quiz::pakke::PersonDirAf(args[0]);
    quiz::pakke::TPakke p;
    if (const int r = Trin([&] { p = quiz::pakke::SamlPakke(args[0], personer, art::QtBilledTjek); }))
        return r;
    return Trin([&] { quiz::pakke::SkrivPakke(ud, p); });
}

int Unpack(QStringList args)
{
    QString til;
    const bool brugPakkens = args.removeAll(QStringLiteral("--brug-pakkens-billeder")) > 0;
    if (!Tilvalg(args, QStringLiteral("--til"), til) || til.isEmpty() || args.size() != 1)
        return Usage();
    quiz::pakke::TPakke p;
    if (const int r = Trin([&] { p = quiz::pakke::LaesPakke(args[0], art::QtBilledTjek); }))
        return r;
    if (quiz::pakke::QuizFindes(til, p.Navn)) {
        Print(stderr, QStringLiteral("Der findes allerede en quiz med navnet \"%1\" i \"%2\".\n").arg(p.Navn, til));
        return 1;
    }
    return Trin([&] {
        const quiz::pakke::TUdpakning u = quiz::pakke::Udpak(p, til, p.Navn,
                                                 brugPakkens ? quiz::pakke::TPortraetValg::BrugPakkens : quiz::pakke::TPortraetValg::BeholdMine);
        for (const QString& person : u.Beholdt)
            Print(stderr, QStringLiteral("%1 har allerede et andet billede i Personer/; det beholdes.\n").arg(person));
    });
}

} // namespace

int main(int argc, char** argv)
{
    // A picture that does not decode is the tool's own refusal; the image readers' warnings about
    // it would only repeat it in English.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false"));
    // The same for the decoders' own warnings ("libpng error: ..."): the tool's refusal says it.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            Print(stderr, msg + QLatin1Char('\n'));
    });
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.isEmpty())
        return Usage();
    const QString cmd = args.takeFirst();

    if (cmd == QLatin1String("--version") && args.isEmpty()) {
        Print(stdout, QStringLiteral("nifelt-quiz %1\n").arg(platform::ProgramVersion()));
        return 0;
    }

    if (cmd == QLatin1String("show") && args.size() == 1) {
        quiz::TNifelt kb;
        if (!Read(args[0], kb))
            return 2;
        const QByteArray json = quiztool::RecordToJson(kb);
        std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
        return 0;
    }
    if (cmd == QLatin1String("check") && args.size() == 1) {
        quiz::TNifelt kb;
        if (!Read(args[0], kb))
            return 2;
        const auto r = quiztool::Kontroller(kb);
        Print(stdout, r.Tekst);
        return r.Spilbar ? 0 : 1;
    }
    if (cmd == QLatin1String("make") && args.size() == 3 && args[1] == QLatin1String("-o")) {
        QByteArray json;
        if (const int r = Trin([&] { json = platform::ReadWholeFile(args[0], quiztool::kStoersteJson); }))
            return r;
        quiz::TNifelt kb;
        // A sheet that does not make a quiz is refused.
        if (const int r = Trin([&] { kb = quiztool::RecordFromJson(json); }, 1))
            return r;
        return Trin([&] { quiz::SkrivQuizFil(args[2], kb); });
    }
    if (cmd == QLatin1String("export") && args.size() == 3 && args[1] == QLatin1String("-o")) {
        return Trin([&] { platform::WriteWholeFileAtomic(args[2], quiz::regneark::TilCsv(quiz::regneark::LaesQuiz(args[0]))); });
    }
    if (cmd == QLatin1String("import") && args.size() == 3 && args[1] == QLatin1String("-o")) {
        QByteArray csv;
        if (const int r = Trin([&] { csv = platform::ReadWholeFile(args[0], quiz::regneark::kStoersteArk); }))
            return r;
        quiz::regneark::TQuiz q;
        if (const int r = Trin([&] { q = quiz::regneark::FraCsv(csv); }))
            return r;
        return Trin([&] { quiz::regneark::SkrivQuiz(args[2], q); });
    }
    if (cmd == QLatin1String("pack"))
        return Pack(args);
    if (cmd == QLatin1String("unpack"))
        return Unpack(args);
    return Usage();
}
