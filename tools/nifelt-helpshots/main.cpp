// nifelt-helpshots: pictures of the program's real windows for the help pages, so the pages
// always show the windows as they are built.
//
//   nifelt-helpshots DIR    creates the windows on the data folder DIR, plays the first steps of
//                           a game of a sample quiz, and writes the pictures as PNG files into
//                           DIR/Information/Tekstfiler/billeder (created when missing)
//   nifelt-helpshots skaerme DIR OUT
//                           plays a game of the same quiz on a copy of DIR and writes into OUT
//                           both windows in three styles, before and during a turn, and the
//                           board full screen on a 1920 x 1080 and a 3840 x 2160 screen: the
//                           pictures to set beside those of another build (identical windows
//                           give identical files)
//
// Runs on Qt's offscreen platform. Nothing else in DIR is written: the windows are destroyed
// without being closed, so no settings file is saved.

#include "vaert.h"

#include "app/forms.h"
#include "authoring/namelist.h"
#include "authoring/makenameform.h"
#include "game/deltagerform.h"
#include "game/quizform.h"
#include "info/infoforms.h"
#include "platform/action.h"
#include "platform/core/random.h"
#include "platform/font.h"
#include "platform/modal.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>
#include <string_view>

int Skaerme(int argc, char** argv); // skaerme.cpp

namespace {

QString g_out;
bool g_ok = true;

// Saves a window's picture, scaled down to at most maxWidth pixels across.
void Save(QWidget* w, const QString& name, int maxWidth)
{
    platform::RunIdleUpdates();
    QApplication::processEvents();
    QPixmap shot = w->grab();
    if (shot.width() > maxWidth)
        shot = shot.scaledToWidth(maxWidth, Qt::SmoothTransformation);
    const QString path = g_out + "/" + name;
    if (!shot.save(path, "PNG")) {
        std::fprintf(stderr, "nifelt-helpshots: cannot write %s\n", qPrintable(path));
        g_ok = false;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string_view(argv[1]) == "skaerme")
        return Skaerme(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: nifelt-helpshots DIR\n       nifelt-helpshots skaerme DIR OUT\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    platform::RegisterFonts();
    platform::TFont font;
    font.Height = 13;
    QApplication::setFont(font.ToQFont());

    const QString data = QString::fromLocal8Bit(argv[1]);
    g_out = data + "/Information/Tekstfiler/billeder";
    if (!QDir(data).exists() || !QDir().mkpath(g_out)) {
        std::fprintf(stderr, "nifelt-helpshots: cannot use the data folder %s\n", argv[1]);
        return 1;
    }

    // The dialogs are answered as a host would, each pictured as it is answered.
    helpshots::SvarSomVaerten([](QDialog* d) {
        if (d->objectName() == "loadForm")
            Save(d, "hent-quiz.png", 420);
        else
            Save(d, "deltagere.png", 420);
    });

    app::TForms forms(data);
    // The game played for the pictures is not kept in DIR's settings folder.
    forms.Forloeb().OnGem = {};
    forms.Forloeb().OnSlut = {};
    // The same pictures on every build (the control panel seeds from the clock when it is made).
    platform::RandSeed(11);
    app::Tmainform* m = forms.mainform();
    m->show();
    forms.quizform()->show();
    Save(m, "kontrolpanel.png", 500);
    Save(forms.quizform(), "spilleplade.png", 500);

    auto* nameForm = helpshots::Child<authoring::TmakeNameForm>(m, "makeNameForm");
    nameForm->FormShow();
    helpshots::Child<QLineEdit>(nameForm, "nameEdit")->setText("Min første quiz");
    Save(nameForm, "ny-quiz-navn.png", 420);

    auto* egenskaber = helpshots::Child<info::Tegenskabsform>(m, "egenskabsform");
    egenskaber->SetVaerdier(forms.Opt().medBaggrund, forms.Opt().timerInterval);
    Save(egenskaber, "egenskaber.png", 464);

    // A turn of a game up to the moment the participant gives the verdict.
    helpshots::Child<platform::TAction>(m, "aSelectQuiz")->Execute();
    m->spilSpil(5);
    for (int phase = 0; phase < 3; ++phase)
        m->spilTimerTimer();
    Save(m, "kontrolpanel-spil.png", 500);
    Save(forms.quizform(), "spoergsmaal.png", 500);

    return g_ok ? 0 : 1;
}
