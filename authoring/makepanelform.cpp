/*
 * Lets the host put together a panel of up to nine persons by clicking portraits and ordering the
 * names in a list. A click in the library goes to BibPanMus, which turns the picture's file name
 * into a person's name and appends it; the toolbar commands then move or remove entries. The list
 * itself holds the panel, and personantal repeats its length, so a step that adds or removes
 * entries must set it again. Nothing is written to a quiz here: saving closes the dialog and the
 * caller reads PersonListe(). The list outlives a showing, so a flow that needs other content
 * calls loadPersonListe or NytPanel first.
 */
#include "authoring/makepanelform.h"

#include "art/art.h"
#include "authoring/core/panelregler.h"
#include "platform/controls.h"
#include "platform/core/cp1252.h"
#include "platform/core/errors.h"
#include "platform/core/messages.h"
#include "quiz/nifelt.h"

#include <QLabel>
#include <QToolButton>

namespace authoring {

using platform::TAction;

namespace {

// A toolbar button for an action: it follows the action's enabled state and hint, and shows
// either a text of its own or the action's picture.
QToolButton* NewToolKnap(QWidget* parent, TAction* a, const QString& tekst, QRect geometry)
{
    auto* b = new QToolButton(parent);
    b->setGeometry(geometry);
    b->setAutoRaise(true);
    // Taking no focus leaves the keyboard in the list while the host moves entries.
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    if (tekst.isEmpty()) {
        // The picture is read once, here; sync below does not renew it.
        b->setIcon(a->icon());
        b->setIconSize(QSize(24, 24));
    } else {
        b->setText(tekst);
        platform::SetPixelFont(b, 13, true);
    }
    auto sync = [b, a] {
        b->setEnabled(a->isEnabled());
        b->setToolTip(a->toolTip());
        b->setStatusTip(a->statusTip());
    };
    // Called once by hand, since the changed signal only tells of later changes.
    sync();
    // With b as the context object the connection ends when the button is destroyed, so sync never
    // touches a deleted button.
    QObject::connect(a, &QAction::changed, b, sync);
    QObject::connect(b, &QToolButton::clicked, a, platform::Guarded([a] { a->Execute(); }));
    return b;
}

} // namespace

TmakePanelForm::TmakePanelForm(QWidget* parent, toolkit::framed::TRammeGrundX* ramme, const platform::TImageList* images,
                               const QString& personDir)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , personDir_(personDir)
{
    Describe(ramme, images);
}

// The library uses the window's own style objects: it goes before them.
TmakePanelForm::~TmakePanelForm()
{
    // The base class would delete the library as a child widget only after the members, BibStil
    // among them, are gone. Deleting it here also takes it out of the window's children, so it is
    // not deleted twice.
    delete BibPan;
}

// --- window description ------------------------------------------------------------------------

void TmakePanelForm::Describe(toolkit::framed::TRammeGrundX* ramme, const platform::TImageList* images)
{
    setObjectName("makePanelForm");
    setWindowTitle("Vælg personpanel");
    setFixedSize(kClientWidth, kClientHeight);
    platform::SetPixelFont(this, 13);
    const int barH = 19;
    const int h = kClientHeight - barH;

    // --- actions ---
    aFlytOp = platform::NyKommando(this, {"aFlytOp", "Op", "Flyt valgte op", 12}, images);
    // personListe is still null at this point and the update handlers use it, so none of them may
    // run before the list is made further down. Row 0 and no selection (-1) both leave this
    // command off.
    aFlytOp->OnUpdate = [this](TAction& a) { a.SetEnabled(Valgt() > 0); };
    aFlytOp->OnExecute = [this] { aFlytOpExecute(); };
    aFlytNed = platform::NyKommando(this, {"aFlytNed", "Flyt ned", "Flyt valgte ned", 13}, images);
    // With five names, rows 0 to 3 can move down and row 4 cannot.
    aFlytNed->OnUpdate = [this](TAction& a) { a.SetEnabled(Valgt() >= 0 && Valgt() < personListe->count() - 1); };
    aFlytNed->OnExecute = [this] { aFlytNedExecute(); };
    aSlet = platform::NyKommando(this, {"aSlet", "Slet", "Slet valgte person", 1}, images);
    aSlet->OnUpdate = [this](TAction& a) { a.SetEnabled(Valgt() >= 0); };
    aSlet->OnExecute = [this] { aSletExecute(); };
    aSletAlt = platform::NyKommando(this, {"aSletAlt", QString(), "Start på en helt ny liste", 14}, images);
    aSletAlt->OnUpdate = [this](TAction& a) { a.SetEnabled(personListe->count() > 0); };
    aSletAlt->OnExecute = [this] { aSletAltExecute(); };
    aGem = platform::NyKommando(this, {"aGem", "Gem det nye panel", "Gem det nye panel", 0}, images);
    aGem->OnUpdate = [this](TAction& a) { a.SetEnabled(PanelKlar(PersonListe())); };
    aGem->OnExecute = [this] { aGemExecute(); };

    // --- left: the chosen persons ---
    boxLeft = new toolkit::framed::TPreFelter(this);
    boxLeft->setObjectName("boxLeft");
    boxLeft->setGeometry(0, 0, 198, h);
    boxLeft->SetRammeYdre(ramme);
    const platform::TBitmap baggrundVenstre(art::Background(0, 198, h));
    boxLeft->SetBitmapGrund(&baggrundVenstre);
    platform::NewLabel(boxLeft, "Personer", 13, {6, 8, 186, 20}, Qt::AlignCenter, true);
    personListe = new TNavneListe(boxLeft, platform::clMoneyGreen, 17);
    personListe->setObjectName("personListe");
    platform::SetPixelFont(personListe, 13);
    personListe->setGeometry(6, 32, 185, 176);

    auto* toolBar = new QWidget(boxLeft);
    toolBar->setObjectName("ToolBar1");
    toolBar->setGeometry(6, 214, 185, 32);
    NewToolKnap(toolBar, aFlytOp, "Op", {0, 2, 44, 28})->setObjectName("OpKnap");
    NewToolKnap(toolBar, aFlytNed, "Ned", {46, 2, 44, 28})->setObjectName("NedKnap");
    NewToolKnap(toolBar, aSlet, QString(), {104, 0, 36, 32})->setObjectName("SletKnap");
    NewToolKnap(toolBar, aSletAlt, QString(), {144, 0, 36, 32})->setObjectName("SletAltKnap");
    platform::NewStretchedPicture(boxLeft, {10, 252, 178, 3}, art::Divider(178, 3));

    LoadButton = new platform::TImageButton(boxLeft);
    LoadButton->setObjectName("LoadButton");
    LoadButton->setText("Load personer");
    // Without an image list the button shows its text alone.
    LoadButton->setIcon(images ? images->Icon(2) : QIcon());
    LoadButton->setStatusTip("Vis billederne i personmappen");
    LoadButton->setGeometry(12, 266, 80, 64);
    LoadButton->setAutoDefault(false);
    connect(LoadButton, &QPushButton::clicked, this, platform::Guarded([this] { LoadButtonClick(); }));
    gemButton = new platform::TImageButton(boxLeft);
    gemButton->setObjectName("gemButton");
    gemButton->setGeometry(102, 266, 84, 64);
    gemButton->setAutoDefault(false);
    platform::BindButton(gemButton, aGem);

    platform::NewStretchedPicture(this, {198, 0, 5, h}, art::Divider(5, h));

    // --- right: the library of portraits ---
    boxRight = new toolkit::framed::TPreFelter(this);
    boxRight->setObjectName("boxRight");
    boxRight->setGeometry(203, 0, kClientWidth - 203, h);
    boxRight->SetRammeYdre(ramme);
    const platform::TBitmap baggrundHoejre(art::Background(0, kClientWidth - 203, h));
    boxRight->SetBitmapGrund(&baggrundHoejre);
    navnEdit = new QLineEdit(boxRight);
    navnEdit->setObjectName("navnEdit");
    // The host cannot type here: BibPanMus writes the last chosen name, or the message that the
    // panel is full.
    navnEdit->setReadOnly(true);
    navnEdit->setFocusPolicy(Qt::ClickFocus); // skipped by the tab key
    navnEdit->setGeometry(16, 8, boxRight->width() - 16 - 260, 24);
    BibPan = new toolkit::framed::TBibPan(boxRight);
    BibPan->setObjectName("BibPan");
    // The right box is 684 - 203 = 481 wide, so the library starts at x = (481 - 468) / 2 = 6. It
    // ends at y = 38 + 321 = 359, inside the box height of 385 - 19 = 366.
    BibPan->setGeometry((boxRight->width() - kBibBredde) / 2, 38, kBibBredde, kBibHojde);
    DescribeBibPan();

    infobar = new QStatusBar(this);
    infobar->setObjectName("infobar");
    infobar->setSizeGripEnabled(false);
    infobar->setGeometry(0, h, kClientWidth, barH);
}

void TmakePanelForm::DescribeBibPan()
{
    // The namespace must be written out: the member function of the same name hides the free one.
    authoring::DescribeBibPan(BibStil, *BibPan);
    // The empty library shows the grid it will load the folder with.
    BibPan->SetAntalVandret(kBibVandret);
    BibPan->SetAntalLodret(kBibLodret);
    // The shared description sets no event handler, so the clicks are connected here.
    BibPan->OnMus = [this](toolkit::framed::TKnapPan* p, toolkit::framed::TMouseButton b, int nr) { BibPanMus(p, b, nr); };
}

// --- events ------------------------------------------------------------------------------------

void TmakePanelForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    platform::CentreOnScreen(this);
    // A hint of the last opening belongs to it.
    infobar->clearMessage();
}

// The status bar shows the long part of the hint of the control under the pointer.
bool TmakePanelForm::event(QEvent* e)
{
    // An event that ShowHintIn takes does not reach QDialog.
    return platform::ShowHintIn(e, infobar) || QDialog::event(e);
}

// --- operations --------------------------------------------------------------------------------

void TmakePanelForm::loadPersonListe(const quiz::TNifelt& kb)
{
    // Seats count from 1, rows from 0. Empty seats are left out and later names move up: with
    // seats 1, 2 and 4 filled, the names land in rows 0, 1 and 2.
    QStringList navne;
    for (int i = 1; i <= 9; ++i) {
        const QString navn = kb.Personer[i].Str();
        if (!navn.isEmpty())
            navne.append(navn);
    }
    personListe->SetNavne(navne);
    personantal = personListe->count();
}

void TmakePanelForm::NytPanel()
{
    // The library and its load button are left alone, so a folder already loaded serves the next
    // panel too.
    personListe->clear();
    personantal = 0;
    navnEdit->clear();
}

// --- handlers ----------------------------------------------------------------------------------

// The library shows the person folder from its first picture; it stays loaded for the rest of the
// run.
void TmakePanelForm::LoadButtonClick()
{
    // The library lays out and loads its pictures once it has been drawn.
    BibPan->Repaint();
    // Nothing turns the button on again, so the folder is loaded once in the life of the window.
    LoadButton->setEnabled(false);
    BibPan->NewDirectory(kBibVandret, kBibLodret, personDir_);
}

// Any mouse button picks a portrait, as neither the panel nor the button is looked at. The checks
// run in order: full panel, field without a name, name already listed. Only then is the name
// appended, as the last seat.
void TmakePanelForm::BibPanMus(toolkit::framed::TKnapPan*, toolkit::framed::TMouseButton, int FeltNr)
{
    // Testing for equality is enough: loading gives at most nine names and each click adds one.
    if (personantal == 9) {
        navnEdit->setText("Der er valgt 9 deltagere");
        return;
    }
    const QString navn = toolkit::framed::TPreFelter::FilCaption(BibPan->GetFilnavn(FeltNr, false));
    if (navn.isEmpty())
        return;
    // Letter case is ignored, so a picture called "anna" cannot join a listed "Anna".
    if (personListe->Indeholder(navn)) {
        platform::info(quiz::AlleredeIPanelet(navn));
        return;
    }
    personListe->addItem(navn);
    personantal = personListe->count();
    navnEdit->setText(navn);
}

// Qt keeps the current item apart from the selection: an item can be current without being
// selected, and then there is nothing to move or delete.
int TmakePanelForm::Valgt() const
{
    const QListWidgetItem* it = personListe->currentItem();
    return it && it->isSelected() ? personListe->row(it) : -1;
}

// Swaps two entries; the selection follows the selected one.
void TmakePanelForm::Byt(int a, int b)
{
    // Only the texts change places; the items stay. Both rows must exist, as item() gives null
    // outside the list. With A, B, C and C selected, Byt(2, 1) gives A, C, B with row 1 selected.
    QListWidgetItem* ia = personListe->item(a);
    QListWidgetItem* ib = personListe->item(b);
    const QString ta = ia->text();
    ia->setText(ib->text());
    ib->setText(ta);
    personListe->setCurrentRow(b);
}

void TmakePanelForm::aFlytOpExecute()
{
    // The limit is tested here too, since this public handler can be called without passing
    // through the action's enabled state, and Byt needs both rows to exist.
    const int i = Valgt();
    if (i > 0)
        Byt(i, i - 1);
}

void TmakePanelForm::aFlytNedExecute()
{
    const int i = Valgt();
    if (i >= 0 && i < personListe->count() - 1)
        Byt(i, i + 1);
}

void TmakePanelForm::aSletExecute()
{
    const int i = Valgt();
    if (i < 0)
        return;
    // takeItem removes the item from the list and leaves it to the caller to delete.
    delete personListe->takeItem(i);
    personantal = personListe->count();
}

void TmakePanelForm::aSletAltExecute()
{
    // The name above the library stays, unlike in NytPanel.
    personListe->clear();
    // BibPanMus goes by this count: left at 9, it would refuse every click on the emptied list.
    personantal = 0;
}

// Persons the board cannot show are named before the panel is saved: the quiz would not start
// with them. The panel is saved all the same, so the host can put the pictures in place.
void TmakePanelForm::aGemExecute()
{
    // Checks against the same folder that the library is loaded from.
    const QStringList uden = UdenBraetBillede(PersonListe(), personDir_);
    if (!uden.isEmpty())
        platform::info(UdenBraetBilledeBesked(uden));
    accept();
}

} // namespace authoring
