#pragma once
// The program's sound output on Qt Multimedia: the cues are decoded once when they are given, and
// the mixer's stream goes to one QAudioSink that the program feeds itself (push mode) every few
// milliseconds while anything sounds; a started cue's first samples are handed to the sound
// system within the call that starts it. The stream opens at the first cue and closes a while
// after the last one ended. Without a sound device (sound off, no sound server, a remote
// session) nothing is opened, nothing is reported, and nothing waits.
//
// Qt's QSoundEffect is not used: in Qt 6.4 on PulseAudio an effect sounds the first time only,
// and a sink that pulls its samples itself stalls after its first read.

#include "platform/core/lydmikser.h"
#include "platform/core/lydudgang.h"

#include <QObject>
#include <QTimer>

#include <memory>

class QAudioSink;
class QIODevice;

namespace platform {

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
    bool Modtaget() const { return !venter_; }
    // The stream to the sound device is open.
    bool Aaben() const { return sink_ != nullptr; }

    // How far ahead of the sound device the program stays, and how often it feeds it.
    static constexpr int kBufferMs = 40;
    static constexpr int kFodringMs = 5;
    // How long the stream stays open after the last cue ended.
    static constexpr int kLukEfterMs = 3000;

private:
    // Loads cue nr; false (and nothing loaded) when the file cannot be played.
    bool Laes(int nr, const QString& fil);
    bool Aabn();
    void Luk();
    void Fodr();

    TLydMikser mikser_;
    bool enhed_ = false; // a sound device was there when the cues were loaded
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* ind_ = nullptr; // where the samples go
    QTimer fodring_;
    int stilleMs_ = 0; // how long nothing has sounded
    qint64 skrevet_ = 0; // frames handed to the stream since it opened
    bool venter_ = false;
};

} // namespace platform
