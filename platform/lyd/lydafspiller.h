#pragma once
// The program's sound output on Qt Multimedia: one QSoundEffect per cue, loaded in the
// background when the files are given, so a cue starts without decoding. Without a sound device
// (sound off, no sound server, a remote session) the effects stay silent and nothing is reported.

#include "platform/core/lydudgang.h"

#include <QObject>

#include <memory>
#include <vector>

class QSoundEffect;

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

    // The effect of cue nr (benchmarks watch its state); null for no such cue.
    QSoundEffect* Effekt(int nr) const;

private:
    QSoundEffect* Ny(int nr, const QString& fil);

    std::vector<std::unique_ptr<QSoundEffect>> effekter_;
    double niveau_ = 0.5;
};

} // namespace platform
