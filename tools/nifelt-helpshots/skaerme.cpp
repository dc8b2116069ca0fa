// nifelt-helpshots skaerme DIR OUT: both windows in three styles, before and during a turn, and
// the board full screen on two screens, as PNG files in OUT. The game is played on a copy of the
// data folder DIR with a fixed seed, so two builds whose windows look the same write the same files.

#include "vaert.h"

#include "app/forms.h"
#include "game/quizform.h"
#include "game/skaleretbraet.h"
#include "platform/action.h"
#include "platform/core/random.h"
#include "platform/font.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

bool CopyTree(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    for (const QFileInfo& fi : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString target = to + "/" + fi.fileName();
        if (fi.isDir() ? !CopyTree(fi.filePath(), target) : !QFile::copy(fi.filePath(), target))
            return false;
    }
    return true;
}

struct TSkud {
    QString ud;
    bool ok = true;

    void operator()(QWidget* w, const QString& navn)
    {
        platform::RunIdleUpdates();
        QApplication::processEvents();
        const QString sti = ud + "/" + navn + ".png";
        if (!w->grab().save(sti, "PNG")) {
            std::fprintf(stderr, "nifelt-helpshots: cannot write %s\n", qPrintable(sti));
            ok = false;
        }
    }
};

} // namespace

int Skaerme(int argc, char** argv)
{
    QTemporaryDir tmp;
    if (!tmp.isValid())
        return 1;
    // Two screens side by side, so the board can cover each of them.
    const QString config = tmp.path() + "/skaerme.json";
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(R"({"synchronousWindowSystemEvents": true, "windowFrameMargins": true, "screens": [
        {"name": "Skaerm1", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "Skaerm2", "x": 1920, "y": 0, "width": 3840, "height": 2160, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    platform::RegisterFonts();
    platform::TFont font;
    font.Height = 13;
    QApplication::setFont(font.ToQFont());

    const QString data = tmp.path() + "/Nifelt";
    TSkud skud{QString::fromLocal8Bit(argv[3])};
    if (!QDir(QString::fromLocal8Bit(argv[2])).exists() || !CopyTree(QString::fromLocal8Bit(argv[2]), data)
        || !QDir().mkpath(skud.ud)) {
        std::fprintf(stderr, "nifelt-helpshots: cannot copy %s or write to %s\n", argv[2], argv[3]);
        return 1;
    }

    helpshots::SvarSomVaerten([](QDialog*) {});

    // The windows are made as the program makes them: those hidden at start after the first paint.
    app::TForms forms(data, app::TForms::TSkjulte::EfterFoersteMaling);
    forms.Forloeb().OnGem = {};
    forms.Forloeb().OnSlut = {};
    platform::RandSeed(11);
    app::Tmainform* m = forms.mainform();
    game::Tquizform* braet = forms.quizform();
    m->show();
    braet->show();
    for (int i = 0; i < 100 && !forms.SkjulteVinduerLavet(); ++i)
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    if (!forms.SkjulteVinduerLavet()) {
        std::fprintf(stderr, "nifelt-helpshots: the windows hidden at start were not made after the first paint\n");
        return 1;
    }

    const QStringList stile = {"Windows", "Jet", "Sky"};
    auto hverStil = [&](const QString& trin) {
        for (const QString& stil : stile) {
            forms.SetNewDesign(stil);
            skud(m, trin + "-" + stil + "-kontrolpanel");
            skud(braet, trin + "-" + stil + "-quizbord");
        }
    };
    hverStil("start");
    helpshots::Child<platform::TAction>(m, "aSelectQuiz")->Execute();
    hverStil("quiz");
    // A turn up to the verdict, then the question and the board on each screen in full.
    m->spilSpil(5);
    for (int fase = 0; fase < 3; ++fase)
        m->spilTimerTimer();
    hverStil("spm");
    helpshots::Child<platform::TAction>(m, "aFuldSkaerm")->Execute();
    skud(braet->Skaleret(), "fuld-1920x1080-spm");
    helpshots::Child<platform::TAction>(m, "aNaesteSkaerm")->Execute();
    skud(braet->Skaleret(), "fuld-3840x2160-spm");
    helpshots::Child<QPushButton>(m, "ButtonEnig")->click(); // the verdict, as the host gives it

    skud(braet->Skaleret(), "fuld-3840x2160-dom");
    helpshots::Child<platform::TAction>(m, "aNaesteSkaerm")->Execute();
    skud(braet->Skaleret(), "fuld-1920x1080-dom");
    return skud.ok ? 0 : 1;
}
