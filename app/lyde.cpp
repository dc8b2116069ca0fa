/*
 * Turns the game's cue requests into files started on a sound output, spacing them with two
 * timers. Loading settles one file and one length per cue in filer_ and laengdeMs_, two lists that
 * stay in step and share the cue's number as index. Spil starts an event's first cue and leaves
 * the rest in koe_ for koeTimer_, while Tik runs on its own timer and counter. SetUdgang has to
 * come before anything can sound, since it loads the lists; until then requests return without
 * effect.
 */
#include "app/lyde.h"

#include "art/lyde.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/messages.h"
#include "platform/core/wav.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace app {

using game::TLyd;

namespace {

constexpr int kTikMs = 1000;
// Enough of a file to find its samples behind any chunks a sound editor puts first.
constexpr std::size_t kHovedBytes = 64 * 1024;

// This number indexes filer_ and laengdeMs_ and names the cue to the output, so game::kAlleLyde,
// which fills the lists, must follow the enum's values.
int Nr(TLyd lyd)
{
    return int(lyd);
}

QString Navn(TLyd lyd)
{
    return QLatin1String(game::LydNavn(lyd));
}

// Rounded up so that the next cue does not start before this one ends: 0.2504 s gives 251 ms.
int LaengdeMs(const platform::TWavHoved& h)
{
    return int(std::ceil(h.Sekunder() * 1000));
}

} // namespace

TLyde::TLyde(QString lydDir, QString indstillinger)
    : lydDir_(std::move(lydDir))
    , indstillingsFil_(std::move(indstillinger))
    , opt_(quiz::hentLyd(indstillingsFil_))
{
    // Single shot because cues differ in length: NaesteLyd starts it again with the length of the
    // cue it has just begun.
    koeTimer_.setSingleShot(true);
    koeTimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&koeTimer_, &QTimer::timeout, [this] { NaesteLyd(); });
    tikTimer_.setInterval(kTikMs);
    tikTimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tikTimer_, &QTimer::timeout, [this] { NaesteTik(); });
}

TLyde::~TLyde() = default;

void TLyde::SetUdgang(std::unique_ptr<platform::TLydUdgang> udgang)
{
    Stands();
    udgang_ = std::move(udgang);
    if (!udgang_)
        return;
    // Set before Indlaes, so a refusal during loading already has its handler.
    udgang_->OnAfvist = [this](int nr) { Afvist(nr); };
    udgang_->SetNiveau(quiz::Lydniveau(opt_.Styrke));
    Indlaes();
}

// On failure laengdeMs is left untouched, so callers set it to 0 first.
QString TLyde::EgenFil(TLyd lyd, int& laengdeMs)
{
    if (!egne_)
        egne_.emplace();
    const QString fil = egne_->path() + QLatin1Char('/') + Navn(lyd) + QStringLiteral(".wav");
    QByteArray wav;
    if (QFileInfo::exists(fil)) {
        wav = platform::ReadFileStart(fil, kHovedBytes);
    } else {
        wav = art::LavLyd(Navn(lyd));
        QFile f(fil);
        // Without a temporary folder the cue is silent; the game goes on.
        if (!egne_->isValid() || !f.open(QIODevice::WriteOnly) || f.write(wav) != wav.size())
            return {};
    }
    platform::TWavHoved h;
    // The size comes from the file itself, as wav may hold only its first 64 KB.
    platform::LaesWavHoved(wav, h, QFileInfo(fil).size());
    laengdeMs = LaengdeMs(h);
    return fil;
}

void TLyde::Indlaes()
{
    filer_.clear();
    laengdeMs_.clear();
    QStringList afvist;
    for (TLyd lyd : game::kAlleLyde) {
        const QString fil = lydDir_ + QLatin1Char('/') + Navn(lyd) + QStringLiteral(".wav");
        platform::TWavHoved h;
        QString fejl;
        // A missing file is the normal case and is not reported; only one that exists but fails
        // is.
        if (platform::FileExists(fil)) {
            try {
                fejl = platform::LaesWavHoved(platform::ReadFileStart(fil, kHovedBytes), h, QFileInfo(fil).size());
            } catch (const std::exception& e) {
                fejl = platform::ExceptionText(e);
            }
            if (fejl.isEmpty()) {
                filer_.push_back(fil);
                laengdeMs_.push_back(LaengdeMs(h));
                continue;
            }
            if (navngivet_.insert(fil).second)
                afvist << QFileInfo(fil).fileName() + QStringLiteral(": ") + fejl;
        }
        // The program's own cue: no file of the host's, or one that cannot be played.
        int laengde = 0;
        filer_.push_back(EgenFil(lyd, laengde));
        laengdeMs_.push_back(laengde);
    }
    udgang_->Indlaes(filer_);
    if (!afvist.isEmpty())
        platform::info(QStringLiteral("Disse lyde i mappen \"%1\" kan ikke afspilles, så Nifelt bruger sine egne:\r")
                           .arg(lydDir_)
                       + afvist.join(QLatin1Char('\r')));
}

// The sound system refused a file that looked right: the host's file is named once and the
// program's own cue takes its place.
void TLyde::Afvist(int nr)
{
    if (nr < 0 || std::size_t(nr) >= filer_.size())
        return;
    int laengde = 0;
    const QString egen = EgenFil(TLyd(nr), laengde);
    // When the refused file is already the program's own, there is nothing left to put in its
    // place.
    if (filer_[std::size_t(nr)] == egen || egen.isEmpty())
        return;
    const QString fil = filer_[std::size_t(nr)];
    filer_[std::size_t(nr)] = egen;
    laengdeMs_[std::size_t(nr)] = laengde;
    udgang_->Erstat(nr, egen);
    if (navngivet_.insert(fil).second)
        platform::info(QStringLiteral("Lyden \"%1\" kan ikke afspilles, så Nifelt bruger sin egen.").arg(fil));
}

void TLyde::StartLyd(TLyd lyd)
{
    if (udgang_ && opt_.Til)
        udgang_->Start(Nr(lyd));
}

// A new event drops the cues still waiting from the last one and ends the ticking. With cues of
// 400, 250 and 300 ms, the second starts at 400 ms and the third at 650 ms.
void TLyde::Spil(const std::vector<TLyd>& lyde)
{
    Stands();
    if (!udgang_ || !opt_.Til || lyde.empty())
        return;
    koe_.assign(lyde.begin() + 1, lyde.end());
    StartLyd(lyde.front());
    if (!koe_.empty())
        koeTimer_.start(laengdeMs_.at(std::size_t(Nr(lyde.front()))));
}

void TLyde::NaesteLyd()
{
    if (koe_.empty()) {
        koeTimer_.stop();
        return;
    }
    const TLyd lyd = koe_.front();
    koe_.pop_front();
    StartLyd(lyd);
    if (!koe_.empty())
        koeTimer_.start(laengdeMs_.at(std::size_t(Nr(lyd))));
}

// The first tick sounds at once, so 5 seconds leave 4 for the timer; below 1 this only ends the
// ticking. The cue queue is left alone.
void TLyde::Tik(int sekunder)
{
    tikTimer_.stop();
    tikTilbage_ = 0;
    if (!udgang_ || !opt_.Til || sekunder < 1)
        return;
    StartLyd(TLyd::Tik);
    tikTilbage_ = sekunder - 1;
    if (tikTilbage_ > 0)
        tikTimer_.start();
}

void TLyde::NaesteTik()
{
    if (tikTilbage_ > 0) {
        --tikTilbage_;
        StartLyd(TLyd::Tik);
    }
    // Checked after the countdown, so the timer stops together with the last tick instead of
    // firing once more.
    if (tikTilbage_ <= 0)
        tikTimer_.stop();
}

// Cancels only what is still to come; a cue already started is cut off by StopAlle in SetTil.
void TLyde::Stands()
{
    koe_.clear();
    koeTimer_.stop();
    tikTimer_.stop();
    tikTilbage_ = 0;
}

void TLyde::SetTil(bool til)
{
    if (!til) {
        Stands();
        if (udgang_)
            udgang_->StopAlle();
    }
    opt_.Til = til;
    Gem();
}

void TLyde::SetStyrke(quiz::TLydstyrke styrke)
{
    // Kept even without an output; SetUdgang applies it to the next one.
    opt_.Styrke = styrke;
    if (udgang_)
        udgang_->SetNiveau(quiz::Lydniveau(styrke));
    Gem();
}

// A settings file that cannot be written is told once, until a write succeeds again; the choice
// holds while the program runs.
void TLyde::Gem()
{
    try {
        quiz::gemLyd(indstillingsFil_, opt_);
        gemFejlVist_ = false;
    } catch (const std::exception& e) {
        if (gemFejlVist_)
            return;
        gemFejlVist_ = true;
        platform::info(QStringLiteral("Lydindstillingerne kunne ikke gemmes:\r") + platform::ExceptionText(e));
    }
}

} // namespace app
