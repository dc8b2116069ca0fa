#pragma once
// The program's sound output on Qt Multimedia: the cues are decoded once when they are given, and
// the mixer's stream goes to one QAudioSink that the program feeds itself (push mode, see
// platform/core/lydfoder.h); a started cue's first samples are handed to the sound system within
// the call that starts it. The stream opens when the cues are loaded and stays open until the
// output goes, so a cue after a long silence sounds as soon as one in a busy game. Without a
// sound device (sound off, no sound server, a remote session) nothing is opened, nothing is
// reported, and nothing waits.
//
// Qt's QSoundEffect is not used: in Qt 6.4 on PulseAudio an effect sounds the first time only,
// and a sink that pulls its samples itself stalls after its first read.

#include "platform/core/lydfoder.h"
#include "platform/core/lydudgang.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QObject>

#include <memory>

class QAudioSink;
class QIODevice;

namespace platform {

// The stream on a QAudioSink: the device is looked up once, when the stream opens.
class TQtLydStroem : public QObject, public TLydStroem {
public:
    bool Aabn() override;
    void Luk() override;
    bool Aaben() const override { return sink_ != nullptr; }
    std::int64_t Plads() const override;
    std::int64_t SpilletUs() const override;
    std::int64_t Skriv(const std::int16_t* samples, std::int64_t frames) override;
    // The device the open stream plays on.
    const QAudioDevice& Enhed() const { return enhed_; }

    ~TQtLydStroem() override;

private:
    QAudioDevice enhed_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* ind_ = nullptr; // where the samples go
};

class TLydafspiller : public QObject, public TLydUdgang {
public:
    TLydafspiller();
    ~TLydafspiller() override;

    void Indlaes(const std::vector<QString>& filer) override;
    void Erstat(int nr, const QString& fil) override;
    void Start(int nr) override;
    void StopAlle() override;
    void SetNiveau(double niveau) override;

    // True once the samples of the last cue started are with the sound system (benchmarks).
    bool Modtaget() const { return foder_.Modtaget(); }
    // The stream to the sound device is open.
    bool Aaben() const { return stroem_.Aaben(); }
    // Samples are being handed to the stream (something sounds).
    bool Foder() const { return foder_.Foder(); }

    static constexpr int kBufferMs = TLydFoder::kBufferMs;

private:
    // Loads cue nr; false (and nothing loaded) when the file cannot be played.
    bool Laes(int nr, const QString& fil);
    // Another default device: the stream moves to it.
    void EnhederAendret();

    TQtLydStroem stroem_;
    TLydFoder foder_{stroem_};
    QMediaDevices enheder_;
    bool enhed_ = false; // a sound device was there when the cues were loaded
};

} // namespace platform
