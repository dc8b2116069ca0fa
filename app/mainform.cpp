/*
 * Lays out the host's control panel and passes what is pressed there on to kald_ and the turn flow
 * behind it. The game's state comes back through Vis, which takes a whole game::TVist, writes the
 * parts that differ from vist_ and then stores it. Tilstand joins the program's state with what
 * the window itself knows, and the command rules read that on their updates. Keys from the phones
 * go through KanTrykke and Tryk to the same actions and buttons. The constructor builds
 * everything, FormCreate follows once the settings are read, and the first show ends the start.
 */
#include "app/mainform.h"

#include "app/kommandoregel.h"
#include "app/omnifelt.h"
#include "app/paneltaster.h"

#include "art/art.h"
#include "art/programicon.h"
#include "game/deltagerskema/DeltagerSkema.h"
#include "game/deltagerskema/markering.h"
#include "game/core/forloeb.h"
#include "game/rammestil.h"
#include "info/core/placering.h"
#include "platform/core/errors.h"
#include "platform/desktop.h"
#include "platform/modal.h"
#include "platform/core/webadresser.h"
#include "quiz/settings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QTextDocument>
#include <QUrl>

namespace app {

using platform::TAction;

namespace {

QLabel* MakeHeading(QWidget* parent, const QString& text, QRect geometry)
{
    return platform::NewLabel(parent, text, 21, geometry, Qt::AlignCenter);
}

// The picture is drawn at exactly the size of r. The same helper serves the lying dividers (266 by
// 3) and the standing one between the panels (5 wide, the full client height).
void AddDivider(QWidget* parent, QRect r)
{
    platform::NewStretchedPicture(parent, r, art::Divider(r.width(), r.height()));
}

} // namespace

// CustomizeWindowHint drops the default title bar buttons, and of these the close button alone is
// asked for again. The pictures must be added before Describe, since DescribeMenus already takes
// icons by number. kald_ must be ready to answer Web() here, because DescribeActions uses the home
// page in a hint.
Tmainform::Tmainform(TKald kald)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , kald_(std::move(kald))
{
    // The command pictures are drawn when a menu, button or dialog first shows one.
    for (int i = 0; i < art::ActionIconCount; ++i)
        ImageList.AddLater([i] { return art::ActionIcon(i, 32); });
    Describe();
    HoldTeksterInde();
}

Tmainform::~Tmainform()
{
    // takeCentralWidget hands the ownership to the caller, so the widget has to be deleted here.
    // Doing it in the destructor's body means that the panels go before the members of this window
    // are destroyed; left to the base class, they would go after them.
    delete takeCentralWidget();
}

// Once the settings are read: the caption, the home page's hint and the position.
void Tmainform::FormCreate()
{
    setWindowTitle(quiz::MainCaption(quiz::GetUserFromWindows()));
    // DescribeActions gave this hint from the address known at construction; it is set again now
    // that the settings may have changed it.
    HjemmesideURL->SetHint("Gå til " + QUrl(kald_.Web().hjemmeside).host());
    layout()->activate(); // the window's own size, not the default one
    PaaSkaermen(kald_.Sted());
}

// A position saved on another screen layout (a wider desktop, a projector no longer there) is
// brought back wholly onto a screen, as the information window's is.
void Tmainform::PaaSkaermen(QPoint sted)
{
    // The primary screen is put first and skipped in the loop below, so it is not listed twice.
    // The available geometry leaves out the desktop's own bars, so the window is not placed
    // beneath them.
    QList<QRect> skaerme;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        skaerme << primary->availableGeometry();
    for (QScreen* s : QGuiApplication::screens())
        if (s != QGuiApplication::primaryScreen())
            skaerme << s->availableGeometry();
    // Before the window is shown its frame may not be known yet, so each side takes the larger of
    // the frame and the window. A frame of 900 by 640 around a window of 892 by 600 gives 900 by
    // 640.
    const QSize ramme = frameGeometry().size().expandedTo(size());
    const info::TInfoPlacering p = info::PaaSkaermen({sted.x(), sted.y(), ramme.height()}, skaerme, ramme.width(), ramme.height());
    // A corner that is already right gives no move, so both FormCreate and the first show can call
    // this.
    if (QPoint(p.Left, p.Top) != frameGeometry().topLeft())
        platform::MoveFrameTo(this, {p.Left, p.Top});
}

void Tmainform::InstallerTaster(std::vector<const QWidget*> andreVinduer)
{
    new TPanelTaster(this, std::move(andreVinduer), Action, ButtonEnig, ButtonUenig, visButton);
}

bool Tmainform::quizOn() const
{
    return kald_.Tilstand().quizOn;
}

const game::TSpil& Tmainform::Spil() const
{
    return kald_.Forloeb().Spil();
}

// kald_ fills in the program's part, and the four fields below are then set from this window. The
// state is built anew at each call, because the rules must judge the moment they are asked, not
// the last change.
TPanelTilstand Tmainform::Tilstand() const
{
    TPanelTilstand s = kald_.Tilstand();
    s.dialogAaben = QApplication::activeModalWidget() != nullptr;
    s.spmVist = !spmMemo->document()->isEmpty();
    s.domAktiv = vist_.domAktiv;
    s.flereSkaerme = QGuiApplication::screens().size() > 1;
    return s;
}

// --- window description ------------------------------------------------------------------------

void Tmainform::Describe()
{
    setObjectName("mainform");
    setWindowTitle("Nifelt");
    platform::SetPixelFont(this, 13);

    // The frame style is set up once and passed by address to both panels and, later, to the
    // dialog that aOmNifelt opens.
    game::OpsaetRammeGrund(RammeGrundX);

    auto* central = new QWidget(this);
    central->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(central);

    // Left panel: score table, person buttons, verdict buttons, board mirror.
    central->setObjectName("central");
    // Widgets are placed by fixed pixels within their panel, so a changed size or position here
    // means checking the neighbours by hand.
    leftPanelet = new toolkit::framed::TPreFelter(central);
    leftPanelet->setObjectName("leftPanelet");
    leftPanelet->setGeometry(0, 0, 290, kClientHeight);
    leftPanelet->SetRammeYdre(&RammeGrundX);
    pointTekst = new toolkit::fieldgrid::TCompoTekst(this);
    game::deltagerskema::OpsaetPointTekst(*pointTekst);
    deltagerSkema = new toolkit::fieldgrid::TSkema(leftPanelet);
    game::deltagerskema::OpsaetDeltagerSkema(*deltagerSkema, pointTekst, game::deltagerskema::TSkemaVindue::Kontrolpanel);
    deltagerSkema->move(9, 9);
    deltagerSkema->setObjectName("deltagerSkema");
    markering = new game::deltagerskema::TMarkering(deltagerSkema);
    AddDivider(leftPanelet, {12, 126, 266, 3});
    // Column n % 3 and row n / 3 lay the buttons three by three. For n = 5 the button reads 6 and
    // sits at x 12 + 2 * 91 = 194 and y 140 + 1 * 39 = 179; the step of 91 and the width of 86
    // leave a gap of 5 pixels.
    for (int n = 0; n < 9; ++n) {
        auto* b = new QPushButton(QString::number(n + 1), leftPanelet);
        platform::SetPixelFont(b, 19);
        b->setCursor(Qt::PointingHandCursor);
        // Without focus a person button cannot be reached by Tab or pressed by the space key, and
        // a click on it leaves the focus where it was.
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
        // The verdict buttons start disabled, and Vis opens them. It finds their rules by the
        // object names given above, so those names are more than labels.
        b->setEnabled(false);
    }
    ButtonEnig->setGeometry(55, 276, 75, 34);
    ButtonUenig->setGeometry(160, 276, 75, 34);
    // These buttons have no TAction behind them, so the click is connected directly and wrapped in
    // Guarded here.
    connect(ButtonEnig, &QPushButton::clicked, this, platform::Guarded([this] { ButtonEnigClick(); }));
    connect(ButtonUenig, &QPushButton::clicked, this, platform::Guarded([this] { ButtonUenigClick(); }));
    AddDivider(leftPanelet, {12, 324, 266, 3});

    auto* grund = new QFrame(leftPanelet);
    grund->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    grund->setLineWidth(5);
    grund->setGeometry(44, 364, 202, 202);
    grundPanel = grund;
    grund->setObjectName("grundPanel");
    // Three by three again, now with a step of 64. For n = 7 the square is pan8, at x 5 + 1 * 64 =
    // 69 and y 5 + 2 * 64 = 133. The 5 is the width of the sunken frame, and 5 + 3 * 64 + 5 = 202
    // is the frame's outer size.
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
    // Below the mirror: who has the cross and who the nought.
    rollerLabel = platform::NewLabel(leftPanelet, "", 14, {12, 568, 266, 34}, Qt::AlignCenter, true);
    rollerLabel->setObjectName("rollerLabel");

    AddDivider(central, {290, 0, 5, kClientHeight});

    // Right panel: question, answer, right answer.
    rightPanelet = new toolkit::framed::TPreFelter(central);
    rightPanelet->setObjectName("rightPanelet");
    rightPanelet->setGeometry(295, 0, kClientWidth - 295, kClientHeight);
    rightPanelet->SetRammeYdre(&RammeGrundX);
    // Sizes on this side follow rw, what is left of the client width after the left panel (290)
    // and the divider (5). Headings keep 10 pixels free on both sides, text boxes 12.
    const int rw = rightPanelet->width();
    MakeHeading(rightPanelet, "Spørgsmål", {10, 12, rw - 20, 28});
    spmMemo = platform::NewReadOnlyMemo(rightPanelet, {12, 42, rw - 24, 128}, 16);
    spmMemo->setObjectName("spmMemo");
    googleButton = new QPushButton(rightPanelet);
    googleButton->setObjectName("googleButton");
    platform::SetPixelFont(googleButton, 21);
    googleButton->setCursor(Qt::PointingHandCursor);
    // The button is 76 pixels further in than the memo on both sides: x is 88 and the width rw -
    // 176, so it stays centred under the question.
    googleButton->setGeometry(12 + 76, 178, rw - 24 - 152, 34);
    svarLabelOver = MakeHeading(rightPanelet, "Svar", {10, 220, rw - 20, 28});
    svarLabelOver->setObjectName("svarLabelOver");
    svarMemo = platform::NewReadOnlyMemo(rightPanelet, {12, 250, rw - 24, 128}, 16);
    svarMemo->setObjectName("svarMemo");
    MakeHeading(rightPanelet, "Det rigtige svar", {10, 386, rw - 20, 28});
    auto* svarPanel = new QFrame(rightPanelet);
    svarPanel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // A plain frame lets its parent's background through; the fill keeps the answer off the
    // picture that SetBaggrund puts on the panel.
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
    // The window has a fixed size, so a grip for resizing would promise something it cannot do.
    infobar->setSizeGripEnabled(false);
    setStatusBar(infobar);
    infoLinje = new QLabel(infobar);
    infoLinje->setObjectName("infoLinje");
    // addWidget makes the line a normal item of the status bar: a hint or a message from VisStatus
    // covers it for a while, and it comes back when that is gone. A permanent widget would stay
    // beside the message instead.
    infobar->addWidget(infoLinje, 1);
    PlacerStatuslinje();

    // The order matters: the actions are bound to buttons made above, and the menus insert actions
    // that must exist by then.
    DescribeActions();
    DescribeMenus();
    // The client area is fixed; the frame around it is the window manager's.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Tmainform::DescribeActions()
{
    // Each command is enabled by its rule in the table (app/core/kommandoregler.h).
    const TTilstandKilde tilstand = [this] { return Tilstand(); };
    // Persons count from 1 and the arrays from 0, so person 9 is Action9 by name but stands in
    // Action[8] and is bound to delBut[8]. Each FoelgRegel gets its own copy of the state source.
    for (int n = 1; n <= 9; ++n) {
        TAction* a = platform::NyKommando(this,
            {QStringLiteral("Action%1").arg(n), QString::number(n), QString(), -1, {}, "Spm"}, &ImageList);
        // The command is switched off as soon as the turn flow has taken the person, without
        // waiting for the next update, which asks the rule again. If spilSpil throws, the command
        // is left as it was.
        a->OnExecute = [this, n, a] {
            spilSpil(n);
            a->SetEnabled(false);
        };
        FoelgRegel(a, tilstand);
        Action[std::size_t(n - 1)] = a;
        platform::BindButton(delBut[std::size_t(n - 1)], a);
    }

    aSelectQuiz = platform::NyKommando(this,
        {"aSelectQuiz", "Start ny quiz", "Vælg hvilken quiz der skal anvendes: Ctrl+N", 8, QKeySequence("Ctrl+N"), "Quiz"}, &ImageList);
    aSelectQuiz->OnExecute = [this] { kald_.SelectQuiz(); };
    FoelgRegel(aSelectQuiz, tilstand);

    aEndQuiz = platform::NyKommando(this,
        {"aEndQuiz", "Afslut igangværende quiz", "Afslut igangværende quiz: Esc", 7, QKeySequence(Qt::Key_Escape), "Quiz"}, &ImageList);
    aEndQuiz->OnExecute = [this] { kald_.EndQuiz(); };
    FoelgRegel(aEndQuiz, tilstand);

    aLukProgram = platform::NyKommando(this,
        {"aLukProgram", "Luk programmet", "Genvej: Ctrl+Q", 25, QKeySequence("Ctrl+Q"), "Quiz"}, &ImageList);
    // close() is used rather than a direct quit, so this way out also passes closeEvent and the
    // settings are saved.
    aLukProgram->OnExecute = [this] { close(); };
    FoelgRegel(aLukProgram, tilstand);

    aNewQuiz = platform::NyKommando(this,
        {"aNewQuiz", "Opret ny quiz", "Opret helt ny quiz: Ctrl+Alt+N", 5, QKeySequence("Ctrl+Alt+N"), "Creativ"}, &ImageList);
    aNewQuiz->OnExecute = [this] { kald_.NewQuiz(); };
    FoelgRegel(aNewQuiz, tilstand);

    aRedigerSpm = platform::NyKommando(this,
        {"aRedigerSpm", "Rediger quiz spørgsmål", "Rediger eksisterende quiz spørgsmål: Ctrl+Alt+S", 6, QKeySequence("Ctrl+Alt+S"), "Creativ"}, &ImageList);
    aRedigerSpm->OnExecute = [this] { kald_.RedigerSpm(); };
    FoelgRegel(aRedigerSpm, tilstand);

    aRedigerPanel = platform::NyKommando(this,
        {"aRedigerPanel", "Rediger panel", "Rediger eksisterende panel: Ctrl+Alt+P", 2, QKeySequence("Ctrl+Alt+P"), "Creativ"}, &ImageList);
    aRedigerPanel->OnExecute = [this] { kald_.RedigerPanel(); };
    FoelgRegel(aRedigerPanel, tilstand);

    aInsRunde = platform::NyKommando(this,
        {"aInsRunde", "Indsæt runde 2", "Opret en runde 2 til en eksisterende quiz: Ctrl+Alt+I", -1, QKeySequence("Ctrl+Alt+I"), "Creativ"}, &ImageList);
    aInsRunde->OnExecute = [this] { kald_.InsRunde(); };
    FoelgRegel(aInsRunde, tilstand);

    aRedigerRunde = platform::NyKommando(this,
        {"aRedigerRunde", "Rediger runde 2", "Rediger en eksisterende runde 2: Ctrl+Alt+R", -1, QKeySequence("Ctrl+Alt+R"), "Creativ"}, &ImageList);
    aRedigerRunde->OnExecute = [this] { kald_.RedigerRunde(); };
    FoelgRegel(aRedigerRunde, tilstand);

    // This picture is not among the numbered ones from the constructor; AddLater returns its
    // number. Being added after them, it leaves their numbers as they are.
    aImportRegneark = platform::NyKommando(this,
        {"aImportRegneark", "Importér quiz fra regneark...", "Opret en quiz fra et regneark (CSV-fil)", ImageList.AddLater([] { return art::RegnearkIkon(32); }), {}, "Creativ"}, &ImageList);
    aImportRegneark->OnExecute = [this] { kald_.ImportRegneark(); };
    FoelgRegel(aImportRegneark, tilstand);

    aEksportPakke = platform::NyKommando(this,
        {"aEksportPakke", "Eksportér quizpakke...", "Gem en quiz med runde 2 og personernes billeder i én fil", -1, {}, "Creativ"}, &ImageList);
    aEksportPakke->OnExecute = [this] { kald_.EksportPakke(); };
    FoelgRegel(aEksportPakke, tilstand);

    aImportPakke = platform::NyKommando(this,
        {"aImportPakke", "Importér quizpakke...", "Hent en quiz med runde 2 og personernes billeder fra en quizpakke", -1, {}, "Creativ"}, &ImageList);
    aImportPakke->OnExecute = [this] { kald_.ImportPakke(); };
    FoelgRegel(aImportPakke, tilstand);

    aVelkommen = platform::NyKommando(this,
        {"aVelkommen", "Velkommen", "Velkommen til Nifelt", 21, QKeySequence(Qt::Key_F1), "Information"}, &ImageList);
    aVelkommen->OnExecute = [this] { kald_.Hjaelp("Velkommen"); };
    FoelgRegel(aVelkommen, tilstand);

    aEgenskaber = platform::NyKommando(this,
        {"aEgenskaber", "Egenskaber...", "Bestem egenskaber: Ctrl+E", 23, QKeySequence("Ctrl+E"), "Egenskaber"}, &ImageList);
    aEgenskaber->OnExecute = [this] { kald_.Egenskaber(); };
    FoelgRegel(aEgenskaber, tilstand);

    URLspm = platform::NyKommando(this,
        {"URLspm", "Google", "Søg i Google", 15, QKeySequence("Ctrl+G"), "Internet"}, &ImageList);
    URLspm->OnExecute = [this] { URLspmExecute(); };
    FoelgRegel(URLspm, tilstand);
    platform::BindButton(googleButton, URLspm);

    HjemmesideURL = platform::NyKommando(this,
        {"HjemmesideURL", "Hjemmeside", "Gå til " + QUrl(kald_.Web().hjemmeside).host(), 24, {}, "Internet"}, &ImageList);
    // The address is asked for at the press, so a home page changed in the settings is followed
    // without touching the action.
    HjemmesideURL->OnExecute = [this] { platform::OpenUrl(kald_.Web().hjemmeside); };
    FoelgRegel(HjemmesideURL, tilstand);

    kritikURL = platform::NyKommando(this,
        {"kritikURL", "Kritik af Nifelt", "Send ros og kritik af programmet", 24, {}, "Internet"}, &ImageList);
    kritikURL->OnExecute = [this] { platform::OpenUrl(kald_.Web().hjemmeside + "/sendmail.asp?strEmne=Nifelt"); };
    FoelgRegel(kritikURL, tilstand);

    aOmNifelt = platform::NyKommando(this,
        {"aOmNifelt", "Om Nifelt...", "Version, licens, datamappe og hjemmeside",
         ImageList.AddLater([] { return art::ProgramIcon(32); }), {}, "Information"}, &ImageList);
    // The dialog is a local that ends with this handler, and it is made afresh with the data
    // folder and home page of the moment.
    aOmNifelt->OnExecute = [this] {
        TOmNifelt om(this, &RammeGrundX, kald_.DataDir(), kald_.Web().hjemmeside);
        platform::ShowModal(&om);
    };
    FoelgRegel(aOmNifelt, tilstand);

    const int fortrydBillede = ImageList.AddLater([] { return art::FortrydIkon(32); });
    aFortryd = platform::NyKommando(this,
        {"aFortryd", "Fortryd sidste svar", "Fortryd sidste svar: Ctrl+Z", fortrydBillede, QKeySequence("Ctrl+Z"), "Quiz"}, &ImageList);
    aFortryd->OnExecute = [this] { kald_.Forloeb().Fortryd(); };
    FoelgRegel(aFortryd, tilstand);

    aStartRunde2 = platform::NyKommando(this,
        {"aStartRunde2", "Start runde 2", "Start runde 2: Enter", -1, QKeySequence(Qt::Key_Enter), "Quiz"}, &ImageList);
    // Qt tells the keypad's Enter from the main keyboard's Return. setShortcuts replaces the
    // single shortcut given above, so both keys have to be listed.
    aStartRunde2->setShortcuts({QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return)});
    aStartRunde2->OnExecute = [this] { kald_.Forloeb().StartRunde2(); };
    FoelgRegel(aStartRunde2, tilstand);
}

void Tmainform::DescribeMenus()
{
    QMenu* quiz = menuBar()->addMenu("Quiz");
    quiz->addAction(aSelectQuiz);
    quiz->addSeparator();
    quiz->addAction(aEndQuiz);
    quiz->addSeparator();
    // A plain QAction without a rule in the table, so no update of the commands decides whether it
    // is enabled.
    mOpenQuizMappe = quiz->addAction(ImageList.Icon(16), "Åben quiz-mappen");
    mOpenQuizMappe->setObjectName("mOpenQuizMappe");
    connect(mOpenQuizMappe, &QAction::triggered, this, platform::Guarded([this] { kald_.OpenQuizMappe(); }));
    quiz->addSeparator();
    quiz->addAction(aLukProgram);
    quiz->addSeparator();
    quiz->addAction(aFortryd);

    quiz->addAction(aStartRunde2);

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
    kreativ->addAction(aEksportPakke);
    kreativ->addAction(aImportPakke);

    // The caption shown and the name given to Hjaelp may differ: "Indsæt runde 2" asks for "Insert
    // runde2". side is copied into the handler, since the parameter is long gone when the item is
    // clicked. A negative picture gives an item without an icon.
    auto helpItem = [this](QMenu* menu, const QString& caption, int picture, const QString& side, const char* name) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        if (picture >= 0)
            item->setIcon(ImageList.Icon(picture));
        connect(item, &QAction::triggered, this, platform::Guarded([this, side] { kald_.Hjaelp(side); }));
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
    information->addSeparator();
    information->addAction(aOmNifelt);

    // The menu is also kept in mAndet, so that commands can be added after those below, as
    // TLydMenu does with the sound.
    QMenu* andet = mAndet = menuBar()->addMenu("Andet");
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

// The first show is the program's (the design list, the backgrounds, a game cut off last time);
// later shows (after an authoring dialog hid the window) do nothing.
void Tmainform::FormShow()
{
    if (!opstart)
        return;
    // Cleared before the work starts, so a show event that arrives while FoersteVisning is running
    // does not begin it again.
    opstart = false;
    // Shown, the window has its final size and frame.
    PaaSkaermen(frameGeometry().topLeft());
    kald_.FoersteVisning();
}

void Tmainform::closeEvent(QCloseEvent* e)
{
    // A settings file that cannot be written is reported, and the program still ends.
    kald_.GemIndstillinger();
    e->accept();
    // Ending closes every window; the board, which refuses the window manager's close, gives way.
    kald_.Slutter();
    // main turns off quitting with the last window, so without this call the program would run on
    // with no window.
    QApplication::quit();
}

// The status bar shows the long part of the hint of the element under the pointer.
bool Tmainform::event(QEvent* e)
{
    // When ShowHintIn answers true the event is dealt with and goes no further; otherwise
    // QMainWindow handles it as usual.
    return platform::ShowHintIn(e, infobar) || QMainWindow::event(e);
}

void Tmainform::SetBaggrund(const platform::TBitmap& bmp)
{
    leftPanelet->SetBitmapGrund(&bmp);
    rightPanelet->SetBitmapGrund(&bmp);
}

void Tmainform::VisStatus(const QString& tekst)
{
    // The time is in milliseconds; a new message replaces the one before it and starts its own
    // time.
    infobar->showMessage(tekst, kStatusMs);
}

void Tmainform::SetSkaermInfo(const QString& tekst)
{
    skaermInfo_ = tekst;
    OpdaterInfoLinje();
}

void Tmainform::SetTelefonInfo(const QString& tekst)
{
    telefonInfo_ = tekst;
    OpdaterInfoLinje();
}

// Tells whether the key would work at this moment, without pressing it. nr counts for Person
// alone: 0 or 10 is refused before Action is indexed, so nr - 1 stays within 0 to 8.
bool Tmainform::KanTrykke(salen::TTast tast, int nr)
{
    // Under a dialog the host's keys rest, and so do the phones'.
    if (QApplication::activeModalWidget())
        return false;
    using salen::TTast;
    // Enabled is as old as the last update, so Update is called first to judge the state of now. A
    // null pointer counts as a command that cannot be pressed, which covers a findChild that finds
    // nothing.
    auto kommando = [](TAction* a) {
        if (!a)
            return false;
        a->Update();
        return a->Enabled();
    };
    // A button's state is taken as it stands. isVisible is also false when the window around the
    // button is hidden, so a phone cannot press a control panel that the host does not have on the
    // screen.
    auto knap = [](const QPushButton* b) { return b && b->isEnabled() && b->isVisible(); };
    switch (tast) {
    case TTast::Person:
        return nr >= 1 && nr <= 9 && kommando(Action[std::size_t(nr - 1)]);
    case TTast::Enig:
        return knap(ButtonEnig);
    case TTast::Uenig:
        return knap(ButtonUenig);
    case TTast::VisSvar:
        return knap(visButton);
    case TTast::Fortryd:
        return kommando(aFortryd);
    case TTast::Runde2:
        return kommando(aStartRunde2);
    case TTast::Lyd:
        // No member points at the sound command, so it is found by its object name among this
        // window's children. The name must match the one TLydMenu gives, here and in Tryk.
        return kommando(findChild<TAction*>("aLyd"));
    }
    return false;
}

bool Tmainform::Tryk(salen::TTast tast, int nr)
{
    // The check comes first because the code below relies on it: the index is in range and the
    // pointers are set. True as the answer says that the press was passed on, not how the command
    // ended.
    if (!KanTrykke(tast, nr))
        return false;
    using salen::TTast;
    switch (tast) {
    case TTast::Person:
        // Actions are run under RunGuarded here, while the buttons are simply clicked, as their
        // click handlers were wrapped in Guarded when they were connected.
        platform::RunGuarded([a = Action[std::size_t(nr - 1)]] { a->Execute(); });
        break;
    case TTast::Enig:
        ButtonEnig->click();
        break;
    case TTast::Uenig:
        ButtonUenig->click();
        break;
    case TTast::VisSvar:
        visButton->click();
        break;
    case TTast::Fortryd:
        platform::RunGuarded([this] { aFortryd->Execute(); });
        break;
    case TTast::Runde2:
        platform::RunGuarded([this] { aStartRunde2->Execute(); });
        break;
    case TTast::Lyd:
        platform::RunGuarded([this] { findChild<TAction*>("aLyd")->Execute(); });
        break;
    }
    return true;
}

QString Tmainform::InfoLinje() const
{
    return infoLinje->text();
}

void Tmainform::OpdaterInfoLinje()
{
    // Empty parts are left out before joining, so no stray separator is shown: "A", "" and "C"
    // give "A · C", and three empty parts give an empty line. The order is fixed: the game's part,
    // the phones, the screens.
    QStringList dele;
    for (const QString& del : {vist_.panelInfo, telefonInfo_, skaermInfo_})
        if (!del.isEmpty())
            dele << del;
    infoLinje->setText(dele.join(QStringLiteral(" · ")));
}

void Tmainform::SetPersonKnapper(const std::array<QString, 9>& navne)
{
    // The names are set on the actions, not on the buttons bound to them; person n has navne[n -
    // 1].
    for (int n = 1; n <= 9; ++n)
        Action[std::size_t(n - 1)]->SetCaption(navne[std::size_t(n - 1)]);
}

// --- the game: the turn flow does the work -----------------------------------------------------

void Tmainform::TimerTimer() { kald_.Forloeb().TimerTimer(); }
void Tmainform::spilSpil(int personNummer) { kald_.Forloeb().spilSpil(personNummer); }
void Tmainform::spilTimerTimer() { kald_.Forloeb().spilTimerTimer(); }
// Both verdicts end in the same call, true for Enig and false for Uenig.
void Tmainform::ButtonEnigClick() { kald_.Forloeb().Dom(true); }
void Tmainform::ButtonUenigClick() { kald_.Forloeb().Dom(false); }

void Tmainform::visButtonClick() { kald_.Forloeb().VisRigtigtSvar(); }

void Tmainform::URLspmExecute()
{
    // The search text is read back from the memo, so it is the question the host sees at the
    // press.
    platform::OpenUrl(platform::SoegeAdresse(kald_.Web().soegeSide, spmMemo->toPlainText()));
}

// --- what the game shows on the control panel ---------------------------------------------------

void Tmainform::Vis(const game::TVist& v)
{
    // Writing a text again would repaint for nothing and send a scrolled memo back to its top, so
    // just the differences are written. The comparison is with vist_, not with the widgets, so a
    // text set elsewhere would go unnoticed. Of panelCeller, cells 2 to 5 are used, under the same
    // numbers in the table.
    for (std::size_t nr = 2; nr <= 5; ++nr)
        if (v.panelCeller[nr] != vist_.panelCeller[nr])
            deltagerSkema->TekstFelt(int(nr), v.panelCeller[nr]);
    // mirror counts the squares from 1 and pan from 0, so mirror[7] is shown in pan[6].
    for (std::size_t nr = 1; nr <= 9; ++nr)
        if (v.mirror[nr] != vist_.mirror[nr])
            pan[nr - 1]->setText(v.mirror[nr]);
    if (v.panelSpm != vist_.panelSpm)
        spmMemo->setPlainText(v.panelSpm);
    if (v.panelSvar != vist_.panelSvar)
        svarMemo->setPlainText(v.panelSvar);
    if (v.panelRigtigt != vist_.panelRigtigt)
        svarLabel->setText(v.panelRigtigt);
    if (v.domAktiv != vist_.domAktiv) {
        // Tilstand still reads domAktiv from the old vist_, so the new value is put into the copy
        // before the rules are asked; without that the buttons would lag one call behind. The
        // question memo is already written above, so spmVist is the new one.
        TPanelTilstand s = Tilstand();
        s.domAktiv = v.domAktiv;
        for (QPushButton* b : {ButtonEnig, ButtonUenig})
            b->setEnabled(KommandoAktiv(b->objectName(), s));
    }
    // The turn and the winner are passed on at each call, changed or not.
    markering->Vis(v.tur, v.vinder);
    // An empty roller[1] clears the label, whatever roller[2] holds. Both names go into one arg
    // call, which fills the places in a single pass, so a name containing "%2" is shown as it is.
    if (v.roller != vist_.roller)
        rollerLabel->setText(v.roller[1].isEmpty() ? QString()
                                                   : QStringLiteral("X: %1\nO: %2").arg(v.roller[1], v.roller[2]));
    // The difference must be found before vist_ is overwritten, and the line written after it,
    // because OpdaterInfoLinje reads panelInfo from vist_. Any other order would miss the change
    // or show the old text.
    const bool nyInfo = v.panelInfo != vist_.panelInfo;
    vist_ = v;
    if (nyInfo)
        OpdaterInfoLinje();
}

} // namespace app
