/*
 * Plays numbered cues by mixing them into one stream that a timer keeps topped up. Loading puts
 * the decoded files into the mixer and reports the numbers that failed. Starting a cue marks it in
 * the mixer, opens the stream if needed and feeds it at once; after that, timer ticks mix just
 * enough to stay a fixed time ahead of the device, and close the stream after a long silence. The
 * sink, its write pointer and the timer are set up and torn down together.
 */
#include "platform/lyd/lydafspiller.h"

#include "platform/core/files.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>

namespace platform {

TLydafspiller::TLydafspiller()
{
    fodring_.setInterval(kFodringMs);
    fodring_.setTimerType(Qt::PreciseTimer);
    connect(&fodring_, &QTimer::timeout, this, [this] { Fodr(); });
}

TLydafspiller::~TLydafspiller()
{
    Luk();
}

bool TLydafspiller::Laes(int nr, const QString& fil)
{
    std::vector<std::int16_t> samples;
    QString fejl;
    try {
        fejl = TilMikser(ReadWholeFile(fil), samples);
    } catch (const std::exception&) {
        fejl = QStringLiteral("filen kan ikke læses");
    }
    // A failed load stores an empty sound, so the number does not keep the sound it held before.
    mikser_.SetLyd(nr, fejl.isEmpty() ? std::move(samples) : std::vector<std::int16_t>{});
    return fejl.isEmpty();
}

void TLydafspiller::Indlaes(const std::vector<QString>& filer)
{
    Luk();
    mikser_ = TLydMikser{};
    // Without a sound device there is nothing to play on: nothing is loaded or opened.
    enhed_ = !QMediaDevices::defaultAudioOutput().isNull();
    if (!enhed_)
        return;
    std::vector<int> afvist;
    for (std::size_t i = 0; i < filer.size(); ++i)
        if (!Laes(int(i), filer[i]))
            afvist.push_back(int(i));
    // Reported only once every file has been tried, so a handler meets a fully loaded mixer.
    for (int nr : afvist)
        if (OnAfvist)
            OnAfvist(nr);
}

void TLydafspiller::Erstat(int nr, const QString& fil)
{
    if (enhed_ && !Laes(nr, fil) && OnAfvist)
        OnAfvist(nr);
}

bool TLydafspiller::Aabn()
{
    if (sink_)
        return true;
    const QAudioDevice enhed = QMediaDevices::defaultAudioOutput();
    if (enhed.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(kMikserRate);
    format.setChannelCount(kMikserKanaler);
    format.setSampleFormat(QAudioFormat::Int16);
    sink_ = std::make_unique<QAudioSink>(enhed, format);
    sink_->setBufferSize(format.bytesForDuration(kBufferMs * 1000));
    ind_ = sink_->start();
    if (!ind_ || sink_->error() != QAudio::NoError) {
        Luk();
        return false;
    }
    // A device that goes away closes the stream; the next cue opens it again.
    connect(sink_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State s) {
        // Closing destroys the sink, which is still emitting this signal, so it waits for the
        // event loop.
        if (s == QAudio::StoppedState && sink_ && sink_->error() != QAudio::NoError)
            QTimer::singleShot(0, this, [this] { Luk(); });
    });
    stilleMs_ = 0;
    skrevet_ = 0;
    fodring_.start();
    return true;
}

void TLydafspiller::Luk()
{
    fodring_.stop();
    if (sink_) {
        // Disconnected before stop(), so the state change that stopping causes does not come back
        // to the handler.
        sink_->disconnect(this);
        sink_->stop();
    }
    sink_.reset();
    // The device belongs to the sink and is gone with it.
    ind_ = nullptr;
}

void TLydafspiller::Fodr()
{
    if (!sink_ || !ind_)
        return;
    // Never more than kBufferMs ahead of what the device has played, however much room the sound
    // server offers: it may grow its buffer when the machine is busy, and every cue would then
    // sound that much later.
    const qint64 foran = skrevet_ * 1000000 / kMikserRate - sink_->processedUSecs();
    // With 15 ms unplayed there is room for 25 ms, which at a rate of 48000 would be 1200 frames.
    // Zero or less means that nothing is mixed this time.
    const qint64 plads = (qint64(kBufferMs) * 1000 - foran) * kMikserRate / 1000000;
    const qint64 frames = std::min<qint64>(sink_->bytesFree() / (kMikserKanaler * 2), plads);
    if (frames > 0) {
        std::vector<std::int16_t> ud(std::size_t(frames * kMikserKanaler));
        // Asked before mixing, because a short cue may end within this very block.
        const bool stille = mikser_.Stille();
        mikser_.Bland(ud.data(), frames);
        const qint64 skrevet = ind_->write(reinterpret_cast<const char*>(ud.data()), qint64(ud.size() * 2));
        if (skrevet > 0) {
            skrevet_ += skrevet / (kMikserKanaler * 2);
            if (!stille)
                venter_ = false;
        }
    }
    if (mikser_.Stille()) {
        // Silence is still fed meanwhile; 600 silent ticks of 5 ms reach the limit of 3000.
        stilleMs_ += kFodringMs;
        if (stilleMs_ >= kLukEfterMs)
            Luk();
    } else {
        stilleMs_ = 0;
    }
}

void TLydafspiller::Start(int nr)
{
    if (!enhed_)
        return;
    mikser_.Start(nr);
    // Set before feeding, so that the Fodr call below can already clear it.
    venter_ = true;
    if (Aabn())
        Fodr();
}

void TLydafspiller::StopAlle()
{
    mikser_.StopAlle();
}

void TLydafspiller::SetNiveau(double niveau)
{
    mikser_.SetNiveau(niveau);
}

} // namespace platform
