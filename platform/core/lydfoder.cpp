#include "platform/core/lydfoder.h"

#include <algorithm>
#include <vector>

namespace platform {

TLydFoder::TLydFoder(TLydStroem& stroem)
    : stroem_(stroem)
{
    fodring_.setInterval(kFodringMs);
    fodring_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&fodring_, &QTimer::timeout, [this] { Fodr(); });
}

bool TLydFoder::Aabn()
{
    if (stroem_.Aaben())
        return true;
    if (!stroem_.Aabn())
        return false;
    // Connected, the stream holds the sound server at its latency; the server comes down from
    // its idle one within its long block (two seconds on a null sink), which the program's
    // start-up covers.
    skrevet_ = 0;
    return true;
}

void TLydFoder::Luk()
{
    fodring_.stop();
    stroem_.Luk();
    skrevet_ = 0;
}

void TLydFoder::Fodr()
{
    if (!stroem_.Aaben()) {
        fodring_.stop();
        return;
    }
    // Never more than kBufferMs ahead of what the device has played, however much room the sound
    // server offers: it may grow its buffer when the machine is busy, and every cue would then
    // sound that much later. A stream that ran dry has played all it was given.
    const std::int64_t foran = std::max<std::int64_t>(0, skrevet_ * 1000000 / kMikserRate - stroem_.SpilletUs());
    const std::int64_t plads = (std::int64_t(kBufferMs) * 1000 - foran) * kMikserRate / 1000000;
    const std::int64_t frames = std::min(stroem_.Plads(), plads);
    if (frames > 0) {
        std::vector<std::int16_t> ud(std::size_t(frames * kMikserKanaler));
        const bool stille = mikser_.Stille();
        mikser_.Bland(ud.data(), frames);
        const std::int64_t skrevet = stroem_.Skriv(ud.data(), frames);
        if (skrevet > 0) {
            skrevet_ += skrevet;
            if (!stille)
                venter_ = false;
        }
    }
    if (mikser_.Stille() && !venter_)
        fodring_.stop();
    else if (!fodring_.isActive())
        fodring_.start();
}

void TLydFoder::Start(int nr)
{
    mikser_.Start(nr);
    if (mikser_.Stille())
        return; // no samples for this cue
    venter_ = true;
    if (Aabn())
        Fodr();
}

} // namespace platform
