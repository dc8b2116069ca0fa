/*
 * Plays numbered cues by decoding their files into a mixer whose samples are written to a
 * QAudioSink. TLydafspiller holds the stream and the feeder built on it; it opens, closes and
 * starts through the feeder and asks the stream itself about its device. Indlaes must come first:
 * it sets enhed_, without which Start and Erstat do nothing. Sizes towards Qt are in bytes, while
 * the stream's own interface counts frames.
 */
#include "platform/lyd/lydafspiller.h"

#include "platform/core/files.h"

#include <QAudioSink>
#include <QTimer>

#include <algorithm>

namespace platform {

TQtLydStroem::~TQtLydStroem()
{
    Luk();
}

bool TQtLydStroem::Aabn()
{
    if (sink_)
        return true;
    // Kept even when opening fails below, so Indlaes can tell a device that would not open from no
    // device at all.
    enhed_ = QMediaDevices::defaultAudioOutput();
    if (enhed_.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(kMikserRate);
    format.setChannelCount(kMikserKanaler);
    format.setSampleFormat(QAudioFormat::Int16);
    sink_ = std::make_unique<QAudioSink>(enhed_, format);
    // bytesForDuration takes microseconds, hence the factor 1000.
    sink_->setBufferSize(format.bytesForDuration(TLydFoder::kBufferMs * 1000));
    ind_ = sink_->start();
    if (!ind_ || sink_->error() != QAudio::NoError) {
        Luk();
        return false;
    }
    // A device that goes away stops the stream with an error (a stream that runs dry only idles);
    // the next cue opens it again.
    connect(sink_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State s) {
        // Luk destroys the sink, which is still sending this signal, so it waits for the event
        // loop.
        if (s == QAudio::StoppedState && sink_ && sink_->error() != QAudio::NoError)
            QTimer::singleShot(0, this, [this] { Luk(); });
    });
    return true;
}

void TQtLydStroem::Luk()
{
    if (sink_) {
        // Before stop(), whose state change would otherwise reach the handler set in Aabn.
        sink_->disconnect(this);
        sink_->stop();
    }
    sink_.reset();
    // The device belongs to the sink and is gone with it.
    ind_ = nullptr;
}

std::int64_t TQtLydStroem::Plads() const
{
    return sink_ ? sink_->bytesFree() / (kMikserKanaler * 2) : 0;
}

std::int64_t TQtLydStroem::SpilletUs() const
{
    return sink_ ? sink_->processedUSecs() : 0;
}

std::int64_t TQtLydStroem::Skriv(const std::int16_t* samples, std::int64_t frames)
{
    if (!ind_)
        return 0;
    const qint64 n = ind_->write(reinterpret_cast<const char*>(samples), frames * kMikserKanaler * 2);
    // The sink may take fewer frames than offered; the caller gets the number taken, and 0 on an
    // error.
    return n > 0 ? n / (kMikserKanaler * 2) : 0;
}

TLydafspiller::TLydafspiller()
{
    connect(&enheder_, &QMediaDevices::audioOutputsChanged, this, [this] { EnhederAendret(); });
}

TLydafspiller::~TLydafspiller()
{
    // Closed while the stream, which the feeder refers to, still exists.
    foder_.Luk();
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
    // A failed file stores an empty cue, so the number does not keep its earlier sound.
    foder_.Mikser().SetLyd(nr, fejl.isEmpty() ? std::move(samples) : std::vector<std::int16_t>{});
    return fejl.isEmpty();
}

void TLydafspiller::Indlaes(const std::vector<QString>& filer)
{
    foder_.Luk();
    foder_.Mikser() = TLydMikser{};
    // Without a sound device there is nothing to play on: nothing is loaded or opened.
    enhed_ = foder_.Aabn() || !stroem_.Enhed().isNull();
    if (!enhed_)
        return;
    std::vector<int> afvist;
    for (std::size_t i = 0; i < filer.size(); ++i)
        if (!Laes(int(i), filer[i]))
            afvist.push_back(int(i));
    // Reported after the loop, so a replacement made by the handler is not overwritten by it.
    for (int nr : afvist)
        if (OnAfvist)
            OnAfvist(nr);
}

void TLydafspiller::Erstat(int nr, const QString& fil)
{
    if (enhed_ && !Laes(nr, fil) && OnAfvist)
        OnAfvist(nr);
}

void TLydafspiller::EnhederAendret()
{
    if (!stroem_.Aaben() || QMediaDevices::defaultAudioOutput() == stroem_.Enhed())
        return;
    // Aabn leaves an open stream as it is, so the old one must be closed before the new default
    // device is looked up.
    foder_.Luk();
    foder_.Aabn();
}

void TLydafspiller::Start(int nr)
{
    if (enhed_)
        foder_.Start(nr);
}

void TLydafspiller::StopAlle()
{
    foder_.Mikser().StopAlle();
}

void TLydafspiller::SetNiveau(double niveau)
{
    foder_.Mikser().SetNiveau(niveau);
}

} // namespace platform
