#include "toolkit/framed/BibPan.h"

#include "platform/core/cp1252.h"

#include "platform/core/errors.h"

#include <QDir>
#include <QHelpEvent>
#include <QToolTip>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <numeric>
#ifdef Q_OS_UNIX
#include <dirent.h>
#endif
#include <cmath>

namespace toolkit::framed {

TBibPan::TBibPan(QWidget* parent)
    : TKnapPan(parent)
{
    FLeverTimer = new QTimer(this);
    FLeverTimer->setInterval(5);
    connect(FLeverTimer, &QTimer::timeout, this, platform::Guarded([this] { LeverKlare(); }));
}

TBibPan::~TBibPan()
{
    StopLoading();
}

// --- settings -------------------------------------------------------------------------------

void TBibPan::Reload()
{
    if (!FCompoPainted)
        return;
    LoadListe();
    Invalidate();
}

void TBibPan::SetBibliotek(const QString& v)
{
    FBibliotek = v;
    Reload();
}

void TBibPan::SetFilType(TFilType v)
{
    if (v == FFilType)
        return;
    FFilType = v;
    Reload();
}

void TBibPan::SetCentrer(bool v)
{
    if (v == FCentrer)
        return;
    FCentrer = v;
    Reload();
}

void TBibPan::SetScale(bool v)
{
    if (v == FScale)
        return;
    FScale = v;
    Reload();
}

void TBibPan::SetFeltFarve(TColor v)
{
    if (v == FFeltFarve)
        return;
    FFeltFarve = v;
    Reload();
}

void TBibPan::SetIndreMargen(int v)
{
    FIndreMargen = v;
    Invalidate();
}

void TBibPan::SetRulleBar(bool v)
{
    if (v == RulleBar())
        return;
    if (!v) {
        delete FRulleBar;
        FRulleBar = nullptr;
        return;
    }
    FRulleBar = new QScrollBar(Qt::Vertical, this);
    FRulleBar->setObjectName("RulleBar");
    FRulleBar->setFocusPolicy(Qt::NoFocus);
    // The panel's pointer shape belongs to its fields.
    FRulleBar->setCursor(Qt::ArrowCursor);
    FRulleBar->hide();
    // The wheel over the bar pages as it does over the fields.
    FRulleBar->installEventFilter(this);
    connect(FRulleBar, &QScrollBar::valueChanged, this, [this](int v) {
        platform::RunGuarded([this, v] { NytStartNr(v, true); });
        // A page the panel did not take puts the bar back.
        StilRulleBar();
    });
    StilRulleBar();
}

// --- listing --------------------------------------------------------------------------------

QStringList TBibPan::Moenstre() const
{
    switch (FFilType) {
    case ftBmp: return {QStringLiteral("*.bmp")};
    case ftJpg: return {QStringLiteral("*.jpg")};
    case ftIco: return {QStringLiteral("*.ico")};
    case ftBegge: break;
    }
    // The board's portrait kinds in the order it looks for them (quiz/portraet.h), then icons.
    return {QStringLiteral("*.bmp"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png"),
            QStringLiteral("*.ico")};
}

namespace {

// The names of the files of a folder (of any attribute, not folders), in no particular order.
QStringList FileNames(const QString& folder)
{
    QStringList names;
#ifdef Q_OS_UNIX
    // The folder's own entries tell whether each is a file, so the common case needs no look-up
    // per file.
    if (DIR* d = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent* e = ::readdir(d)) {
            const QString name = QFile::decodeName(e->d_name);
            if (e->d_type == DT_REG) {
                names.append(name);
            } else if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
                if (name != QLatin1String(".") && name != QLatin1String("..") && QFileInfo(folder + '/' + name).isFile())
                    names.append(name);
            }
        }
        ::closedir(d);
    }
#else
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        names.append(it.fileName());
    }
#endif
    return names;
}

} // namespace

QStringList TBibPan::ListNames() const
{
    // The patterns match regardless of letter case, as the desktop's folder search does; each
    // is "*" and an extension, so a name matches when it ends in that extension. The folder is
    // read once for all patterns, and one listing serves both the count and the names, so the two
    // always agree.
    const QStringList moenstre = Moenstre();
    std::vector<QStringList> spande(std::size_t(moenstre.size()));
    for (const QString& name : FileNames(FBibliotek)) {
        for (qsizetype m = 0; m < moenstre.size(); ++m) {
            if (name.endsWith(QStringView(moenstre[m]).mid(1), Qt::CaseInsensitive)) {
                spande[std::size_t(m)].append(name);
                break;
            }
        }
    }
    QStringList out;
    out.reserve(std::accumulate(spande.begin(), spande.end(), qsizetype(0),
                                [](qsizetype n, const QStringList& l) { return n + l.size(); }));
    for (const QStringList& names : spande) {
        // By name without regard to letter case (each name folded once, not at every comparison);
        // names that differ only in case keep a fixed order.
        std::vector<std::pair<QString, qsizetype>> keys;
        keys.reserve(std::size_t(names.size()));
        for (qsizetype i = 0; i < names.size(); ++i)
            keys.emplace_back(names[i].toCaseFolded(), i);
        std::sort(keys.begin(), keys.end(), [&names](const auto& a, const auto& b) {
            return a.first != b.first ? a.first < b.first : names[a.second] < names[b.second];
        });
        for (const auto& k : keys)
            out.append(names[k.second]);
    }
    return out;
}

QStringList TBibPan::ListFiles() const
{
    QStringList files;
    const QDir dir(FBibliotek);
    for (const QString& name : ListNames())
        files.append(dir.filePath(name));
    return files;
}

// The name as the record keeps it: its first 32 characters in the single-byte code page.
static QString Kort(const QString& name)
{
    // Most names are short and plain: they stay as they are.
    if (name.size() <= 32 && std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return name;
    return platform::FromCp1252(platform::ToCp1252(name).left(32));
}

// --- loading --------------------------------------------------------------------------------

void TBibPan::Nulstil()
{
    FLeveret = 0;
    FAntal = 0;
    FAntalIalt = 0;
    FSlutNr = FStartNr - 1;
}

void TBibPan::LoadListe()
{
    StopLoading();
    if (FBibliotek.isEmpty()) {
        Nulstil();
        StilRulleBar();
        if (OnAntalIalt)
            OnAntalIalt(this, 0);
        return;
    }
    if (!BitmapFelt()) {
        Nulstil();
        StilRulleBar();
    } else {
        const QStringList names = ListNames();
        FAntalIalt = int(names.size());
        FAntal = std::min(FAntalIalt, Celler());
        if (!BitmapFelt()->BitmapListe() || FAntalIalt == 0) {
            Nulstil();
            StilRulleBar();
            if (OnAntalIalt)
                OnAntalIalt(this, 0);
            return;
        }
        // A folder with fewer pictures than before keeps the grid filled.
        FStartNr = std::clamp(FStartNr, 0, FAntalIalt - FAntal);
        FSlutNr = FStartNr + FAntal - 1;
        BitmapFelt()->BitmapListe()->Clear();
        // The bar shows the new folder before its pictures load, which a picture that cannot be
        // read ends.
        StilRulleBar();
        LoadFromBib(names);
    }
    if (OnAntalIalt)
        OnAntalIalt(this, FAntalIalt);
}

void TBibPan::LoadFromBib(const QStringList& names)
{
    // The pictures are made at the cell size of the current layout.
    if (!FCompoBeregnet)
        BeregnCompo();
    if (!FFBeregnet)
        BeregnFelter();

    Bil.assign(std::size_t(FAntalIalt), TBilRec{});
    std::vector<QString> paths;
    paths.reserve(std::size_t(FAntalIalt));
    const QString folder = FBibliotek + QLatin1Char('/');
    for (int k = 0; k < FAntalIalt && k < names.size(); ++k) {
        // The record keeps the name as a 32-character single-byte string; the file itself is
        // opened under its real name, so a long name or one with other characters still loads.
        const QString& name = names[k];
        Bil[std::size_t(k)].Filnavn = Kort(name);
        paths.push_back(folder + name);
    }

    TBibFit fit;
    fit.FB = FeltBredde();
    fit.FH = FeltHojde();
    if (RammeFelt()) {
        fit.FB -= 2 * RammeFelt()->Bredde();
        fit.FH -= 2 * RammeFelt()->Bredde();
    }
    TBitmapX* source = BitmapFelt();
    if (source->RealDim() || source->FeltDim()) {
        fit.PW = fit.FB - 1;
        fit.PH = fit.FH - 1;
    } else {
        fit.PW = source->Bredde();
        fit.PH = source->Hojde();
    }
    fit.PW = std::max(1, fit.PW);
    fit.PH = std::max(1, fit.PH);
    fit.RealDim = source->RealDim();
    fit.Scale = FScale;
    fit.Centrer = FCentrer;
    fit.IndreMargen = FIndreMargen;
    fit.Fill = platform::ToQColor(FFeltFarve).rgb(); // system colours resolve on this thread only

    platform::TImageList* list = source->BitmapListe();
    list->SetSize(fit.PW, fit.PH);

    FListe = list;
    FLeveret = 0;
    if (OnProgress)
        OnProgress(this, 0);
    // The fields on screen first, without the rest competing for the processor; the rest follow
    // once the page is shown, as the event loop runs.
    const int side = std::min(FAntalIalt, FStartNr + Celler());
    FLaeser = std::make_unique<TBibLaeser>(std::move(paths), fit, LoadOptions, side);
    Lever(side - 1);
    if (FLaeser)
        FLeverTimer->start();
}

void TBibPan::StopLoading()
{
    FLeverTimer->stop();
    FLaeser.reset();
}

void TBibPan::Lever(int til)
{
    til = std::min(til, FAntalIalt - 1);
    while (FLaeser && FLeveret <= til) {
        const int k = FLeveret;
        TBibBillede b;
        try {
            b = FLaeser->Tag(k);
        } catch (...) {
            // The pictures before it stay; later fields show no picture.
            StopLoading();
            throw;
        }
        Bil[std::size_t(k)].Bredde = b.Bredde;
        Bil[std::size_t(k)].Hojde = b.Hojde;
        FListe->Add(b.P);
        ++FLeveret;
        if (FLeveret == FAntalIalt)
            StopLoading();
        if (OnProgress)
            OnProgress(this, std::uint8_t(std::nearbyint(FLeveret * 100.0 / FAntalIalt)));
    }
}

void TBibPan::LoadFaerdig()
{
    Lever(FAntalIalt - 1);
}

void TBibPan::LeverSynlige()
{
    if (FLaeser)
        platform::RunGuarded([this] { Lever(std::min(FAntalIalt, FStartNr + Celler()) - 1); });
}

void TBibPan::LeverKlare()
{
    if (FLaeser)
        FLaeser->SetGraense(FAntalIalt);
    QElapsedTimer tid;
    tid.start();
    const int foer = FLeveret;
    while (FLaeser && FLaeser->Klar(FLeveret) && tid.elapsed() < 8)
        Lever(FLeveret);
    // Pictures that landed on the fields on screen are shown.
    if (FLeveret > foer && foer < FStartNr + Celler() && FLeveret > FStartNr)
        Invalidate();
}

void TBibPan::Paint()
{
    LeverSynlige();
    TKnapPan::Paint();
}

void TBibPan::SetStartNr(int v)
{
    TKnapPan::SetStartNr(v);
    LeverSynlige();
}

// --- paging with the mouse ------------------------------------------------------------------

void TBibPan::NyeFelter()
{
    StilRulleBar();
    TKnapPan::NyeFelter();
}

// A notch of the wheel (120 eighths of a degree) pages once: away from the user back, towards
// the user on. Finer wheels page when their turns add up to a notch.
void TBibPan::wheelEvent(QWheelEvent* event)
{
    if (NoMouse() || FAntal <= 0 || FAntalIalt <= FAntal) {
        event->ignore();
        return;
    }
    event->accept();
    const int d = event->angleDelta().y();
    if ((d < 0 && FHjulRest > 0) || (d > 0 && FHjulRest < 0))
        FHjulRest = 0;
    FHjulRest += d;
    const int sider = FHjulRest / 120;
    FHjulRest -= sider * 120;
    if (sider != 0)
        platform::RunGuarded([this, sider] { NytStartNr(KnapSide(FStartNr, FAntal, FAntalIalt, -sider), true); });
}

bool TBibPan::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FRulleBar && event->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    return TKnapPan::eventFilter(watched, event);
}

bool TBibPan::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return TKnapPan::event(event);
    const auto* hjaelp = static_cast<QHelpEvent*>(event);
    const int felt = FeltVed(hjaelp->pos().x(), hjaelp->pos().y());
    const QString navn = felt >= 0 ? FilCaption(GetFilnavn(felt + StartNr(), false)) : QString();
    if (navn.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(hjaelp->globalPos(), navn, this);
    }
    return true;
}

void TBibPan::resizeEvent(QResizeEvent* event)
{
    TKnapPan::resizeEvent(event);
    StilRulleBar();
}

void TBibPan::StilRulleBar()
{
    if (!FRulleBar)
        return;
    // The bar stands in the margin between the fields and the outer frame's right side, centred
    // across it and as high as the field area.
    constexpr int kBredde = 16;
    const int W = width(), H = height();
    int margen = 0, top = 0, bund = H, hoejre = W;
    if (const TRammeGrundX* y = RammeYdre()) {
        const int b = y->Bredde();
        margen = y->AfstandH();
        top = b + y->AfstandO();
        bund = H - b - y->AfstandN();
        hoejre = W - b;
    }
    const int bredde = std::min(kBredde, margen - 2);
    const int maks = std::max(0, FAntalIalt - FAntal);
    {
        const QSignalBlocker stille(FRulleBar);
        FRulleBar->setRange(0, maks);
        FRulleBar->setPageStep(std::max(1, FAntal));
        FRulleBar->setSingleStep(NumLodret() ? FAntalLodret : FAntalVandret);
        FRulleBar->setValue(FStartNr);
    }
    FRulleBar->setGeometry(hoejre - margen + (margen - bredde) / 2, top, std::max(0, bredde), std::max(0, bund - top));
    FRulleBar->setVisible(FAntal > 0 && maks > 0 && bredde >= 8 && bund > top);
}

// --- queries --------------------------------------------------------------------------------

QString TBibPan::GetFilnavn(int FeltNr, bool MedSti) const
{
    if (FeltNr < 0 || FeltNr >= int(Bil.size()))
        return {};
    const QString& name = Bil[std::size_t(FeltNr)].Filnavn;
    return MedSti ? FBibliotek + QDir::separator() + name : name;
}

int TBibPan::GetBredde(int FeltNr) const
{
    if (FeltNr >= FLeveret && FeltNr < int(Bil.size()))
        const_cast<TBibPan*>(this)->Lever(FeltNr);
    return FeltNr >= 0 && FeltNr < int(Bil.size()) ? Bil[std::size_t(FeltNr)].Bredde : 0;
}

int TBibPan::GetHojde(int FeltNr) const
{
    if (FeltNr >= FLeveret && FeltNr < int(Bil.size()))
        const_cast<TBibPan*>(this)->Lever(FeltNr);
    return FeltNr >= 0 && FeltNr < int(Bil.size()) ? Bil[std::size_t(FeltNr)].Hojde : 0;
}

// --- new grid or folder ---------------------------------------------------------------------

void TBibPan::NyeFelterVL(int AVandret, int ALodret)
{
    FStartNr = 0;
    FOverNr = -1;
    FANr = -1;
    FAntalLodret = std::max(1, ALodret);
    FAntalVandret = std::max(1, AVandret);
    JusterAntal();
    if (!FCompoBeregnet)
        BeregnCompo();
    BeregnFelter();
    if (FCompoPainted) {
        LoadListe();
        Invalidate();
    }
    StilRulleBar();
}

void TBibPan::NytBibliotek(const QString& Bnavn)
{
    FBibliotek = Bnavn;
    FStartNr = 0;
    FOverNr = -1;
    FANr = -1;
    LoadListe();
    Invalidate();
}

void TBibPan::NewDirectory(int AntV, int AntL, const QString& Dir)
{
    // The folder is stored without loading: the new grid size loads it once.
    FBibliotek = Dir;
    NyeFelterVL(AntV, AntL);
}

} // namespace toolkit::framed
