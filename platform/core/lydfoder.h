#pragma once
// How the program's sound output keeps its one stream to the sound device fed: the stream opens
// when the cues are loaded and stays open while the program runs; the mixer's samples go to it
// while anything sounds, a little ahead of what the device has played; while nothing sounds
// nothing is written and nothing wakes the program, and the sound server lets the stream run dry.
//
// Why the stream is kept: a sound server that has no stream to play works in long blocks (a
// PulseAudio null sink in two seconds' worth) and has its silence rendered that far ahead, so a
// cue in a stream opened after a pause was heard up to two seconds after its event. A stream that
// stays connected keeps the server at the stream's own short latency, and a stream that ran dry
// is played from the server's next period when samples come again.
//
// The stream itself is behind TLydStroem (platform/lyd on Qt Multimedia; a recording stream in
// tests), so the feeder is tested without a sound device.

#include "platform/core/lydmikser.h"

#include <QTimer>

#include <cstdint>

namespace platform {

// One stream to the sound device, in the mixer's format.
class TLydStroem {
public:
    virtual ~TLydStroem() = default;
    // Opens the stream on the sound device; false when there is none or it refuses.
    virtual bool Aabn() = 0;
    virtual void Luk() = 0;
    virtual bool Aaben() const = 0;
    // Frames the stream takes now.
    virtual std::int64_t Plads() const = 0;
    // How much the device has played since the stream opened, in microseconds.
    virtual std::int64_t SpilletUs() const = 0;
    // Hands frames to the stream; gives how many it took.
    virtual std::int64_t Skriv(const std::int16_t* samples, std::int64_t frames) = 0;
};

class TLydFoder {
public:
    explicit TLydFoder(TLydStroem& stroem);

    TLydMikser& Mikser() { return mikser_; }

    // Opens the stream when it is not open; false without a sound device.
    bool Aabn();
    // Closes the stream (the cues are loaded again, the device went away, the end).
    void Luk();
    // Cue nr from its beginning: its first samples go to the stream within this call, the stream
    // opened first if it is not open.
    void Start(int nr);
    // The feeding timer's handler (tests call it instead of waiting): the next samples to the
    // stream; once nothing sounds and everything was handed over, the timer stops.
    void Fodr();
    // The feeding timer runs.
    bool Foder() const { return fodring_.isActive(); }
    // The samples of the last cue started are with the stream.
    bool Modtaget() const { return !venter_; }

    // How far ahead of the sound device the feeder stays, and how often it feeds while anything
    // sounds.
    static constexpr int kBufferMs = 40;
    static constexpr int kFodringMs = 5;

private:
    TLydStroem& stroem_;
    TLydMikser mikser_;
    QTimer fodring_;
    std::int64_t skrevet_ = 0; // frames handed to the stream since it opened
    bool venter_ = false;
};

} // namespace platform
