#pragma once
// The sound seam: where the program's cues go to be heard. The cues are numbered; each is one
// file, loaded once and started as often as it is wanted. The program's output is the sound
// system's (platform/lyd, Qt Multimedia); without it nothing sounds, and tests record what would
// have sounded.

#include <QString>

#include <functional>
#include <vector>

namespace platform {

class TLydUdgang {
public:
    virtual ~TLydUdgang() = default;
    // The cues' files, by number; what was loaded before is let go.
    virtual void Indlaes(const std::vector<QString>& filer) = 0;
    // Cue nr gets another file (the first was refused).
    virtual void Erstat(int nr, const QString& fil) = 0;
    // Cue nr from its beginning, beside whatever sounds already.
    virtual void Start(int nr) = 0;
    // Silence at once.
    virtual void StopAlle() = 0;
    // The volume of every cue, 0 to 1 (linear).
    virtual void SetNiveau(double niveau) = 0;

    // The sound system could not read the file of cue nr.
    std::function<void(int nr)> OnAfvist;
};

// An output that only writes down what it was asked (tests).
class TLydOptager : public TLydUdgang {
public:
    void Indlaes(const std::vector<QString>& f) override { filer = f; }
    void Erstat(int nr, const QString& fil) override { filer.at(std::size_t(nr)) = fil; }
    void Start(int nr) override { startet.push_back(nr); }
    void StopAlle() override { ++stop; }
    void SetNiveau(double n) override { niveau = n; }

    std::vector<QString> filer;
    std::vector<int> startet;
    int stop = 0;
    double niveau = -1;
};

} // namespace platform
