/*
 * Runs a help browser window with history, topic buttons, link addresses in the status bar and a
 * remembered position. A topic button goes through HelpInfoNew and LoadHjemmeside to the web view,
 * which calls back before it navigates and when a page is complete. Completion puts the page name
 * into historik, which also supplies the button states and the reset caption. The history buttons
 * move within historik first and then load the page it names along the same path. The position
 * file is read at the first show and written on closing, when the history is emptied too.
 */
#include "info/informationsform.h"

#include "platform/skrifter.h"

#include "art/art.h"
#include "info/core/placering.h"
#include "platform/controls.h"
#include "platform/core/address.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/memory.h"
#include "platform/font.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace info {

// These are page file names without ".html", not the texts on the buttons: "Rediger quiz spm"
// opens "Rediger quiz spm.html" while its button reads "Rediger Quiz spørgsmål". Changing an entry
// changes which file is looked for, and the order must match kKnapper in Describe.
const std::array<QString, 8> TinformationsForm::kEmner = {
    QStringLiteral("Velkommen"), QStringLiteral("Kontrolpanelet"), QStringLiteral("Ny Quiz"),
    QStringLiteral("Opret ny Quiz"), QStringLiteral("Rediger quiz spm"), QStringLiteral("Rediger panel"),
    QStringLiteral("Insert runde2"), QStringLiteral("Rediger runde2"),
};

TinformationsForm::TinformationsForm(const QString& infoDir_, const QString& optDir, const platform::TImageList* images)
    : QMainWindow(nullptr, Qt::Window)
    , infoDir(infoDir_)
    , optFilnavn(optDir + QStringLiteral("Information.txt"))
{
    // Describe reads infoDir and historik, so it has to run after the members are initialised.
    Describe(images);
}

// --- window description ------------------------------------------------------------------------

void TinformationsForm::Describe(const platform::TImageList* images)
{
    setObjectName("informationsForm");
    setWindowTitle("Information");
    // Index 21 needs at least 22 pictures; otherwise the window keeps the default icon.
    if (images && images->Count() > 21)
        setWindowIcon(QIcon(QPixmap::fromImage(images->Image(21))));
    platform::SetPixelFont(this, 11);
    // The width is fixed, the height at least the designed one.
    setMinimumSize(kClientWidth, kClientHeight);
    setMaximumWidth(kClientWidth);
    // 580 is an outer height, so the client area starts at 580 - 39 = 541, just above the minimum
    // of 531. hentOpt replaces this at the first show.
    resize(kClientWidth, 580 - kRammeHoejde);

    toolBar = new QToolBar(this);
    toolBar->setObjectName("toolBar");
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setIconSize(QSize(22, 22));
    toolBar->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, toolBar);
    // QMainWindow's own context menu offers to hide toolbars, and the commands would go with the
    // toolbar.
    setContextMenuPolicy(Qt::NoContextMenu);

    aHisClear = platform::NyKommando(this, {"aHisClear", QString(), "Start forfra med besøgte sider", -1}, images);
    // The caption is text taken from historik at this moment and does not follow it by itself.
    // insertInSL and NulstilHistorik therefore set it again after each change they make.
    aHisClear->SetCaption(historik.Caption());
    aHisClear->OnUpdate = [this](platform::TAction& a) { a.SetEnabled(historik.aHisClearEnabled()); };
    aHisClear->OnExecute = [this] { NulstilHistorik(); };
    aFirst = platform::NyKommando(this, {"aFirst", QString(), "Gå til første", 17}, images);
    aFirst->OnUpdate = [this](platform::TAction& a) { a.SetEnabled(historik.aFirstEnabled()); };
    // The four moves differ only in the THistorik method, so each passes a member pointer and
    // HistorikFlyt does the rest.
    aFirst->OnExecute = [this] { HistorikFlyt(&THistorik::First); };
    aBack = platform::NyKommando(this, {"aBack", QString(), "Gå tilbage", 19}, images);
    aBack->OnUpdate = [this](platform::TAction& a) { a.SetEnabled(historik.aBackEnabled()); };
    aBack->OnExecute = [this] { HistorikFlyt(&THistorik::Back); };
    aForward = platform::NyKommando(this, {"aForward", QString(), "Gå frem", 20}, images);
    aForward->OnUpdate = [this](platform::TAction& a) { a.SetEnabled(historik.aForwardEnabled()); };
    aForward->OnExecute = [this] { HistorikFlyt(&THistorik::Forward); };
    aLast = platform::NyKommando(this, {"aLast", QString(), "Gå til sidste", 18}, images);
    aLast->OnUpdate = [this](platform::TAction& a) { a.SetEnabled(historik.aLastEnabled()); };
    aLast->OnExecute = [this] { HistorikFlyt(&THistorik::Last); };
    // Sets the five enabled states now instead of leaving them to the first idle round.
    for (platform::TAction* a : {aHisClear, aFirst, aBack, aForward, aLast})
        a->Update();

    // Puts an action on the toolbar and dresses its button. The button exists only after
    // addAction, so widgetForAction must come later; it takes over the action's object name and
    // can be found by it.
    auto addButton = [this](platform::TAction* a, bool hand) {
        a->setStatusTip(a->Hint()); // this window's status bar shows the whole hint
        toolBar->addAction(a);
        QWidget* w = toolBar->widgetForAction(a);
        w->setObjectName(a->objectName());
        if (hand)
            w->setCursor(Qt::PointingHandCursor);
    };
    addButton(aHisClear, false);
    // The cast holds because a toolbar makes a QToolButton for an ordinary action. This command
    // has no picture (-1), so the button shows its text alone.
    static_cast<QToolButton*>(toolBar->widgetForAction(aHisClear))->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolBar->addSeparator();
    addButton(aFirst, true);
    addButton(aBack, true);
    toolBar->addSeparator();
    addButton(aForward, true);
    addButton(aLast, true);
    toolBar->addSeparator();

    struct Knap {
        const char* hint;
        int picture;
    };
    // Row i gives the text and picture for topic i of kEmner, so both tables must keep the same
    // order and length.
    static constexpr Knap kKnapper[8] = {
        {"Velkommen", 21}, {"Kontrolpanelet", 22}, {"Ny Quiz", 8}, {"Opret ny Quiz", 5},
        {"Rediger Quiz spørgsmål", 6}, {"Rediger personpanel", 2}, {"Indsæt runde 2", 5}, {"Rediger runde 2", 6},
    };
    for (std::size_t i = 0; i < kEmner.size(); ++i) {
        // The number is padded to two digits, giving the names infoBut01 to infoBut08.
        platform::TAction* a = platform::NyKommando(this,
            {QStringLiteral("infoBut%1").arg(i + 1, 2, 10, QChar('0')), QString(), QString::fromUtf8(kKnapper[i].hint), kKnapper[i].picture}, images);
        a->SetCaption(QString::fromUtf8(kKnapper[i].hint));
        // The handler captures its own copy of the topic name, so it does not depend on the loop.
        const QString emne = kEmner[i];
        a->OnExecute = [this, emne] { HelpInfoNew(emne); };
        a->OnUpdate = [](platform::TAction& self) { self.SetEnabled(true); };
        infoBut[i] = a;
        addButton(a, false);
        if (i + 1 < kEmner.size())
            toolBar->addSeparator();
        // A second separator after buttons 2 and 3 widens the gap there and sets "Ny Quiz" apart
        // as a group of its own.
        if (i == 1 || i == 2)
            toolBar->addSeparator();
    }

    auto* central = new QWidget(this);
    central->setObjectName("central");
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* line = new platform::TImage(central);
    line->Proportional = false;
    line->SetPicture(art::DividerH(kClientWidth, 3), false);
    line->setFixedHeight(3);
    layout->addWidget(line);
    Web = new platform::TWebView(central);
    Web->setObjectName("Web");
    Web->SetHelpRoot(infoDir);
    // The pages are read in a larger type than the window's own, in a family with a true bold.
    platform::TFont sideFont;
    sideFont.Name = QStringLiteral("DejaVu Sans");
    sideFont.Height = 14;
    platform::SetDesignFont(Web, sideFont.ToQFont());
    auto* margin = new QVBoxLayout;
    margin->setContentsMargins(4, 4, 4, 4);
    margin->addWidget(Web);
    layout->addLayout(margin);
    setCentralWidget(central);

    // The handlers are in place before anything navigates, so the first page already passes
    // through them. They capture this, which outlives Web because Web is a descendant of the
    // window.
    Web->OnBeforeNavigate = [this](const QString& a) { WebBeforeNavigate2(a); };
    Web->OnDocumentComplete = [this](const QString& a) { WebDocumentComplete(a); };
    Web->OnNewWindow = [this] { return WebNewWindow2(); };
    Web->OnRefused = [this](const QString& a) { infobar->showMessage("Nifelt åbner ikke denne adresse: " + a); };

    infobar = new QStatusBar(this);
    infobar->setObjectName("infobar");
    infobar->setSizeGripEnabled(false);
    setStatusBar(infobar);
}

// --- pages and history -------------------------------------------------------------------------

void TinformationsForm::HelpInfoNew(const QString& emne)
{
    LoadHjemmeside(emne + QStringLiteral(".html"));
    BrugbarVedSiden();
    // The window is tied to an open modal dialog before it is shown. show() does nothing for a
    // window that is already visible, so raise() and activateWindow() bring that one to the front.
    show();
    raise();
    activateWindow();
}

// A modal dialog blocks every other window but its own: the help window becomes one of the
// dialog's windows while it is open, and a window of its own again when it closes.
void TinformationsForm::BrugbarVedSiden()
{
    // Returns early when the tie is already right, which includes the case of no dialog before and
    // none now.
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == this || dialog == dialog_)
        return;
    // With one modal dialog opened on top of another, the earlier one must stop being watched
    // before dialog_ names the new one.
    if (dialog_)
        dialog_->removeEventFilter(this);
    dialog_ = dialog;
    // winId() forces the native window into being. Before that windowHandle() is null, and the
    // last line here calls through it; the dialog gets the same treatment below.
    winId();
    if (dialog) {
        dialog->winId();
        dialog->installEventFilter(this);
    }
    windowHandle()->setTransientParent(dialog ? dialog->windowHandle() : nullptr);
}

bool TinformationsForm::eventFilter(QObject* watched, QEvent* event)
{
    // A QDialog hides on Ok, on cancel and on closing, so Hide covers every way out. The event is
    // only observed and still reaches the dialog.
    if (watched == dialog_ && event->type() == QEvent::Hide) {
        dialog_->removeEventFilter(this);
        dialog_ = nullptr;
        if (windowHandle())
            windowHandle()->setTransientParent(nullptr);
    }
    return QMainWindow::eventFilter(watched, event);
}

void TinformationsForm::LoadHjemmeside(const QString& aHjemmeside)
{
    // Holds the page last asked for through this method; links followed inside the browser do not
    // change it.
    Hjemmeside_ = infoDir + aHjemmeside;
    Web->Navigate(Hjemmeside_);
}

void TinformationsForm::insertInSL(const QString& navn)
{
    historik.insertInSL(navn);
    aHisClear->SetCaption(historik.Caption());
}

void TinformationsForm::HistorikFlyt(QString (THistorik::*flyt)())
{
    // The move happens inside historik and gives back the page to show; an empty name leaves the
    // current page in place.
    const QString side = (historik.*flyt)();
    if (!side.isEmpty())
        LoadHjemmeside(side);
}

void TinformationsForm::NulstilHistorik()
{
    historik.Clear();
    aHisClear->SetCaption(historik.Caption());
}

void TinformationsForm::WebBeforeNavigate2(const QString&)
{
    // No mouse-over handling until the next page has loaded.
    htmlDoc = false;
}

void TinformationsForm::WebDocumentComplete(const QString& adresse)
{
    // Without a document htmlDoc stays false from WebBeforeNavigate2, so mouse-over is ignored.
    // The name is entered in the history either way.
    if (Web->HasDocument()) {
        htmlDoc = true;
        Web->SetMouseOverHandler([this] { Document_OnMouseOver(); });
    }
    const QString navn = HistorikNavn(adresse);
    insertInSL(navn);
    // The page's file name is the hint of the page itself: it shows when the pointer moves onto it.
    setStatusTip(navn);
    Web->viewport()->setStatusTip(navn);
}

void TinformationsForm::Document_OnMouseOver()
{
    // Message and address are cleared before the element is examined, so leaving a link also
    // forgets it. A picture inside a link takes the link's address from its parent. globalUrl_ is
    // set only when the address passes IsURL.
    if (!htmlDoc)
        return;
    infobar->clearMessage();
    globalUrl_.clear();
    const platform::TWebElement& element = Web->EventSource();
    QString adresse;
    if (element.TagName.toLower() == QLatin1String("a"))
        adresse = element.Href;
    else if (element.TagName.toLower() == QLatin1String("img") && element.ParentTagName.toLower() == QLatin1String("a"))
        adresse = element.ParentHref;
    if (IsURL(adresse)) {
        infobar->showMessage(QUrl(adresse).toDisplayString());
        globalUrl_ = adresse;
    }
}

bool TinformationsForm::IsURL(const QString& adresse)
{
    return platform::IsURL(adresse);
}

// A link that asks for a new window opens here.
bool TinformationsForm::WebNewWindow2()
{
    // The request for a new window carries no address, so the link last found under the pointer is
    // used. False means there was none and nothing was opened.
    if (globalUrl_.isEmpty())
        return false;
    Web->Navigate(globalUrl_);
    return true;
}

// --- showing and closing -----------------------------------------------------------------------

void TinformationsForm::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    FormShow();
}

void TinformationsForm::FormShow()
{
    // Show events come at every opening, but only the first reads the file; later openings leave
    // the window where it was.
    if (!opstart)
        return;
    opstart = false;
    hentOpt();
}

void TinformationsForm::closeEvent(QCloseEvent* e)
{
    // A position file that cannot be written is reported; the window still closes.
    try {
        gemOpt();
    } catch (const std::exception& error) {
        platform::HandleException(error);
    }
    // A closed help window keeps nothing: the next opening always navigates to its page.
    NulstilHistorik();
    Web->Release();
    platform::GiveBackFreeMemoryLater();
    e->accept();
}

void TinformationsForm::hentOpt()
{
    // A missing file, or one that cannot be read, leaves the default placement, which is fitted to
    // the screens like a stored one.
    TInfoPlacering p;
    if (platform::FileExists(optFilnavn)) {
        try {
            p = LaesInfoOpt(platform::ReadWholeFile(optFilnavn, 4096)); // three short lines
        } catch (const std::exception& error) {
            platform::HandleException(error);
        }
    }
    // The primary screen goes first in the list and is skipped in the loop, so it is not entered
    // twice.
    QList<QRect> skaerme;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        skaerme << primary->availableGeometry();
    for (QScreen* s : QGuiApplication::screens())
        if (s != QGuiApplication::primaryScreen())
            skaerme << s->availableGeometry();
    p = PaaSkaermen(p, skaerme, kYdreBredde, kMinYdreHoejde);
    // p.Height is an outer height: 570 becomes 570 - 39 = 531, the minimum client height.
    resize(kClientWidth, p.Height - kRammeHoejde);
    platform::MoveFrameTo(this, {p.Left, p.Top});
}

void TinformationsForm::gemOpt()
{
    // The reverse of hentOpt: a client height of 531 is stored as 570. x() and y() include the
    // frame, which matches MoveFrameTo. A change to one side needs the same change to the other.
    platform::WriteWholeFileAtomic(optFilnavn, SkrivInfoOpt({x(), y(), height() + kRammeHoejde}));
}

bool TinformationsForm::event(QEvent* e)
{
    // The status bar shows the whole hint of the element under the pointer.
    return platform::ShowHintIn(e, infobar) || QMainWindow::event(e);
}

} // namespace info
