/*
 * Lets the guests in the room play along from their phones. TSalen joins three parts: the room's
 * model sal_, the phone server made when a room is first opened, and the board, which shows the
 * address, the tally and the leaders. Each picture of the game comes in through Vist, is kept in
 * sidst_ and goes on to the model, the phones and the board; a key pressed on a phone goes the
 * other way, through Tast to the game's own callbacks. Single-shot timers gather saves and pushes
 * to the host's phone, so they run after the game's step. An open room is kept on disk until it is
 * closed, and Genoptag can take it up again.
 */
#include "app/salen.h"

#include "app/mainform.h"
#include "art/art.h"
#include "toolkit/framed/PreFelter.h"

#include "game/quizform.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/messages.h"
#include "platform/modal.h"
#include "salen/core/graenser.h"
#include "salen/core/salfil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace app {

using platform::TAction;

namespace {

// The room's dialogs as the program's other dialogs look: a fixed size, and a framed panel with
// its background picture filling them; gives the layout the dialog's controls go in.
QVBoxLayout* RammetDialog(QDialog* d, QWidget* parent, const char* navn, int bredde, int hoejde)
{
    // The panel gets a fixed place and no layout of its own in the dialog, which works because the
    // dialog cannot be resized. Controls added to the returned layout become children of the
    // panel, even when they were made with the dialog as parent.
    d->setFixedSize(bredde, hoejde);
    platform::SetPixelFont(d, 13);
    auto* panel = new toolkit::framed::TPreFelter(d);
    panel->setObjectName(navn);
    panel->setGeometry(0, 0, bredde, hoejde);
    // The frame is taken from the main form; under any other parent the panel keeps the frame it
    // was made with.
    if (auto* m = qobject_cast<Tmainform*>(parent))
        panel->SetRammeYdre(m->Ramme());
    const platform::TBitmap baggrund(art::Background(0, bredde, hoejde));
    panel->SetBitmapGrund(&baggrund);
    auto* lag = new QVBoxLayout(panel);
    lag->setContentsMargins(14, 14, 14, 14);
    return lag;
}

} // namespace

// Qt offers a key as ShortcutOverride before it looks for shortcuts. Accepting a bare Escape here
// keeps a shortcut on that key from taking it, so it arrives as an ordinary key press, which
// QDialog answers by closing. Escape with a modifier goes the usual way.
bool TSalensVindue::event(QEvent* e)
{
    if (e->type() == QEvent::ShortcutOverride) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier) {
            e->accept(); // the key comes to the dialog, which closes
            return true;
        }
    }
    return QDialog::event(e);
}

// --- the dialog --------------------------------------------------------------------------------

TSalDialog::TSalDialog(QWidget* parent, salen::TSal& sal, std::function<void(int)> smidUd, std::function<void()> gemCsv,
                       std::function<void(int)> tilTaster)
    : TSalensVindue(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , sal_(sal)
    , smidUd_(std::move(smidUd))
    , tilTaster_(std::move(tilTaster))
{
    setObjectName("salDialog");
    setWindowTitle("Salen");
    QVBoxLayout* lag = RammetDialog(this, parent, "salPanel", kBredde, kHoejde);
    // The table starts without rows; Fyld must run before the dialog is shown.
    tabel_ = new QTableWidget(0, 4, this);
    tabel_->setObjectName("salTabel");
    tabel_->setHorizontalHeaderLabels({"Plads", "Navn", "Point", "Rolle"});
    tabel_->verticalHeader()->hide();
    tabel_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabel_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabel_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabel_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    lag->addWidget(tabel_);
    auto* knapper = new QHBoxLayout;
    auto* smid = new QPushButton("Smid ud", this);
    smid->setObjectName("smidUdKnap");
    auto* tilTasterKnap = new QPushButton("Til værtens taster", this);
    tilTasterKnap->setObjectName("tilTasterKnap");
    tilTasterKnap->setToolTip("Deltagerens rolle går tilbage til værtens taster");
    auto* gem = new QPushButton("Gem som regneark...", this);
    gem->setObjectName("gemCsvKnap");
    auto* luk = new QPushButton("Luk", this);
    // Enter closes the dialog unless another button has the focus, so it does not throw a guest
    // out by default.
    luk->setDefault(true);
    knapper->addWidget(smid);
    knapper->addWidget(tilTasterKnap);
    knapper->addWidget(gem);
    knapper->addStretch();
    knapper->addWidget(luk);
    lag->addLayout(knapper);
    connect(smid, &QPushButton::clicked, this, platform::Guarded([this] { SmidUdClick(); }));
    connect(tilTasterKnap, &QPushButton::clicked, this, platform::Guarded([this] { TilTasterClick(); }));
    // gemCsv is not kept as a member like the other two callbacks: it is moved into this handler
    // and lives as long as the connection.
    connect(gem, &QPushButton::clicked, this, platform::Guarded([gemCsv = std::move(gemCsv)] { gemCsv(); }));
    connect(luk, &QPushButton::clicked, this, &QDialog::accept);
}

// Rebuilds the table from the room's present standing. It can be called again at any time: setItem
// deletes the item that was in the cell, and setRowCount drops rows that are no longer needed.
void TSalDialog::Fyld()
{
    const auto stilling = sal_.Stilling();
    tabel_->setRowCount(int(stilling.size()));
    for (int r = 0; r < int(stilling.size()); ++r) {
        const salen::TPlacering& p = stilling[std::size_t(r)];
        auto* plads = new QTableWidgetItem(QString::number(p.plads));
        // The guest's id rides along unseen in the first cell. Valgt reads it back from there, so
        // guests with the same name or the same place are still told apart.
        plads->setData(Qt::UserRole, p.id);
        tabel_->setItem(r, 0, plads);
        // A name is shown as plain text in a cell, never read as markup.
        tabel_->setItem(r, 1, new QTableWidgetItem(p.navn));
        tabel_->setItem(r, 2, new QTableWidgetItem(QString::number(p.point)));
        // A guest who can no longer be looked up is shown as one without a role, with an empty
        // last cell.
        const salen::TGaest* g = sal_.Gaest(p.id);
        const salen::TRolle rolle = g ? g->rolle : salen::TRolle::Gaest;
        tabel_->setItem(r, 3, new QTableWidgetItem(rolle == salen::TRolle::Deltager1   ? QStringLiteral("Deltager 1")
                                                   : rolle == salen::TRolle::Deltager2 ? QStringLiteral("Deltager 2")
                                                                                       : QString()));
    }
}

// Gives the id of the guest in the current row, or -1 when no row is current, as in an empty
// table. The click handlers do nothing on a negative id.
int TSalDialog::Valgt() const
{
    const int r = tabel_->currentRow();
    if (r < 0 || !tabel_->item(r, 0))
        return -1;
    return tabel_->item(r, 0)->data(Qt::UserRole).toInt();
}

void TSalDialog::TilTasterClick()
{
    const int id = Valgt();
    if (id < 0)
        return;
    // The callback sets the guest's role in the model; the refill after it shows the role column
    // as it then is.
    tilTaster_(id);
    Fyld();
}

void TSalDialog::SmidUdClick()
{
    const int id = Valgt();
    if (id < 0)
        return;
    smidUd_(id);
    Fyld();
}

// --- the host's phone ---------------------------------------------------------------------------

TVaertDialog::TVaertDialog(QWidget* parent)
    : TSalensVindue(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("vaertDialog");
    setWindowTitle("Værtens telefon");
    QVBoxLayout* lag = RammetDialog(this, parent, "vaertPanel", kBredde, kHoejde);
    auto* tekst = new QLabel("Scan koden med værtens telefon. Den har så kontrolpanelets taster.", this);
    tekst->setWordWrap(true);
    lag->addWidget(tekst);
    qr_ = new QLabel(this);
    qr_->setObjectName("vaertQr");
    qr_->setFixedSize(kQrPixel, kQrPixel);
    lag->addWidget(qr_, 0, Qt::AlignHCenter);
    status_ = new QLabel(this);
    status_->setObjectName("vaertStatus");
    status_->setWordWrap(true);
    lag->addWidget(status_);
    auto* luk = new QPushButton("Luk", this);
    luk->setDefault(true);
    lag->addWidget(luk, 0, Qt::AlignRight);
    connect(luk, &QPushButton::clicked, this, &QDialog::accept);
}

// Draws the code into a white square the size of the label. A code with side 0 leaves the square
// white, and the status text is set all the same.
void TVaertDialog::Vis(const salen::TQrKode& kode, bool forbundet)
{
    QImage billede(kQrPixel, kQrPixel, QImage::Format_RGB32);
    billede.fill(Qt::white);
    if (kode.side > 0) {
        // A QR code needs an empty margin of four modules on each side to be read, so the margin
        // counts in the width that must fit.
        constexpr int kStille = 4;
        const int alle = kode.side + 2 * kStille;
        // Each module is a whole number of pixels, which keeps its edges sharp, and what is left
        // over is split evenly. If the label were 300 pixels and the code 25 modules, alle would
        // be 33, modul 9 and start (300 - 297) / 2 + 36 = 37.
        const int modul = std::max(1, kQrPixel / alle);
        const int start = (kQrPixel - modul * alle) / 2 + kStille * modul;
        QPainter p(&billede);
        for (int y = 0; y < kode.side; ++y)
            for (int x = 0; x < kode.side; ++x)
                if (kode.moduler[std::size_t(y * kode.side + x)])
                    p.fillRect(start + x * modul, start + y * modul, modul, modul, Qt::black);
    }
    qr_->setPixmap(QPixmap::fromImage(billede));
    status_->setText(forbundet ? QStringLiteral("Værtens telefon er forbundet. En ny telefon, der scanner koden, overtager den.")
                               : QStringLiteral("Linket virker for én telefon ad gangen."));
}

// --- the room ----------------------------------------------------------------------------------

TSalen::TSalen(QMainWindow* panel, game::Tquizform& braet, QString optDir, TKald kald)
    : QObject(nullptr), panel_(panel), braetForm_(braet), optDir_(std::move(optDir)), kald_(std::move(kald)),
      braetVisning_(braet, *this)
{
    aSalen = platform::NyKommando(panel, {"aSalen", "Salen spiller med",
        "Gæsterne i salen dømmer hvert svar fra deres telefoner: Ctrl+T", -1, QKeySequence("Ctrl+T"), "Egenskaber"}, nullptr);
    aSalen->setCheckable(true);
    // The check mark has already changed when this runs, so it tells what the host wants. Opening
    // can fail, for instance on a busy port, and the mark is therefore set afterwards from whether
    // the room is open.
    aSalen->OnExecute = [this] {
        if (aSalen->isChecked())
            Aabn();
        else
            Luk();
        aSalen->setChecked(Aaben());
    };
    FoelgRegel(aSalen, kald_.tilstand, [this](TAction& a) { a.setChecked(Aaben()); });
    aSalenDialog = platform::NyKommando(panel, {"aSalenDialog", "Salen...",
        "Gæsterne i salen og deres point", -1, {}, "Egenskaber"}, nullptr);
    aSalenDialog->OnExecute = [this] { aSalenDialogExecute(); };
    FoelgRegel(aSalenDialog, kald_.tilstand);
    aVaertTelefon = platform::NyKommando(panel, {"aVaertTelefon", "Værtens telefon...",
        "Værtens telefon får kontrolpanelets taster: Ctrl+Alt+T", -1, QKeySequence("Ctrl+Alt+T"), "Egenskaber"}, nullptr);
    // The dialog is shown without being modal, so the control panel stays in use while the phone
    // is connected. The code is drawn anew at each opening, for an open room only.
    aVaertTelefon->OnExecute = [this] {
        SkabDialoger();
        if (Aaben())
            vaertDialog_->Vis(server_->LavQr(VaertUrl()), server_->VaertForbundet());
        vaertDialog_->show();
        vaertDialog_->raise();
    };
    FoelgRegel(aVaertTelefon, kald_.tilstand);
    status_ = new QLabel(panel);
    status_->setObjectName("salStatus");
    panel->statusBar()->addPermanentWidget(status_);
    status_->hide();

    optaelling_.setSingleShot(true);
    optaelling_.setInterval(kOptaellingMs);
    connect(&optaelling_, &QTimer::timeout, this, [this] { OptaellingSlut(); });
    // With an interval of 0 the push waits until the event loop is reached again. Several changes
    // of the panel in one step thus become one push, made when the step is over.
    vaert_.setSingleShot(true);
    vaert_.setInterval(0);
    connect(&vaert_, &QTimer::timeout, this, platform::Guarded([this] {
        if (Aaben())
            server_->SkubVaert();
    }));
    // A change is saved a second later together with those that follow it, so a burst of votes
    // does not write the file once for each vote.
    gem_.setSingleShot(true);
    gem_.setInterval(1000);
    connect(&gem_, &QTimer::timeout, this, platform::Guarded([this] { GemNu(); }));

    sal_.OnAendring = [this] { Aendret(); };
}

// Makes the server at the first call and hands out the same one afterwards. On failure it gives
// null with the reason in fejl, and server_ stays empty, so the next attempt tries again. The
// callbacks hold this; the destructor detaches OnTal before it closes the server.
salen::TSalServerFlade* TSalen::LavServer(QString* fejl)
{
    if (server_)
        return server_.get();
    server_ = salen::NySalServer(sal_, QCoreApplication::applicationDirPath(), fejl);
    if (!server_)
        return nullptr;
    server_->OnTal = [this] { OpdaterStatus(); };
    server_->Stand = [this] { return Stand(); };
    server_->OnTast = [this](salen::TRolle r, const QString& navn, salen::TTast t, int nr) { return Tast(r, navn, t, nr); };
    server_->PanelVist = [this] { return PanelJson(); };
    // An empty answer means no picture: no callback, no file name, a file above kMaksPortraet or
    // one that cannot be opened. The read is bounded as well, so a file that grows after the size
    // check is still cut at the limit.
    server_->Portraet = [this](int n) -> QByteArray {
        const QString fil = kald_.portraetFil ? kald_.portraetFil(n) : QString();
        if (fil.isEmpty())
            return {};
        QFile f(fil);
        if (f.size() > kMaksPortraet || !f.open(QIODevice::ReadOnly))
            return {};
        return f.read(kMaksPortraet);
    };
    return server_.get();
}

// Unchanged names end here, so the phones are not sent the same panel again.
void TSalen::SetPersoner(const std::array<QString, 9>& navne)
{
    if (sal_.Personer == navne)
        return;
    sal_.Personer = navne;
    if (Aaben())
        server_->Skub();
}

// The guests as id and name, sorted by name in the order of the host's language; the list is empty
// while the room is closed. The ids are those GivRoller takes.
std::vector<std::pair<int, QString>> TSalen::Gaester() const
{
    std::vector<std::pair<int, QString>> ud;
    if (!Aaben())
        return ud;
    for (const salen::TPlacering& p : sal_.Stilling())
        ud.emplace_back(p.id, p.navn);
    std::sort(ud.begin(), ud.end(), [](const auto& a, const auto& b) { return a.second.localeAwareCompare(b.second) < 0; });
    return ud;
}

// Gives the contestants' roles to the chosen phones; a negative id means that the contestant has
// no phone. The names are stored even when the room is closed, since RolleIPlads compares with
// them later.
void TSalen::GivRoller(int telefon1, int telefon2, const QString& navn1, const QString& navn2)
{
    rolleNavne_ = {navn1, navn2};
    if (!Aaben())
        return;
    // Both roles are taken back before any is given, so a phone that changes from contestant 1 to
    // 2, or is no longer chosen, does not keep its old role.
    for (salen::TRolle r : {salen::TRolle::Deltager1, salen::TRolle::Deltager2})
        if (const int id = sal_.Holder(r); id >= 0)
            sal_.GivRolle(id, salen::TRolle::Gaest);
    if (telefon1 >= 0)
        sal_.GivRolle(telefon1, salen::TRolle::Deltager1);
    // One phone chosen for both contestants becomes Deltager1 only.
    if (telefon2 >= 0 && telefon2 != telefon1)
        sal_.GivRolle(telefon2, salen::TRolle::Deltager2);
    sal_.Tur = RolleIPlads(kald_.tur ? kald_.tur() : 0);
    sal_.Saeder = {RolleIPlads(1), RolleIPlads(2)};
    server_->Skub();
}

// Finds the role of whoever sits in seat 1 or 2 by comparing names, because role and seat need not
// have the same number. With rolleNavne_ as "Anna" and "Bo" and "Bo" in seat 1, the answer for
// seat 1 is Deltager2. Any other seat, such as 0 for nobody's turn, gives Gaest.
salen::TRolle TSalen::RolleIPlads(int plads) const
{
    if ((plads != 1 && plads != 2) || !kald_.spiller)
        return salen::TRolle::Gaest;
    const QString navn = kald_.spiller(plads);
    std::array<QString, 2> navne = rolleNavne_;
    // A game picked up after a crash: the contestants' roles are known by their guests' names.
    for (int i = 0; i < 2; ++i)
        if (navne[std::size_t(i)].isEmpty())
            if (const salen::TGaest* g = sal_.Gaest(sal_.Holder(i == 0 ? salen::TRolle::Deltager1 : salen::TRolle::Deltager2)))
                navne[std::size_t(i)] = g->navn;
    // Two equal names, or two empty ones, cannot tell the contestants apart, so the seat's number
    // decides. Upper and lower case count as the same.
    const bool ens = navne[0].compare(navne[1], Qt::CaseInsensitive) == 0;
    if (ens)
        return plads == 1 ? salen::TRolle::Deltager1 : salen::TRolle::Deltager2;
    if (navn.compare(navne[0], Qt::CaseInsensitive) == 0)
        return salen::TRolle::Deltager1;
    if (navn.compare(navne[1], Qt::CaseInsensitive) == 0)
        return salen::TRolle::Deltager2;
    return salen::TRolle::Gaest;
}

// What the server asks for about the game. Without a phase callback it answers that no game is on.
// Persons are numbered 1 to 9 in taget as in mark, and any mark other than 0 counts as taken.
salen::TStand TSalen::Stand() const
{
    salen::TStand s;
    s.fase = kald_.fase ? kald_.fase() : game::TFase::IngenSpil;
    s.tur = RolleIPlads(kald_.tur ? kald_.tur() : 0);
    for (int n = 1; n <= 9; ++n)
        s.taget[std::size_t(n)] = sidst_.mark[std::size_t(n)] != 0;
    return s;
}

// Passes a phone's key to the game and tells the host who pressed what. The game decides: when
// tryk refuses, false goes back to the server and no message is given.
bool TSalen::Tast(salen::TRolle rolle, const QString& navn, salen::TTast tast, int nr)
{
    if (!kald_.tryk)
        return false;
    const QString hvem = rolle == salen::TRolle::Vaert ? QStringLiteral("Værtens telefon") : navn + QStringLiteral(" (telefon)");
    // The name is looked up before the key is passed on, so the message names the person as the
    // panel stood when the key was pressed. Person 1 is at index 0.
    const QString person = nr >= 1 && nr <= 9 ? sal_.Personer[std::size_t(nr - 1)] : QString();
    if (!kald_.tryk(tast, nr))
        return false;
    QString gjorde;
    switch (tast) {
    case salen::TTast::Person:
        gjorde = QStringLiteral("valgte ") + person;
        break;
    case salen::TTast::Enig:
        gjorde = QStringLiteral("trykkede Enig");
        break;
    case salen::TTast::Uenig:
        gjorde = QStringLiteral("trykkede Uenig");
        break;
    case salen::TTast::VisSvar:
        gjorde = QStringLiteral("trykkede Vis svar");
        break;
    case salen::TTast::Fortryd:
        gjorde = QStringLiteral("fortrød sidste svar");
        break;
    case salen::TTast::Lyd:
        gjorde = QStringLiteral("trykkede Lyd");
        break;
    case salen::TTast::Runde2:
        gjorde = QStringLiteral("startede runde 2");
        break;
    }
    if (kald_.info)
        kald_.info(hvem + u' ' + gjorde);
    return true;
}

QString TSalen::VaertUrl() const
{
    return Aaben() ? server_->VaertUrl() : QString();
}

// Builds the control panel for the host's phone from the last picture and the game's rules. The
// three arrays run in parallel: element 0 of personer, mark and aktiv all belong to person 1.
// Without a kanTrykke callback every key is sent as disabled.
QByteArray TSalen::PanelJson()
{
    using salen::TTast;
    QJsonObject o{{"spm", sidst_.panelSpm}, {"svar", sidst_.panelSvar}, {"rigtigt", sidst_.panelRigtigt},
                  {"info", sidst_.panelInfo}};
    QJsonArray personer, aktiv;
    for (int n = 1; n <= 9; ++n) {
        personer.append(sal_.Personer[std::size_t(n - 1)]);
        aktiv.append(kald_.kanTrykke && kald_.kanTrykke(TTast::Person, n));
    }
    QJsonArray mark;
    for (int n = 1; n <= 9; ++n)
        mark.append(sidst_.mark[std::size_t(n)]);
    o.insert("personer", personer);
    o.insert("mark", mark);
    o.insert("aktiv", aktiv);
    QJsonObject knapper;
    for (TTast t : {TTast::Enig, TTast::Uenig, TTast::VisSvar, TTast::Fortryd, TTast::Lyd, TTast::Runde2})
        knapper.insert(QLatin1String(salen::TastNavn(t)), kald_.kanTrykke && kald_.kanTrykke(t, 0));
    o.insert("knapper", knapper);
    // The sound's state is left out, not sent as off, when there is no callback to ask.
    if (kald_.lydTil)
        o.insert("lyd", kald_.lydTil());
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// A push that already waits will carry this change too, since PanelJson reads the state when it is
// asked.
void TSalen::PanelAendret()
{
    if (Aaben() && !vaert_.isActive())
        vaert_.start();
}

void TSalen::TilfoejMenu(QMenu* andet)
{
    andet->addSeparator();
    andet->addAction(aSalen);
    andet->addAction(aSalenDialog);
    andet->addAction(aVaertTelefon);
}

TSalen::~TSalen()
{
    // The callbacks are detached first, so that closing the server cannot call OpdaterStatus on a
    // room that is being taken down.
    sal_.OnAendring = nullptr;
    if (server_)
        server_->OnTal = nullptr;
    // A room that ends with the program in the ordinary way is removed from disk, so Genoptag does
    // not find it at the next start.
    if (Aaben()) {
        server_->Luk();
        salen::FjernSal(optDir_);
    }
}

// Opens a new room when t is null, or takes up the kept one that t points to. An open room is left
// as it is and counts as success. The host is told why when it fails.
bool TSalen::Aabn(const salen::TSalTilstand* t)
{
    if (Aaben())
        return true;
    QString fejl;
    if (!LavServer(&fejl)) {
        platform::info(QStringLiteral("Salen kan ikke åbnes: ") + fejl);
        return false;
    }
    if (t)
        sal_.Gendan(*t);
    else {
        // A new room starts from an empty state, so no guests or points from an earlier one
        // remain, and gets a fresh code from the system's random source.
        sal_.Gendan({});
        sal_.Kode = salen::TSal::NyKode([](int n) { return int(QRandomGenerator::system()->bounded(n)); });
    }
    // A kept room asks for its former port, so that phones can find it at the address they already
    // have. A port of 0 means none was kept, and the one read from optDir_ is used.
    const quint16 port = t && t->port ? t->port : salen::LaesPort(optDir_);
    if (!server_->Aabn(port)) {
        // The upper end is never shown below the port itself: a port above kSidstePort is named as
        // both ends.
        platform::info(QStringLiteral("Salen kan ikke åbnes: port %1 til %2 er optaget.").arg(port).arg(std::max<int>(port, salen::kSidstePort)));
        return false;
    }
    // What the board shows now, for the phones that join; a kept room waits for the kept game's
    // picture.
    if (!t)
        sal_.Vis(sidst_, kald_.svarRigtigt && kald_.svarRigtigt());
    // Saved at once, so the room is on disk before the first guest or vote changes it.
    GemNu();
    OpdaterTavle();
    OpdaterStatus();
    return true;
}

// Closes the room for good: the guests and their points are emptied and the kept file is removed.
// The server closes before sal_ is emptied, so a change reported by the emptying finds the room
// closed and starts no new save.
void TSalen::Luk()
{
    if (vaertDialog_) {
        vaertDialog_->hide();
        // The old code is wiped, as its link belongs to the room that is closing.
        vaertDialog_->Qr()->clear();
    }
    gem_.stop();
    optaelling_.stop();
    if (server_)
        server_->Luk();
    sal_.Gendan({});
    platform::RunGuarded([this] { salen::FjernSal(optDir_); });
    OpdaterTavle();
    OpdaterStatus();
}

void TSalen::Genoptag()
{
    // gendanner_ is set only when the room did open; the next picture in Vist is then shown as a
    // restored one and not as a new step.
    if (const auto t = salen::HentSal(optDir_))
        gendanner_ = Aabn(&*t);
}

void TSalen::Glem()
{
    // An open room still needs its file, so only one that was not taken up is forgotten.
    if (!Aaben())
        salen::FjernSal(optDir_);
}

// Takes each new picture of the game. It is kept even while the room is closed, because a room
// opened later starts from it.
void TSalen::Vist(const game::TVist& v)
{
    sidst_ = v;
    if (!Aaben()) {
        OpdaterTavle();
        return;
    }
    sal_.Tur = RolleIPlads(kald_.tur ? kald_.tur() : 0);
    sal_.Saeder = {RolleIPlads(1), RolleIPlads(2)};
    // Read before the picture reaches the model: a verdict is recognised below by the voting
    // having been open before and closed after.
    const bool varAaben = sal_.StemmerAabne();
    bool aendret = false;
    // The model may report several changes for one picture. They are gathered in a local flag, so
    // that the phones get one push at the end. The real callback must be back before the method
    // returns, as the temporary one refers to a local variable.
    auto foer = std::move(sal_.OnAendring);
    sal_.OnAendring = [&aendret] { aendret = true; };
    if (gendanner_)
        sal_.VisGendannet(v);
    else
        sal_.Vis(v, kald_.svarRigtigt && kald_.svarRigtigt());
    // Only the first picture after a room is taken up counts as restored.
    gendanner_ = false;
    sal_.OnAendring = std::move(foer);
    if (aendret) {
        server_->Skub();
        Aendret();
    }
    // The host's phone gets the control panel once the step is over and the panel has drawn it
    // (its keys enabled or not).
    if (!vaert_.isActive())
        vaert_.start();
    if (varAaben && !sal_.StemmerAabne() && sal_.HarSidsteDom()) {
        // A verdict: the room's tally for a few seconds, and the points kept at once (after the
        // flow's step, outside it).
        tavle_.optaelling = sal_.AntalGaester() > 0;
        // The tally stays until OptaellingSlut runs, or until voting opens again, which ends it
        // early in the branch below.
        optaelling_.start();
        // The save queued just below takes the place of the delayed one that Aendret may have
        // started.
        gem_.stop();
        QTimer::singleShot(0, this, platform::Guarded([this] { GemNu(); }));
    } else if (sal_.StemmerAabne()) {
        tavle_.optaelling = false;
        optaelling_.stop();
    }
    OpdaterTavle();
}

void TSalen::OptaellingSlut()
{
    optaelling_.stop();
    tavle_.optaelling = false;
    OpdaterTavle();
}

// A running timer is not started over; otherwise steady voting could put the save off again and
// again.
void TSalen::Aendret()
{
    if (Aaben() && !gem_.isActive())
        gem_.start();
    OpdaterStatus();
}

void TSalen::GemNu()
{
    // Stopping the timer spares a second save of the same state. The check for an open room
    // matters as well: a save queued by Vist may run after Luk, and must not bring the removed
    // file back.
    gem_.stop();
    if (Aaben())
        salen::GemSal(optDir_, sal_.Tilstand());
}

// Builds the board's part from scratch each time, so nothing old lingers; only the tally flag is
// carried over from tavle_. For a closed room everything but aaben = false stays at its defaults.
void TSalen::OpdaterTavle()
{
    game::TSalTavle t;
    t.aaben = Aaben();
    if (t.aaben) {
        t.adresse = server_->Url();
        t.note = server_->Lokal() ? kSammeWifi : kIntetNet;
        const salen::TQrKode qr = server_->LavQr(t.adresse);
        t.qrSide = qr.side;
        t.qr = qr.moduler;
        // The large display is for the time outside a game. A winner still counts as in the game,
        // even when quizOn no longer says so.
        const bool iSpil = (kald_.quizOn && kald_.quizOn()) || sidst_.vinder != 0;
        t.stor = !iSpil;
        t.spmVist = sidst_.spmVist;
        t.optaelling = tavle_.optaelling;
        t.enige = sal_.SidsteEnige();
        t.uenige = sal_.SidsteUenige();
        // The leaders are shown only while the second round is awaited or once there is a winner,
        // and at most kTopAntal of them.
        if ((kald_.venterRunde2 && kald_.venterRunde2()) || sidst_.vinder != 0) {
            const auto s = sal_.Stilling();
            for (std::size_t i = 0; i < s.size() && i < std::size_t(salen::kTopAntal); ++i)
                t.top.emplace_back(s[i].navn, s[i].point);
        }
    }
    tavle_ = t;
    braetForm_.VisSal(tavle_);
}

QString TSalen::StatusTekst() const
{
    return QStringLiteral("Salen: %1 telefoner · %2 har stemt").arg(Aaben() ? server_->AntalTelefoner() : 0).arg(sal_.AntalStemmer());
}

// Besides the status line, refreshes whichever dialog is on the screen. Both pointers are null
// until SkabDialoger has run, and hidden dialogs are filled when they are opened.
void TSalen::OpdaterStatus()
{
    status_->setVisible(Aaben());
    if (Aaben())
        status_->setText(StatusTekst());
    if (dialog_ && dialog_->isVisible())
        dialog_->Fyld();
    if (vaertDialog_ && vaertDialog_->isVisible() && Aaben())
        vaertDialog_->Vis(server_->LavQr(VaertUrl()), server_->VaertForbundet());
}

// A failed write becomes a message to the host and false; the exception goes no further.
bool TSalen::GemStilling(const QString& fil)
{
    try {
        platform::WriteWholeFileAtomic(fil, salen::StillingCsv(sal_));
        return true;
    } catch (const std::exception& e) {
        platform::info(QStringLiteral("Stillingen kan ikke gemmes:\r") + platform::ExceptionText(e));
        return false;
    }
}

// Makes both dialogs at the first need, with the panel as owner. They are made together, so
// testing dialog_ is enough for both.
void TSalen::SkabDialoger()
{
    if (dialog_)
        return;
    vaertDialog_ = new TVaertDialog(panel_);
    dialog_ = new TSalDialog(panel_, sal_, [this](int id) {
                                 if (Aaben())
                                     server_->SmidUd(id);
                             },
                             [this] {
                                 QString start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
                                 if (!QFileInfo(start).isDir())
                                     start = QDir::homePath();
                                 QString fil = QFileDialog::getSaveFileName(dialog_, "Gem salens stilling",
                                     QDir(start).filePath("Salen.csv"), "Regneark (*.csv)");
                                 if (fil.isEmpty())
                                     return;
                                 // A name typed without an ending gets one: "Salen" becomes
                                 // "Salen.csv", while "salen.txt" is kept as typed.
                                 if (QFileInfo(fil).suffix().isEmpty())
                                     fil += ".csv";
                                 GemStilling(fil);
                             },
                             [this](int id) {
                                 // The guest stays in the room with the points and loses only the
                                 // contestant's role; the push lets the phones know.
                                 sal_.GivRolle(id, salen::TRolle::Gaest);
                                 if (Aaben())
                                     server_->Skub();
                             });
}

void TSalen::aSalenDialogExecute()
{
    SkabDialoger();
    // Filled before it is shown, since OpdaterStatus passes over a hidden dialog and its rows may
    // be out of date.
    dialog_->Fyld();
    platform::ShowModal(dialog_);
}

} // namespace app
