// The control panel's commands: which are enabled in which state, the dialogs' rules, the web
// addresses, and the settings written when the window closes.

#include "appfixture.h"

#include <QStatusBar>

#include "game/deltagerform.h"
#include "game/quizform.h"
#include "platform/core/files.h"
#include "platform/core/random.h"
#include "game/core/standardpanel.h"
#include "tests/platform/billedbomber.h"
#include "toolkit/framed/PreFelter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>

#include <functional>

#include <sys/stat.h>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>

namespace {

// One row of the table: the flags to raise, and the whole set of enabled states that must follow.
struct Enabling {
    const char* state;
    std::function<void(app::TForms&)> setUp;
    // Expected enabled state per action caption.
    std::map<QString, bool> expected;
};

} // namespace

class ControlPanel : public AppFixture {
protected:
    // Lets the idle updates run and then collects the state of 13 commands by caption. Comparing
    // whole maps also fails on a renamed caption, and two commands with the same caption would
    // leave the map one entry short.
    std::map<QString, bool> EnabledStates()
    {
        platform::RunIdleUpdates();
        std::map<QString, bool> out;
        for (const char* name : {"aSelectQuiz", "aEndQuiz", "aLukProgram", "aNewQuiz", "aRedigerSpm", "aRedigerPanel",
                                 "aInsRunde", "aRedigerRunde", "aVelkommen", "aEgenskaber", "URLspm", "HjemmesideURL",
                                 "kritikURL"}) {
            platform::TAction* a = Act(name);
            out[a->Caption()] = a->Enabled();
        }
        return out;
    }
};

TEST_F(ControlPanel, CommandsAreEnabledByTheGameAndAuthoringFlags)
{
    const std::vector<Enabling> table = {
        {"no game", [](app::TForms&) {},
         {{"Start ny quiz", true}, {"Afslut igangværende quiz", false}, {"Luk programmet", true}, {"Opret ny quiz", true},
          {"Rediger quiz spørgsmål", true}, {"Rediger panel", true}, {"Indsæt runde 2", true}, {"Rediger runde 2", true},
          {"Velkommen", true}, {"Egenskaber...", true}, {"Google", false}, {"Hjemmeside", true}, {"Kritik af Nifelt", true}}},
        {"game running, question shown", [](app::TForms& f) { f.Forloeb().Regler().quizOn = true; Find<QPlainTextEdit>(f.mainform(), "spmMemo")->setPlainText("Hvad?"); },
         {{"Start ny quiz", false}, {"Afslut igangværende quiz", true}, {"Luk programmet", true}, {"Opret ny quiz", false},
          {"Rediger quiz spørgsmål", false}, {"Rediger panel", false}, {"Indsæt runde 2", false}, {"Rediger runde 2", false},
          {"Velkommen", true}, {"Egenskaber...", false}, {"Google", true}, {"Hjemmeside", true}, {"Kritik af Nifelt", true}}},
        {"new quiz authored", [](app::TForms& f) { f.SetNewOn(true); },
         {{"Start ny quiz", false}, {"Afslut igangværende quiz", false}, {"Luk programmet", true}, {"Opret ny quiz", true},
          {"Rediger quiz spørgsmål", false}, {"Rediger panel", false}, {"Indsæt runde 2", false}, {"Rediger runde 2", false},
          {"Velkommen", true}, {"Egenskaber...", false}, {"Google", false}, {"Hjemmeside", true}, {"Kritik af Nifelt", true}}},
        {"quiz edited", [](app::TForms& f) { f.SetRedigerOn(true); },
         {{"Start ny quiz", false}, {"Afslut igangværende quiz", false}, {"Luk programmet", true}, {"Opret ny quiz", false},
          {"Rediger quiz spørgsmål", true}, {"Rediger panel", false}, {"Indsæt runde 2", false}, {"Rediger runde 2", true},
          {"Velkommen", true}, {"Egenskaber...", false}, {"Google", false}, {"Hjemmeside", true}, {"Kritik af Nifelt", true}}},
    };
    for (const Enabling& row : table) {
        forms->Forloeb().Regler().quizOn = false;
        forms->SetNewOn(false);
        forms->SetRedigerOn(false);
        OnPanel<QPlainTextEdit>("spmMemo")->clear();
        row.setUp(*forms);
        EXPECT_EQ(EnabledStates(), row.expected) << row.state;
    }
}

TEST_F(ControlPanel, PersonButtonsFollowTheirSquares)
{
    // Square 4 gets a value and its button goes off. Button 3 is the control: its square is
    // untouched, so it must stay on.
    forms->Forloeb().Regler().Spil.FeltValue[4] = 2;
    platform::RunIdleUpdates();
    EXPECT_FALSE(OnPanel("delBut4")->isEnabled());
    EXPECT_TRUE(OnPanel("delBut3")->isEnabled());
}

TEST_F(ControlPanel, ThePickerShowsOneButtonForItsMode)
{
    for (bool rediger : {false, true}) {
        forms->SetRedigerOn(rediger);
        auto* f = LoadForm();
        f->FormShow();
        auto* hent = Find<QWidget>(f, "Button1");
        auto* rediger2 = Find<QWidget>(f, "Button2");
        EXPECT_EQ(hent->isVisibleTo(f), !rediger);
        EXPECT_EQ(rediger2->isVisibleTo(f), rediger);
        EXPECT_EQ(hent->geometry(), rediger2->geometry());
    }
}

TEST_F(ControlPanel, ThePickerAcceptsOnlyAListedName)
{
    auto* f = LoadForm();
    f->FormShow();
    EXPECT_EQ(Find<authoring::TNavneListe>(f, "spilnavneListe")->count(), 2);
    // The first quiz is current when the picker opens; with no name in the box nothing happens.
    EXPECT_FALSE(Find<QLineEdit>(f, "nameEdit")->text().isEmpty());
    Find<QLineEdit>(f, "nameEdit")->clear();
    f->spilnavneListeDblClick();
    EXPECT_EQ(f->result(), 0);
    platform::RunIdleUpdates();
    EXPECT_FALSE(Find<platform::TAction>(f, "aHent")->Enabled());
    Find<QLineEdit>(f, "nameEdit")->setText("DANMARK RUNDT"); // letter case does not matter
    platform::RunIdleUpdates();
    EXPECT_TRUE(Find<platform::TAction>(f, "aHent")->Enabled());
    Find<QLineEdit>(f, "nameEdit")->setText("Danmark");
    platform::RunIdleUpdates();
    EXPECT_FALSE(Find<platform::TAction>(f, "aHent")->Enabled());
}

TEST_F(ControlPanel, TheNamingDialogRefusesNamesThatCannotBeNewQuizFiles)
{
    auto* f = NameForm();
    f->FormShow();
    // Refused are the empty name, one already taken, path separators, control characters, and
    // blanks or dots at the ends. Dots inside a name are fine, as in "Quiz nr. 2", and so is a
    // question mark at the end.
    const std::vector<std::pair<QString, bool>> names = {
        {"", false},
        {"danmark rundt", false}, // exists, in other letter case
        {"a/b", false},
        {"a\\b", false},
        {"..", false},
        {" Foran", false},
        {"Bagved ", false},
        {".skjult", false},
        {"punktum.", false},
        {QString("tab\tind"), false},
        {"Min første quiz", true},
        {"Hvad så...?", true},
        {"Quiz nr. 2", true},
    };
    for (const auto& [navn, ok] : names) {
        Find<QLineEdit>(f, "nameEdit")->setText(navn);
        platform::RunIdleUpdates();
        EXPECT_EQ(Find<platform::TAction>(f, "aGem")->Enabled(), ok) << navn.toStdString();
    }
}

TEST_F(ControlPanel, ANewQuizNameCreatesItsFileAndTheWindowsComeBack)
{
    scripts["makeNameForm"] = [](QDialog* d) {
        auto* f = static_cast<authoring::TmakeNameForm*>(d);
        f->FormShow();
        Find<QLineEdit>(f, "nameEdit")->setText("Ny quiz");
        Find<platform::TAction>(f, "aGem")->Execute();
    };
    Act("aNewQuiz")->Execute();
    EXPECT_TRUE(QFile::exists(dataDir + "/Spil/Ny quiz.opt"));
    EXPECT_EQ(QFile(dataDir + "/Spil/Ny quiz.opt").size(), 7536);
    EXPECT_TRUE(Find<authoring::TNavneListe>(LoadForm(), "spilnavneListe")->Indeholder("Ny quiz"));
    EXPECT_TRUE(m->isVisible());
    EXPECT_TRUE(Board()->isVisible());
    EXPECT_FALSE(forms->newOn());
}

TEST_F(ControlPanel, WebSearchEncodesTheQuestionIntoTheQueryKey)
{
    OnPanel<QPlainTextEdit>("spmMemo")->setPlainText("Hvad er 2 & 3? #svar");
    Act("URLspm")->Execute();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://www.google.com/search?q=Hvad%20er%202%20%26%203%3F%20%23svar");
    Act("kritikURL")->Execute();
    EXPECT_EQ(opened[1], forms->Web().hjemmeside + "/sendmail.asp?strEmne=Nifelt");
    Find<QAction>(m, "mOpenQuizMappe")->trigger();
    EXPECT_EQ(opened[2], forms->Stier().spilDir);
}

// Guards against a program that cannot be ended: quitting closes every window, and the board,
// which refuses a close while the program runs, held the event loop open with the control panel
// already gone.
TEST_F(ControlPanel, ClosingTheControlPanelEndsTheProgram)
{
    QTimer grense; // a bound, so a program that does not end fails here instead of hanging
    grense.setSingleShot(true);
    QObject::connect(&grense, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    grense.start(10000);
    QTimer::singleShot(0, m, [this] { m->close(); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(m->isVisible());
    EXPECT_FALSE(Board()->isVisible());
}

TEST_F(ControlPanel, ClosingWritesTheSettingsFile)
{
    forms->SetTimerInterval(3000);
    m->close();
    QFile f(dataDir + "/Egenskaber/MainEgenskaber.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.startsWith("Sky\r\n")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("\r\n3000\r\n1\r\n")) << text.toStdString();
}

// Guards against a control panel left almost wholly off the screen by a position saved on a wider
// desktop or beside a screen no longer there.
TEST_F(ControlPanel, APositionSavedOffTheScreenIsBroughtBackOntoIt)
{
    const QRect skaerm = m->screen()->availableGeometry();
    const struct { const char* what; int left, top; } cases[] = {
        {"right of a narrower screen", skaerm.right() + 600, 40},
        {"left of it", -5000, 40},
        {"below it", 20, skaerm.bottom() + 900},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forms.reset();
        platform::WriteWholeFileAtomic(dataDir + "/Egenskaber/MainEgenskaber.txt",
                                       QStringLiteral("Sky\r\n%1\r\n%2\r\n5000\r\n1\r\n").arg(c.left).arg(c.top).toLatin1());
        forms.emplace(dataDir);
        m = forms->mainform();
        m->show();
        // As much of the window as the screen can hold is on it.
        const QRect ramme = m->frameGeometry();
        EXPECT_EQ(skaerm.intersected(ramme).size(), ramme.size().boundedTo(skaerm.size())) << ramme.x() << "," << ramme.y();
    }
    // A position on the screen stays where it was.
    forms.reset();
    platform::WriteWholeFileAtomic(dataDir + "/Egenskaber/MainEgenskaber.txt", "Sky\r\n30\r\n20\r\n5000\r\n1\r\n");
    forms.emplace(dataDir);
    m = forms->mainform();
    if (m->frameGeometry().width() + 30 <= skaerm.right() && m->frameGeometry().height() + 20 <= skaerm.bottom()) {
        EXPECT_EQ(m->frameGeometry().topLeft(), QPoint(30, 20));
    }
}

// Guards against a start that freezes or fills the memory on the board's standard persons: a
// FIFO or a picture bomb in a standard portrait's place gives the drawing of the person.
TEST_F(ControlPanel, AStandardPortraitThatIsAFifoOrAPictureBombGivesTheDrawing)
{
    const QString personer = dataDir + "/Personer/";
    const struct { const char* what; QString person; std::function<void(const QString&)> lav; } cases[] = {
        {"a FIFO", game::kStandardPanel[0], [](const QString& f) { ASSERT_EQ(mkfifo(QFile::encodeName(f).constData(), 0600), 0); }},
        {"a progressive JPEG of 32000 x 32000", game::kStandardPanel[1],
         [](const QString& f) { platform::WriteWholeFileAtomic(f, billedbomber::JpegBombe(32000, true)); }},
    };
    forms.reset();
    for (const auto& c : cases) {
        QFile::remove(personer + c.person + ".bmp");
        c.lav(personer + c.person + ".bmp");
    }
    forms.emplace(dataDir);
    m = forms->mainform();
    m->show();
    platform::RunIdleUpdates();
    EXPECT_TRUE(m->isVisible());
    EXPECT_TRUE(messages.Errors().empty()) << messages.Errors().front().toStdString();
}

TEST_F(ControlPanel, TheFirstShowAppliesTheBackgroundsOnlyOnce)
{
    // With this picture gone a second loading could not pass unnoticed: it would fail and show a
    // message.
    QFile::remove(dataDir + "/Billeder/Baggrund06.bmp");
    m->hide();
    m->show(); // a later show must not load the pictures again (it would fail now)
    EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(ControlPanel, ASettingsFileThatCannotBeWrittenIsReportedAndTheWindowStillCloses)
{
    QDir(dataDir).rename("Egenskaber", "Egenskaber.flyttet"); // the folder is gone
    m->close();
    // The failed write costs one error message but must not keep the window open.
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(messages.Errors().size(), 1u);
}

TEST(StartWithoutData, AMissingDataFolderIsToldOnceInDanish)
{
    QTemporaryDir tmp;
    // Created before the windows, so that a message shown while they start is caught as well.
    platform::TMessageRecorder messages;
    app::TForms forms(tmp.path() + "/Nifelt");
    forms.mainform()->show();
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Kind, platform::TMsgKind::Info);
    // Only the beginning is compared, as the temporary folder has a new name in each run.
    EXPECT_TRUE(messages.Shown[0].Text.startsWith("Nifelts datamappe findes ikke:\r"));
    EXPECT_EQ(Find<QLabel>(forms.quizform(), "navnLabel1")->text(), "Orvine"); // the standard panel still shows
}

TEST(StartUp, RemovesWhatAnInterruptedSaveLeftInTheQuizFolder)
{
    QTemporaryDir tmp;
    const QString spil = tmp.path() + "/Nifelt/Spil";
    ASSERT_TRUE(QDir().mkpath(spil + "/Runde2"));
    // Two leftovers, one in each quiz folder, with a leading dot and six characters after ".opt.".
    // The third file is hidden too but lacks that form, so it shows that the sweep goes by the
    // whole pattern and not by the dot.
    for (const QString& navn : {spil + "/.Dyr.opt.a1B2c3", spil + "/Runde2/.Dyr.opt.Zz9yX8", spil + "/.skjult"}) {
        QFile f(navn);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    platform::TMessageRecorder messages;
    // Creating the windows is enough for the sweep; nothing is shown or loaded here.
    app::TForms forms(tmp.path() + "/Nifelt");
    EXPECT_FALSE(QFile::exists(spil + "/.Dyr.opt.a1B2c3"));
    EXPECT_FALSE(QFile::exists(spil + "/Runde2/.Dyr.opt.Zz9yX8"));
    EXPECT_TRUE(QFile::exists(spil + "/.skjult")); // not a leftover of a save
}

TEST_F(ControlPanel, TheHintUnderThePointerShowsInTheActiveWindowsStatusBar)
{
    // Hovering an element sends its status tip up to its window.
    QStatusTipEvent onSelect(Act("aSelectQuiz")->statusTip());
    QCoreApplication::sendEvent(m, &onSelect);
    EXPECT_EQ(OnPanel<QStatusBar>("infobar")->currentMessage(), "Vælg hvilken quiz der skal anvendes: Ctrl+N");
    QStatusTipEvent onPicker(Find<platform::TAction>(LoadForm(), "aHent")->statusTip());
    // The dialog has a status bar of its own, and the hint must appear there and not in the
    // control panel's.
    QCoreApplication::sendEvent(LoadForm(), &onPicker);
    EXPECT_EQ(Find<QStatusBar>(LoadForm(), "infobar")->currentMessage(), "Hent valgte quiz");
}

TEST_F(ControlPanel, TheParticipantsDialogShowsInTheMiddleOfTheScreen)
{
    auto* d = Find<QDialog>(m, "deltagerform");
    const QPoint midt = m->screen()->availableGeometry().center();
    // The second round matters most: the dialog was moved to a corner before it was hidden, and it
    // must come back to the middle and not to where it was left.
    for (int gang = 1; gang <= 2; ++gang) {
        d->show();
        const QPoint c = d->frameGeometry().center();
        // The centre of a rectangle is rounded to whole pixels, so one pixel of difference is
        // allowed.
        EXPECT_LE(std::abs(c.x() - midt.x()), 1) << "show " << gang;
        EXPECT_LE(std::abs(c.y() - midt.y()), 1) << "show " << gang;
        d->move(3, 3); // moved by the host, then closed
        d->hide();
    }
}

TEST_F(ControlPanel, TheFirstShowPutsTheBackgroundsOnEveryPanel)
{
    const std::vector<std::pair<QWidget*, QString>> panels = {
        {m, "leftPanelet"}, {m, "rightPanelet"}, {Board(), "leftPanel"}, {Board(), "rightPanel"},
        {OnBoard<QWidget>("showSpmForm"), "rightPanel"}};
    for (const auto& [root, name] : panels) {
        auto* panel = Find<toolkit::framed::TPreFelter>(root, name);
        ASSERT_NE(panel, nullptr) << name.toStdString();
        EXPECT_FALSE(panel->BitmapGrund().Empty()) << root->objectName().toStdString() << "/" << name.toStdString();
    }
}

TEST_F(ControlPanel, TheParticipantsAreConfirmedOnlyWithBothNames)
{
    auto* d = Find<game::Tdeltagerform>(m, "deltagerform");
    auto* navn1 = Find<QLineEdit>(d, "delEdit1");
    auto* navn2 = Find<QLineEdit>(d, "delEdit2");
    auto* knap = Find<platform::TAction>(d, "aInsertDeltagere");
    struct Case {
        QString en, to;
        bool ok;
    };
    for (const Case& c : {Case {"", "", false}, Case {"Anna", "", false}, Case {"", "Bo", false}, Case {"Anna", "Bo", true}}) {
        SCOPED_TRACE(("'" + c.en + "' '" + c.to + "'").toStdString());
        d->FormShow();
        // Clears the outcome of the case before, so an Accepted can only come from the Enter sent
        // in this one.
        d->setResult(QDialog::Rejected);
        navn1->setText(c.en);
        navn2->setText(c.to);
        platform::RunIdleUpdates();
        EXPECT_EQ(knap->Enabled(), c.ok);
        // Enter in the second field confirms exactly when the button could.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // Sent straight to the field, so the case does not depend on which window has the focus.
        QCoreApplication::sendEvent(navn2, &enter);
        EXPECT_EQ(d->result(), c.ok ? QDialog::Accepted : QDialog::Rejected);
    }
}

// Guards against a hint that sends the host to a key that does nothing: every command whose hint
// names a key ("...: key") has that key as its shortcut, in the control panel and in its dialogs.
TEST_F(ControlPanel, EveryHintThatNamesAKeyNamesTheCommandsShortcut)
{
    int med = 0;
    for (const platform::TAction* a : m->findChildren<platform::TAction*>()) {
        // The last colon counts, so a colon earlier in the hint does no harm. "Vælg hvilken quiz
        // der skal anvendes: Ctrl+N" leaves "Ctrl+N" to compare.
        const qsizetype kolon = a->Hint().lastIndexOf(": ");
        if (kolon < 0 || a->shortcut().isEmpty())
            continue;
        ++med;
        // PortableText writes the key the same way under each system language, so the comparison
        // does not depend on the machine.
        EXPECT_EQ(a->Hint().mid(kolon + 2), a->shortcut().toString(QKeySequence::PortableText)) << a->objectName().toStdString();
    }
    // Keeps the test from passing on an empty search, for example if the actions were no longer
    // children of the main window.
    EXPECT_GE(med, 10);
}

// Guards against dialogs drawn without the background pictures their panels are designed with
// (the person panel editor's two panels had none): every dialog of the program and the question
// editor.
TEST_F(ControlPanel, TheDialogsPanelsHaveTheirBackgroundPictures)
{
    QList<QWidget*> vinduer;
    for (QDialog* d : m->findChildren<QDialog*>())
        vinduer << d;
    vinduer << Editor();
    QStringList navne;
    for (QWidget* v : vinduer) {
        navne << v->objectName();
        // The question editor's panel lies in its layout; the dialogs' panels are theirs directly.
        const QList<toolkit::framed::TPreFelter*> panels = v->findChildren<toolkit::framed::TPreFelter*>(Qt::FindDirectChildrenOnly);
        ASSERT_FALSE(panels.isEmpty()) << v->objectName().toStdString();
        for (const toolkit::framed::TPreFelter* p : panels)
            EXPECT_FALSE(p->BitmapGrund().Empty()) << v->objectName().toStdString() << " " << p->objectName().toStdString();
    }
    // "Om Nifelt" is made when it is opened.
    scripts["omNifelt"] = [&navne](QDialog* d) {
        navne << d->objectName();
        for (const toolkit::framed::TPreFelter* p : d->findChildren<toolkit::framed::TPreFelter*>(Qt::FindDirectChildrenOnly))
            EXPECT_FALSE(p->BitmapGrund().Empty()) << "omNifelt " << p->objectName().toStdString();
    };
    Act("aOmNifelt")->Execute();
    navne.sort();
    EXPECT_EQ(navne.join(" ").toStdString(), "deltagerform egenskabsform loadForm makeNameForm makePanelForm makeform omNifelt salDialog vaertDialog");
}


// Guards against names typed into nothing: the participants dialog opens with the keyboard in the
// first name field, and a name typed at once lands there.
TEST_F(ControlPanel, TheParticipantsDialogOpensWithTheKeyboardInTheFirstName)
{
    auto* d = Find<game::Tdeltagerform>(m, "deltagerform");
    for (int gang = 1; gang <= 2; ++gang) {
        d->show();
        auto* navn1 = Find<QLineEdit>(d, "delEdit1");
        EXPECT_EQ(d->focusWidget(), navn1) << gang;
        QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "A");
        QCoreApplication::sendEvent(d->focusWidget(), &a);
        EXPECT_EQ(navn1->text(), "A") << gang;
        EXPECT_EQ(navn1->placeholderText(), "Højest 16 tegn");
        d->hide();
    }
}

// Guards against losing the board in the middle of a game: it refuses the window manager's close,
// offers no buttons it would not honour, and "Vis brættet" brings it back when it was hidden.
TEST_F(ControlPanel, TheBoardCannotBeClosedAndVisBraettetBringsItBack)
{
    EXPECT_FALSE(Board()->close());
    EXPECT_TRUE(Board()->isVisible());
    const Qt::WindowFlags knapper = Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    EXPECT_EQ(Board()->windowFlags() & knapper, Qt::WindowFlags());
    EXPECT_EQ(m->windowFlags() & knapper, Qt::WindowCloseButtonHint);

    Board()->hide();
    platform::RunIdleUpdates();
    ASSERT_TRUE(Act("aVisBraet")->Execute());
    EXPECT_TRUE(Board()->isVisible());
    EXPECT_EQ(Act("aVisBraet")->text(), "Vis brættet");
}

// Guards against the board opening at x = 800: the control panel's width was read before its
// layout was done (Qt's default 640, plus 160).
TEST_F(ControlPanel, TheBoardOpensBesideTheControlPanelsFrame)
{
    ASSERT_EQ(m->width(), 673);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(Board()->pos(), QPoint(m->frameGeometry().width() + 160, 60));
}

// Guards against the status bar lying below the designed client area: the area below the menu
// was 673 x 645.
TEST_F(ControlPanel, TheStatusBarLiesInsideTheClientAreaBelowTheMenu)
{
    auto* infobar = OnPanel<QStatusBar>("infobar");
    ASSERT_TRUE(infobar->isVisible());
    EXPECT_EQ(m->size(), QSize(673, m->menuBar()->height() + 627));
    EXPECT_EQ(infobar->geometry().bottom(), m->height() - 1);
    EXPECT_EQ(m->centralWidget()->geometry().bottom() + 1, infobar->geometry().top());
    // Every control of the panels lies above the status bar.
    for (QWidget* w : m->centralWidget()->findChildren<QWidget*>()) {
        if (w->isVisible() && w->parentWidget() != m->centralWidget() && !w->objectName().startsWith("qt_")) {
            EXPECT_LE(w->mapTo(m, QPoint(0, w->height())).y(), infobar->geometry().top()) << w->objectName().toStdString();
        }
    }
}
