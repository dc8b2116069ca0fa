#include "app/mainform.h"

#include "app/braetskaerm.h"
#include "app/paneltaster.h"

#include "art/art.h"
#include "authoring/core/runde2.h"
#include "authoring/editorforms.h"
#include "authoring/makeform.h"
#include "authoring/quizdialogs.h"
#include "game/standardpanel.h"
#include "game/tables/DeltagerSkema.h"
#include "game/windows/rammestil.h"
#include "game/windows/deltagerform.h"
#include "game/windows/quizform.h"
#include "game/windows/showspmform.h"
#include "info/infoforms.h"
#include "platform/desktop.h"
#include "platform/core/errors.h"
#include "platform/core/messages.h"
#include "platform/modal.h"
#include "platform/core/random.h"
#include "platform/core/spoerg.h"
#include "platform/styles.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLayout>
#include <QMenuBar>
#include <QTimer>
#include <QUrl>

namespace app {

using platform::TAction;

namespace {

QLabel* MakeHeading(QWidget* parent, const QString& text, QRect geometry)
{
    return platform::NewLabel(parent, text, 21, geometry, Qt::AlignCenter);
}

void AddDivider(QWidget* parent, QRect r)
{
    platform::NewStretchedPicture(parent, r, art::Divider(r.width(), r.height()));
}

} // namespace

Tmainform::Tmainform(const QString& dataDir)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    // The command pictures are drawn when a menu, button or dialog first shows one.
    for (int i = 0; i < art::ActionIconCount; ++i)
        ImageList.AddLater([i] { return art::ActionIcon(i, 32); });
    // The settings come before the controls: their style is in force when the controls are made,
    // so they are styled once instead of again when the style changes.
    ReadSettings(dataDir);
    Describe();
    FormCreate();
    CreateForms();
    // The window takes its fixed size now rather than when it is first shown, so it is made on
    // screen at its size instead of being made at a default size and resized.
    layout()->activate();
}

Tmainform::~Tmainform()
{
    forloeb.reset();
    // Every other window and the panels use the control panel's frame style, image list and text
    // writer: they go before those.
    quizform.reset();
    makeform.reset();
    informationsForm.reset();
    for (QDialog* d : std::initializer_list<QDialog*>{loadForm, makeNameForm, makePanelForm, deltagerform, egenskabsform})
        delete d;
    delete takeCentralWidget();
}

// The other nine windows, in their order; each gets the neighbours it uses.
void Tmainform::CreateForms()
{
    authoring::Tmakeform::TKald kald;
    kald.SoegeSide = [this] { return Web.soegeSide; };
    kald.Lukket = [this] { makeformClose(); };
    kald.AddRunde2 = [this] { return AddRunde2(); };
    kald.ChangeRunde2 = [this] { return ChangeRunde2(); };
    makeform = std::make_unique<authoring::Tmakeform>(Store, &RammeGrundX, &ImageList, std::move(kald));
    quizform = std::make_unique<game::Tquizform>(nullptr, Stier.personDir, Stier.billedDir, PointTekst);
    quizform->move(frameGeometry().width() + 160, 60);
    quizform->show();
    loadForm = new authoring::TloadForm(this, Store, &RammeGrundX, &ImageList, [this] { return redigerOn; });
    makeNameForm = new authoring::TmakeNameForm(this, Store, &RammeGrundX, &ImageList);
    Store.OnGemKb = [this] { makeNameForm->LoadFromDir(); };
    makePanelForm = new authoring::TmakePanelForm(this, &RammeGrundX, &ImageList, Stier.personDir);
    deltagerform = new game::Tdeltagerform(this, &RammeGrundX, &ImageList);
    showSpmForm = new game::TshowSpmForm(quizform.get());
    informationsForm = std::make_unique<info::TinformationsForm>(Stier.infoDir, Stier.optDir, &ImageList);
    egenskabsform = new info::Tegenskabsform(this, &RammeGrundX, &ImageList,
                                             [this](const QString& navn) { SetNewDesign(navn); },
                                             [this](bool medImage) { setBaggrunde(medImage); });

    forloeb = std::make_unique<game::TSpilForloeb>(Store, game::TSpilForloeb::Visninger{*quizform, *this, *showSpmForm},
                                                    Timer, spilTimer, Stier.personDir,
                                                    [this] { return Opt.timerInterval; });
    Timer.OnTimer = [this] { TimerTimer(); };
    spilTimer.OnTimer = [this] { spilTimerTimer(); };
    ForbindSpilSikring();
    // The help (F1) from every window, also while the control panel is hidden for authoring.
    for (QWidget* w : std::initializer_list<QWidget*>{makeform.get(), quizform.get(), loadForm, makeNameForm, makePanelForm,
                                                      deltagerform, informationsForm.get(), egenskabsform})
        w->addAction(aVelkommen);
    // The board's screen commands and the panel's keys.
    new TBraetSkaerm(this, mAndet, *quizform, Stier.optDir + quiz::kBraetFilnavn, ImageList);
    new TPanelTaster(this, Action, ButtonEnig, ButtonUenig, visButton);
}

bool Tmainform::quizOn() const
{
    return forloeb && forloeb->quizOn();
}

const game::TSpil& Tmainform::Spil() const
{
    return forloeb->Spil();
}

// Start-up, before the controls are made: the random generator, the folder paths and the settings
// with their style.
void Tmainform::ReadSettings(const QString& dataDir)
{
    platform::Randomize();
    DataDir = dataDir;
    Stier = quiz::DannStier(dataDir);
    Store.spilDir = Stier.spilDir;
    // A save that was cut off (a crash, a power cut) leaves its hidden temporary file behind.
    quiz::FjernEfterladteTempFiler(Stier.spilDir);
    quiz::hentOpt(Stier.optFilnavn, Opt, [](const QString& navn) { platform::ApplyStyle(navn); });
    Web = platform::LaesWebAdresser(Stier.optDir);
}

// Start-up, once the controls are made: the caption, the home page's hint and the position.
void Tmainform::FormCreate()
{
    setWindowTitle(quiz::MainCaption(quiz::GetUserFromWindows()));
    HjemmesideURL->SetHint("Gå til " + QUrl(Web.hjemmeside).host());
    platform::MoveFrameTo(this, {Opt.Left, Opt.Top});
    opstart = true;
}

// --- window description ------------------------------------------------------------------------

void Tmainform::Describe()
{
    setObjectName("mainform");
    setWindowTitle("Nifelt");
    platform::SetPixelFont(this, 13);

    game::OpsaetRammeGrund(RammeGrundX);

    auto* central = new QWidget(this);
    central->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(central);

    // Left panel: score table, person buttons, verdict buttons, board mirror.
    central->setObjectName("central");
    leftPanelet = new framed::TPreFelter(central);
    leftPanelet->setObjectName("leftPanelet");
    leftPanelet->setGeometry(0, 0, 290, kClientHeight);
    leftPanelet->SetRammeYdre(&RammeGrundX);
    PointTekst = new fieldgrid::TCompoTekst(this);
    scoretable::OpsaetPointTekst(*PointTekst);
    deltagerSkema = new fieldgrid::TSkema(leftPanelet);
    scoretable::OpsaetDeltagerSkema(*deltagerSkema, PointTekst, scoretable::TSkemaVindue::Kontrolpanel);
    deltagerSkema->move(9, 9);
    deltagerSkema->setObjectName("deltagerSkema");
    AddDivider(leftPanelet, {12, 126, 266, 3});
    for (int n = 0; n < 9; ++n) {
        auto* b = new QPushButton(QString::number(n + 1), leftPanelet);
        platform::SetPixelFont(b, 19);
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(12 + (n % 3) * 91, 140 + (n / 3) * 39, 86, 33);
        b->setObjectName(QStringLiteral("delBut%1").arg(n + 1));
        delBut[std::size_t(n)] = b;
    }
    AddDivider(leftPanelet, {12, 262, 266, 3});
    ButtonEnig = new QPushButton("Enig", leftPanelet);
    ButtonUenig = new QPushButton("Uenig", leftPanelet);
    ButtonEnig->setObjectName("ButtonEnig");
    ButtonUenig->setObjectName("ButtonUenig");
    for (QPushButton* b : {ButtonEnig, ButtonUenig}) {
        platform::SetPixelFont(b, 21);
        b->setCursor(Qt::PointingHandCursor);
        b->setEnabled(false);
    }
    ButtonEnig->setGeometry(55, 276, 75, 34);
    ButtonUenig->setGeometry(160, 276, 75, 34);
    connect(ButtonEnig, &QPushButton::clicked, this, platform::Guarded([this] { ButtonEnigClick(); }));
    connect(ButtonUenig, &QPushButton::clicked, this, platform::Guarded([this] { ButtonUenigClick(); }));
    AddDivider(leftPanelet, {12, 324, 266, 3});

    auto* grund = new QFrame(leftPanelet);
    grund->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    grund->setLineWidth(5);
    grund->setGeometry(44, 364, 202, 202);
    grundPanel = grund;
    grund->setObjectName("grundPanel");
    for (int n = 0; n < 9; ++n) {
        auto* p = new QLabel(grund);
        p->setFrameStyle(QFrame::Panel | QFrame::Raised);
        p->setLineWidth(2);
        p->setAlignment(Qt::AlignCenter);
        platform::SetPixelFont(p, 43, true);
        p->setGeometry(5 + (n % 3) * 64, 5 + (n / 3) * 64, 64, 64);
        p->setObjectName(QStringLiteral("pan%1").arg(n + 1));
        pan[std::size_t(n)] = p;
    }

    AddDivider(central, {290, 0, 5, kClientHeight});

    // Right panel: question, answer, right answer.
    rightPanelet = new framed::TPreFelter(central);
    rightPanelet->setObjectName("rightPanelet");
    rightPanelet->setGeometry(295, 0, kClientWidth - 295, kClientHeight);
    rightPanelet->SetRammeYdre(&RammeGrundX);
    const int rw = rightPanelet->width();
    MakeHeading(rightPanelet, "Spørgsmål", {10, 12, rw - 20, 28});
    spmMemo = platform::NewReadOnlyMemo(rightPanelet, {12, 42, rw - 24, 128}, 16);
    spmMemo->setObjectName("spmMemo");
    googleButton = new QPushButton(rightPanelet);
    googleButton->setObjectName("googleButton");
    platform::SetPixelFont(googleButton, 21);
    googleButton->setCursor(Qt::PointingHandCursor);
    googleButton->setGeometry(12 + 76, 178, rw - 24 - 152, 34);
    svarLabelOver = MakeHeading(rightPanelet, "Svar", {10, 220, rw - 20, 28});
    svarLabelOver->setObjectName("svarLabelOver");
    svarMemo = platform::NewReadOnlyMemo(rightPanelet, {12, 250, rw - 24, 128}, 16);
    svarMemo->setObjectName("svarMemo");
    MakeHeading(rightPanelet, "Det rigtige svar", {10, 386, rw - 20, 28});
    auto* svarPanel = new QFrame(rightPanelet);
    svarPanel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    svarPanel->setAutoFillBackground(true);
    svarPanel->setGeometry(12, 416, rw - 24, 136);
    svarLabel = new QLabel(svarPanel);
    svarLabel->setObjectName("svarLabel");
    platform::SetPixelFont(svarLabel, 24);
    svarLabel->setWordWrap(true);
    svarLabel->setAlignment(Qt::AlignCenter);
    svarLabel->setGeometry(6, 4, svarPanel->width() - 12, svarPanel->height() - 8);
    visButton = new QPushButton("Vis svar", rightPanelet);
    visButton->setObjectName("visButton");
    platform::SetPixelFont(visButton, 21);
    visButton->setCursor(Qt::PointingHandCursor);
    visButton->setGeometry((rw - 109) / 2, 566, 109, 34);
    connect(visButton, &QPushButton::clicked, this, platform::Guarded([this] { visButtonClick(); }));

    infobar = new QStatusBar(this);
    infobar->setObjectName("infobar");
    infobar->setSizeGripEnabled(false);
    setStatusBar(infobar);

    DescribeActions();
    DescribeMenus();
    // The client area is fixed; the frame around it is the window manager's.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Tmainform::DescribeActions()
{
    for (int n = 1; n <= 9; ++n) {
        TAction* a = platform::NyKommando(this,
            {QStringLiteral("Action%1").arg(n), QString::number(n), QString(), -1, {}, "Spm"}, &ImageList);
        a->OnExecute = [this, n, a] {
            spilSpil(n);
            a->SetEnabled(false);
        };
        a->OnUpdate = [this, n](TAction& self) { self.SetEnabled(forloeb && Spil().FeltValue[n] == 0); };
        Action[std::size_t(n - 1)] = a;
        platform::BindButton(delBut[std::size_t(n - 1)], a);
    }

    aSelectQuiz = platform::NyKommando(this,
        {"aSelectQuiz", "Start ny quiz", "Vælg hvilken quiz der skal anvendes: Ctrl+N", 8, QKeySequence("Ctrl+N"), "Quiz"}, &ImageList);
    aSelectQuiz->OnExecute = [this] { aSelectQuizExecute(); };
    aSelectQuiz->OnUpdate = [this](TAction& a) { a.SetEnabled(IngenSpilIngenRedigering()); };

    aEndQuiz = platform::NyKommando(this,
        {"aEndQuiz", "Afslut igangværende quiz", "Afslut igangværende quiz: Esc", 7, QKeySequence(Qt::Key_Escape), "Quiz"}, &ImageList);
    aEndQuiz->OnExecute = [this] { aEndQuizExecute(); };
    aEndQuiz->OnUpdate = [this](TAction& a) { a.SetEnabled(quizOn()); };

    aLukProgram = platform::NyKommando(this,
        {"aLukProgram", "Luk programmet", "Genvej: Ctrl+Q", 25, QKeySequence("Ctrl+Q"), "Quiz"}, &ImageList);
    aLukProgram->OnExecute = [this] { close(); };
    aLukProgram->OnUpdate = [](TAction& a) { a.SetEnabled(true); };

    aNewQuiz = platform::NyKommando(this,
        {"aNewQuiz", "Opret ny quiz", "Opret helt ny quiz: Ctrl+Alt+N", 5, QKeySequence("Ctrl+Alt+N"), "Creativ"}, &ImageList);
    aNewQuiz->OnExecute = [this] { aNewQuizExecute(); };
    aNewQuiz->OnUpdate = [this](TAction& a) { a.SetEnabled(!quizOn() && !redigerOn); };

    aRedigerSpm = platform::NyKommando(this,
        {"aRedigerSpm", "Rediger quiz spørgsmål", "Rediger eksisterende quiz spørgsmål: Ctrl+R", 6, QKeySequence("Ctrl+Alt+S"), "Creativ"}, &ImageList);
    aRedigerSpm->OnExecute = [this] { aRedigerSpmExecute(); };
    aRedigerSpm->OnUpdate = [this](TAction& a) { a.SetEnabled(!quizOn() && !newOn); };

    aRedigerPanel = platform::NyKommando(this,
        {"aRedigerPanel", "Rediger panel", "Rediger eksisterende panel: Ctrl+Alt+P", 2, QKeySequence("Ctrl+Alt+P"), "Creativ"}, &ImageList);
    aRedigerPanel->OnExecute = [this] { aRedigerPanelExecute(); };
    aRedigerPanel->OnUpdate = [this](TAction& a) { a.SetEnabled(IngenSpilIngenRedigering()); };

    aInsRunde = platform::NyKommando(this,
        {"aInsRunde", "Indsæt runde 2", "Opret en runde 2 til en eksisterende quiz: Ctrl+Alt+I", -1, QKeySequence("Ctrl+Alt+I"), "Creativ"}, &ImageList);
    aInsRunde->OnExecute = [this] { aInsRundeExecute(); };
    aInsRunde->OnUpdate = [this](TAction& a) { a.SetEnabled(IngenSpilIngenRedigering()); };

    aRedigerRunde = platform::NyKommando(this,
        {"aRedigerRunde", "Rediger runde 2", "Rediger en eksisterende runde 2: Ctrl+Alt+R", -1, QKeySequence("Ctrl+Alt+R"), "Creativ"}, &ImageList);
    aRedigerRunde->OnExecute = [this] { aRedigerRundeExecute(); };
    aRedigerRunde->OnUpdate = [this](TAction& a) { a.SetEnabled(!quizOn() && !newOn); };

    aImportRegneark = platform::NyKommando(this,
        {"aImportRegneark", "Importér quiz fra regneark...", "Opret en quiz fra et regneark (CSV-fil)", ImageList.AddLater([] { return art::RegnearkIkon(32); }), {}, "Creativ"}, &ImageList);
    aImportRegneark->OnExecute = [this] { aImportRegnearkExecute(); };
    aImportRegneark->OnUpdate = [this](TAction& a) { a.SetEnabled(!quizOn() && !redigerOn); };

    aVelkommen = platform::NyKommando(this,
        {"aVelkommen", "Velkommen", "Velkommen til Nifelt", 21, QKeySequence(Qt::Key_F1), "Information"}, &ImageList);
    aVelkommen->OnExecute = [this] { HelpInfoNew("Velkommen"); };
    aVelkommen->OnUpdate = [](TAction& a) { a.SetEnabled(true); };

    aEgenskaber = platform::NyKommando(this,
        {"aEgenskaber", "Egenskaber...", "Bestem egenskaber: Ctrl+E", 23, QKeySequence("Ctrl+E"), "Egenskaber"}, &ImageList);
    aEgenskaber->OnExecute = [this] { aEgenskaberExecute(); };
    aEgenskaber->OnUpdate = [this](TAction& a) { a.SetEnabled(IngenSpilIngenRedigering()); };

    URLspm = platform::NyKommando(this,
        {"URLspm", "Google", "Søg i Google", 15, QKeySequence("Ctrl+G"), "Internet"}, &ImageList);
    URLspm->OnExecute = [this] { URLspmExecute(); };
    URLspm->OnUpdate = [this](TAction& a) { a.SetEnabled(!spmMemo->toPlainText().isEmpty()); };
    platform::BindButton(googleButton, URLspm);

    HjemmesideURL = platform::NyKommando(this,
        {"HjemmesideURL", "Hjemmeside", "Gå til " + QUrl(Web.hjemmeside).host(), 24, {}, "Internet"}, &ImageList);
    HjemmesideURL->OnExecute = [this] { platform::OpenUrl(Web.hjemmeside); };
    HjemmesideURL->OnUpdate = [](TAction& a) { a.SetEnabled(true); };

    kritikURL = platform::NyKommando(this,
        {"kritikURL", "Kritik af Nifelt", "Send ros og kritik af programmet", 24, {}, "Internet"}, &ImageList);
    kritikURL->OnExecute = [this] { platform::OpenUrl(Web.hjemmeside + "/sendmail.asp?strEmne=Nifelt"); };
    kritikURL->OnUpdate = [](TAction& a) { a.SetEnabled(true); };

    DescribeSpilSikring();
}

void Tmainform::DescribeMenus()
{
    QMenu* quiz = menuBar()->addMenu("Quiz");
    quiz->addAction(aSelectQuiz);
    quiz->addSeparator();
    quiz->addAction(aEndQuiz);
    quiz->addSeparator();
    mOpenQuizMappe = quiz->addAction(ImageList.Icon(16), "Åben quiz-mappen");
    mOpenQuizMappe->setObjectName("mOpenQuizMappe");
    connect(mOpenQuizMappe, &QAction::triggered, this, platform::Guarded([this] { mOpenQuizMappeClick(); }));
    quiz->addSeparator();
    quiz->addAction(aLukProgram);
    quiz->addSeparator();
    quiz->addAction(aFortryd);

    QMenu* kreativ = menuBar()->addMenu("Det kreative");
    kreativ->addAction(aNewQuiz);
    kreativ->addSeparator();
    kreativ->addAction(aRedigerSpm);
    kreativ->addAction(aRedigerPanel);
    kreativ->addSeparator();
    kreativ->addAction(aInsRunde);
    kreativ->addAction(aRedigerRunde);
    kreativ->addSeparator();
    kreativ->addAction(aImportRegneark);

    auto helpItem = [this](QMenu* menu, const QString& caption, int picture, const QString& side, const char* name) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        if (picture >= 0)
            item->setIcon(ImageList.Icon(picture));
        connect(item, &QAction::triggered, this, platform::Guarded([this, side] { HelpInfoNew(side); }));
    };
    QMenu* information = menuBar()->addMenu("Information");
    information->addAction(aVelkommen);
    information->addSeparator();
    QMenu* infoQuiz = information->addMenu("Quiz");
    helpItem(infoQuiz, "Ny Quiz", 8, "Ny Quiz", "mNyQuiz");
    QMenu* infoKreativ = information->addMenu("Det kreative");
    helpItem(infoKreativ, "Opret ny Quiz", 5, "Opret ny Quiz", "mOpretnyQuiz");
    infoKreativ->addSeparator();
    helpItem(infoKreativ, "Rediger quiz spørgsmål", 6, "Rediger quiz spm", "mRedigerquizsprgsml");
    helpItem(infoKreativ, "Rediger panel", 2, "Rediger panel", "mRedigerpanel");
    infoKreativ->addSeparator();
    helpItem(infoKreativ, "Indsæt runde 2", 5, "Insert runde2", "mIndstrunde2");
    helpItem(infoKreativ, "Rediger runde 2", 6, "Rediger runde2", "mRedigerrunde2");
    information->addSeparator();
    helpItem(information, "Kontrolpanelet", 22, "Kontrolpanelet", "mKontrolpanelet");

    mAndet = menuBar()->addMenu("Andet");
    QMenu* andet = mAndet;
    andet->addAction(aEgenskaber);
    andet->addSeparator();
    andet->addAction(HjemmesideURL);
    andet->addAction(kritikURL);
}

// --- start and stop ----------------------------------------------------------------------------

void Tmainform::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    FormShow();
}

// The first show fills the design list and applies the background pictures; later shows (after
// an authoring dialog hid the window) do nothing.
void Tmainform::FormShow()
{
    if (!opstart)
        return;
    opstart = false;
    loadDesign();
    if (!QFileInfo(DataDir).isDir()) {
        // Nothing can be read without the data folder; say so once instead of failing per file.
        platform::info("Nifelts datamappe findes ikke:\r" + DataDir + "\rInstallér den med ./run.sh og start Nifelt igen.");
        return;
    }
    setBaggrunde(Opt.medBaggrund);
    // A game cut off last time is offered once both windows are on the screen.
    QTimer::singleShot(0, this, platform::Guarded([this] { TilbydGenoptagelse(); }));
}

// Writes the settings with the window's place; a failure is shown, not thrown.
void Tmainform::GemIndstillinger()
{
    Opt.Left = x();
    Opt.Top = y();
    try {
        quiz::gemOpt(Stier.optFilnavn, Opt);
    } catch (const std::exception& error) {
        platform::HandleException(error);
    }
}

void Tmainform::closeEvent(QCloseEvent* e)
{
    // A settings file that cannot be written is reported, and the program still ends.
    GemIndstillinger();
    e->accept();
    QApplication::quit();
}

// The status bar shows the long part of the hint of the element under the pointer.
bool Tmainform::event(QEvent* e)
{
    return platform::ShowHintIn(e, infobar) || QMainWindow::event(e);
}

void Tmainform::setBaggrunde(bool medImage)
{
    platform::TBitmap b06, b03, b05;
    if (medImage) {
        b06.LoadFromFile(Stier.billedDir + "/Baggrund06.bmp");
        b03.LoadFromFile(Stier.billedDir + "/Baggrund03.bmp");
        b05.LoadFromFile(Stier.billedDir + "/Baggrund05.bmp");
    }
    leftPanelet->SetBitmapGrund(&b06);
    rightPanelet->SetBitmapGrund(&b06);
    quizform->SetBaggrundHojre(b03);
    showSpmForm->SetBaggrund(b03);
    quizform->SetBaggrundVenstre(b05);
}

void Tmainform::HelpInfoNew(const QString& side)
{
    informationsForm->HelpInfoNew(side);
}

// --- properties --------------------------------------------------------------------------------

void Tmainform::SetNewDesign(const QString& aDesignNavn)
{
    if (aDesignNavn.compare(Opt.designName, Qt::CaseInsensitive) == 0)
        return;
    Opt.designName = aDesignNavn;
    platform::ApplyStyle(aDesignNavn);
}

void Tmainform::loadDesign()
{
    if (Opt.designName.isEmpty())
        Opt.designName = QStringLiteral("Sky");
    egenskabsform->loadDesign(platform::StyleNames(), Opt.designName);
}

// Style and backgrounds chosen in the dialog are in force at once; "Ok" keeps them with the pause
// time and writes the settings file, cancel brings back what was in force before.
void Tmainform::aEgenskaberExecute()
{
    oldDesignName = Opt.designName;
    oldMedBaggrund = Opt.medBaggrund;
    const QString oldStyle = platform::ActiveStyle();
    egenskabsform->SetVaerdier(Opt.medBaggrund, Opt.timerInterval);
    if (platform::ShowModal(egenskabsform) == platform::mrOk) {
        Opt.timerInterval = quiz::PauseFraDialog(egenskabsform->PenTekst(), Opt.timerInterval);
        Opt.medBaggrund = egenskabsform->MedBaggrund();
        // A settings file that cannot be written is reported; the choices stay in force.
        GemIndstillinger();
        return;
    }
    // Each on its own, so that one failing (a missing picture) does not keep back the other. The
    // style that was in force comes back, also when the chosen name was one the style manager
    // does not know (from a hand-edited settings file): asking for that name again would fail
    // and leave the tried style on.
    platform::RunGuarded([this] { setBaggrunde(oldMedBaggrund); });
    platform::RunGuarded([this, oldStyle] {
        Opt.designName = oldDesignName;
        if (platform::ActiveStyle() != oldStyle)
            platform::ApplyStyle(oldStyle);
    });
}

void Tmainform::mOpenQuizMappeClick()
{
    platform::OpenFolder(Stier.spilDir);
}

void Tmainform::URLspmExecute()
{
    platform::OpenUrl(platform::SoegeAdresse(Web.soegeSide, spmMemo->toPlainText()));
}

// --- persons on the board ----------------------------------------------------------------------

// Portraits first, then names, then the person buttons: a portrait that cannot be loaded stops
// the rest.
void Tmainform::SetPersoner(const std::array<QString, 9>& navne)
{
    quizform->VisPersoner(navne);
    for (int n = 1; n <= 9; ++n)
        Action[std::size_t(n - 1)]->SetCaption(navne[std::size_t(n - 1)]);
}

void Tmainform::LoadPanel()
{
    std::array<QString, 9> navne;
    for (int n = 1; n <= 9; ++n)
        navne[std::size_t(n - 1)] = Store.Kb.Personer[n].Str();
    SetPersoner(navne);
}

void Tmainform::loadStandardPanel()
{
    SetPersoner(game::kStandardPanel);
}

// --- the game: the turn flow does the work -----------------------------------------------------

void Tmainform::aSelectQuizExecute()
{
    forloeb->GlemFortrydelser();
    ClearSpmSvar();
    quizform->SetSvarLabel(QString());
    quizform->InfoMemoClear();
    if (platform::ShowModal(loadForm) != platform::mrOk)
        return;
    if (!forloeb->HentQuiz())
        return;
    quizform->SetQuiznavn(Store.KbFilnavn);
    LoadPanel();
    if (platform::ShowModal(deltagerform) != platform::mrOk)
        return;
    forloeb->NytSpil(deltagerform->Navn1(), deltagerform->Navn2());
}

void Tmainform::TimerTimer() { forloeb->TimerTimer(); }
void Tmainform::spilSpil(int personNummer) { forloeb->spilSpil(personNummer); }
void Tmainform::spilTimerTimer() { forloeb->spilTimerTimer(); }
void Tmainform::ButtonEnigClick() { forloeb->Dom(true); }
void Tmainform::ButtonUenigClick() { forloeb->Dom(false); }

void Tmainform::visButtonClick()
{
    svarLabel->setText(forloeb->rigtigeSvar());
}

// Ending a game throws away its board and points for good, so a running game is ended only when
// the host says so; Enter and Esc keep it.
void Tmainform::aEndQuizExecute()
{
    if (quizOn() && !platform::SpoergJaNej(kAfslutSpoergsmaal, platform::TStandardSvar::Nej))
        return;
    makeform->clearAll();
    forloeb->AfslutSpil();
    newOn = false;
    redigerOn = false;
    loadStandardPanel();
}

// --- authoring ---------------------------------------------------------------------------------

void Tmainform::NytQuizNavn(const QString& aName)
{
    Store.KbFilnavn = aName;
    Store.InitialiserKb();
    Store.gemKb(Store.Kb);
    makeNameForm->LoadFromDir();
    loadForm->LoadFromDir();
}

TSkjulVagt Tmainform::SkjulTilRedigering()
{
    return TSkjulVagt({quizform.get(), this});
}

// "Rediger quiz spørgsmål": the picker chooses a quiz whose person panel is complete; the editor
// opens on its last written question.
void Tmainform::aRedigerSpmExecute()
{
    TSkjulVagt vagt = SkjulTilRedigering();
    vagt.Saet(redigerOn);
    makeform->clearAll();
    if (platform::ShowModal(loadForm) != platform::mrOk)
        return;
    if (!Store.hentKb(Store.Kb))
        return;
    if (!quiz::RedigerSpmKontrol(Store.Kb)) {
        platform::info(authoring::kIkkePanelBesked);
        return;
    }
    makeform->VisSkrevne();
    makeform->SetQuiznavn(Store.KbFilnavn);
    makeform->show();
    vagt.Overdrag();
}

// The question editor was closed: nothing is authored any more, and the windows come back.
void Tmainform::makeformClose()
{
    redigerOn = false;
    newOn = false;
    quizform->show();
    show();
}

// "Indsæt runde 2": a finished quiz without a second round gets an empty one, and the editor opens
// on its first statement.
void Tmainform::aInsRundeExecute()
{
    TSkjulVagt vagt = SkjulTilRedigering();
    if (platform::ShowModal(loadForm) != platform::mrOk)
        return;
    vagt.Saet(newOn);
    if (!authoring::IndsaetRunde2(Store))
        return;
    makeform->StartForfra();
    makeform->SetQuiznavn(Store.KbFilnavn);
    makeform->show();
    vagt.Overdrag();
}

// "Rediger runde 2": the editor opens on the last written statement of the chosen quiz's second
// round.
void Tmainform::aRedigerRundeExecute()
{
    TSkjulVagt vagt = SkjulTilRedigering();
    vagt.Saet(redigerOn);
    makeform->clearAll();
    if (platform::ShowModal(loadForm) != platform::mrOk)
        return;
    if (!authoring::RedigerRunde2(Store))
        return;
    makeform->VisSkrevne();
    makeform->SetQuiznavn(Store.KbFilnavn);
    makeform->show();
    vagt.Overdrag();
}

// The editor's "Opret runde 2".
bool Tmainform::AddRunde2()
{
    if (!authoring::TilfoejRunde2(Store))
        return false;
    makeform->StartForfra();
    makeform->SetQuiznavn(Store.KbFilnavn);
    return true;
}

// The editor's "Rediger runde 2".
bool Tmainform::ChangeRunde2()
{
    if (!authoring::SkiftTilRunde2(Store))
        return false;
    makeform->clearAll();
    makeform->VisSkrevne();
    makeform->SetQuiznavn(Store.KbFilnavn);
    return true;
}

// --- what the game shows on the control panel ---------------------------------------------------

void Tmainform::TekstFelt(int nr, const QString& s) { deltagerSkema->TekstFelt(nr, s); }

void Tmainform::SetMirror(int nr, const QString& s)
{
    if (nr >= 1 && nr <= 9)
        pan[std::size_t(nr - 1)]->setText(s);
}

void Tmainform::ClearSpmSvar()
{
    spmMemo->clear();
    svarMemo->clear();
    svarLabel->clear();
}

void Tmainform::SetSpm(const QString& s) { spmMemo->setPlainText(s); }
void Tmainform::SetSvar(const QString& s) { svarMemo->setPlainText(s); }

void Tmainform::SetVerdictEnabled(bool enabled)
{
    ButtonEnig->setEnabled(enabled);
    ButtonUenig->setEnabled(enabled);
}

} // namespace app
