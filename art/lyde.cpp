// The cues are scores of notes played on a few simple instruments (sums of partials under an
// envelope), mixed, brought to their loudness and faded in and out over a few milliseconds.

#include "art/lyde.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace art {

namespace {

// A partial of an instrument: its frequency as a multiple of the note's, and its strength.
struct TDeltone {
    double Faktor;
    double Styrke;
};

struct TInstrument {
    std::vector<TDeltone> Deltoner;
    double Anslag; // attack, seconds
    double Henfald; // time constant of the decay, seconds
    double Vibrato; // depth as a fraction of the frequency (5.5 Hz), 0 for none
};

// A bell: a bright, quickly fading partial above the octave.
const TInstrument kKlokke{{{1, 1.0}, {2, 0.45}, {3, 0.2}, {4.2, 0.12}}, 0.004, 0.35, 0};
// A brass-like voice for fanfares: many partials, slow attack, held.
const TInstrument kMessing{{{1, 1.0}, {2, 0.7}, {3, 0.5}, {4, 0.32}, {5, 0.18}, {6, 0.1}}, 0.025, 1.6, 0.004};
// A soft, round voice.
const TInstrument kBlid{{{1, 1.0}, {2, 0.18}, {3, 0.05}}, 0.012, 0.55, 0};
// A buzzer: odd partials, held, with a slow wobble.
const TInstrument kSummer{{{1, 1.0}, {3, 0.33}, {5, 0.2}, {7, 0.12}}, 0.015, 2.5, 0.012};
// A wood block: a short knock.
const TInstrument kTrae{{{1, 1.0}, {1.5, 0.4}, {2.76, 0.2}}, 0.001, 0.012, 0};

struct TNode {
    double Start; // seconds
    double Varighed; // seconds, release included
    int Midi; // 69 is A4 (440 Hz)
    double Styrke;
    const TInstrument* Instrument;
};

struct TLydOpskrift {
    const char* Navn;
    double Maks; // seconds
    double Niveau; // peak, as a fraction of full scale
    double Laengde; // seconds; 0: until the last note has faded out
    std::vector<TNode> Noder;
};

double Frekvens(int midi)
{
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Rises from 0 to 1 over n samples along half a cosine.
double Rampe(double i, double n)
{
    if (i >= n)
        return 1.0;
    if (i <= 0)
        return 0.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * i / n);
}

// One period of a sine, looked up with linear interpolation: far cheaper than std::sin for the
// million or so partial samples of all cues.
constexpr int kTabel = 4096;

double Sinus(double fase) // fase in periods
{
    static const std::vector<double> tabel = [] {
        std::vector<double> t(kTabel + 1);
        for (int i = 0; i <= kTabel; ++i)
            t[std::size_t(i)] = std::sin(2 * std::numbers::pi * i / kTabel);
        return t;
    }();
    const double x = (fase - std::floor(fase)) * kTabel;
    const auto i = std::size_t(x);
    const double a = x - double(i);
    return tabel[i] + a * (tabel[i + 1] - tabel[i]);
}

void Spil(std::vector<double>& lyd, const TNode& node)
{
    const TInstrument& ins = *node.Instrument;
    const auto start = std::size_t(std::lround(node.Start * kLydRate));
    const double n = node.Varighed * kLydRate;
    const double anslag = ins.Anslag * kLydRate;
    const double slip = std::min(0.03 * kLydRate, n / 3);
    const double f0 = Frekvens(node.Midi);
    const double henfald = std::exp(-1.0 / (ins.Henfald * kLydRate)); // the decay from one sample to the next
    double styrke = 1.0;
    std::vector<double> fase(ins.Deltoner.size(), 0.0);
    for (std::size_t i = 0; double(i) < n && start + i < lyd.size(); ++i, styrke *= henfald) {
        const double t = double(i) / kLydRate;
        const double omslag = Rampe(double(i), anslag) * styrke * Rampe(n - double(i), slip);
        const double vibrato = ins.Vibrato == 0 ? 1.0 : 1.0 + ins.Vibrato * Sinus(5.5 * t) * Rampe(t, 0.25);
        double s = 0;
        for (std::size_t d = 0; d < ins.Deltoner.size(); ++d) {
            const double f = f0 * ins.Deltoner[d].Faktor * vibrato;
            if (f >= kLydRate / 2.0)
                continue;
            fase[d] += f / kLydRate;
            s += ins.Deltoner[d].Styrke * Sinus(fase[d]);
        }
        lyd[start + i] += node.Styrke * omslag * s;
    }
}

// The scores. Times in seconds; MIDI note numbers (60 is middle C).
const std::vector<TLydOpskrift>& Lyde()
{
    static const std::vector<TLydOpskrift> lyde = {
        // A game is announced: a rising call ending on a held chord.
        {"Annoncering", 2.0, 0.6, 0,
         {{0.00, 0.16, 72, 1, &kMessing}, {0.14, 0.16, 76, 1, &kMessing}, {0.28, 0.16, 79, 1, &kMessing},
          {0.42, 1.00, 84, 1, &kMessing}, {0.42, 1.00, 76, 0.5, &kMessing}, {0.42, 1.00, 79, 0.5, &kMessing}}},
        // A person is chosen: ding-dong upwards.
        {"PersonValgt", 2.0, 0.55, 0, {{0.00, 0.45, 79, 1, &kKlokke}, {0.16, 0.65, 84, 1, &kKlokke}}},
        // The person thinks: one soft knock; the file lasts exactly one second, so played again
        // and again it knocks once a second.
        {"Tik", 2.0, 0.2, 1.0, {{0.00, 0.06, 91, 1, &kTrae}}},
        // The person's answer shows: a soft rising arpeggio.
        {"SvarVises", 2.0, 0.45, 0,
         {{0.00, 0.60, 81, 1, &kBlid}, {0.07, 0.60, 85, 1, &kBlid}, {0.14, 0.75, 88, 1, &kBlid}}},
        // The participant judged right: a bright rising chime.
        {"RigtigDom", 2.0, 0.55, 0,
         {{0.00, 0.30, 84, 1, &kKlokke}, {0.10, 0.30, 88, 1, &kKlokke}, {0.20, 0.40, 91, 1, &kKlokke},
          {0.30, 0.65, 96, 0.8, &kKlokke}}},
        // The participant judged wrong: a sagging buzzer, wah-wah-waah.
        {"ForkertDom", 2.0, 0.3, 0,
         {{0.00, 0.36, 58, 1, &kSummer}, {0.36, 0.36, 57, 1, &kSummer}, {0.72, 0.70, 56, 1, &kSummer}}},
        // A square is won: a short plink of a fifth.
        {"FeltVundet", 2.0, 0.5, 0, {{0.00, 0.45, 84, 1, &kKlokke}, {0.05, 0.45, 91, 0.8, &kKlokke}}},
        // Three in a row: the fanfare.
        {"TrePaaStribe", 4.0, 0.65, 0,
         {{0.00, 0.16, 67, 1, &kMessing}, {0.17, 0.16, 67, 1, &kMessing}, {0.34, 0.16, 67, 1, &kMessing},
          {0.51, 0.62, 72, 1, &kMessing}, {1.15, 0.21, 67, 1, &kMessing}, {1.37, 0.21, 72, 1, &kMessing},
          {1.59, 0.21, 76, 1, &kMessing}, {1.81, 1.70, 79, 1, &kMessing}, {1.81, 1.70, 76, 0.55, &kMessing},
          {1.81, 1.70, 72, 0.55, &kMessing}}},
        // The second round starts: two steps up to a bright chord.
        {"Runde2", 2.0, 0.6, 0,
         {{0.00, 0.32, 77, 1, &kMessing}, {0.00, 0.32, 81, 0.6, &kMessing}, {0.36, 0.32, 79, 1, &kMessing},
          {0.36, 0.32, 83, 0.6, &kMessing}, {0.74, 0.95, 84, 1, &kMessing}, {0.74, 0.95, 88, 0.6, &kMessing},
          {0.74, 0.95, 91, 0.5, &kMessing}}},
        // The game is over: a falling line that comes home to a chord.
        {"SpilletErForbi", 2.0, 0.6, 0,
         {{0.00, 0.26, 79, 1, &kKlokke}, {0.25, 0.26, 76, 1, &kKlokke}, {0.50, 0.26, 74, 1, &kKlokke},
          {0.75, 1.15, 72, 1, &kMessing}, {0.75, 1.15, 76, 0.5, &kMessing}, {0.75, 1.15, 79, 0.5, &kMessing},
          {0.75, 1.15, 84, 0.35, &kMessing}}},
    };
    return lyde;
}

const TLydOpskrift* Find(const QString& navn)
{
    for (const TLydOpskrift& l : Lyde())
        if (navn == QLatin1String(l.Navn))
            return &l;
    return nullptr;
}

std::vector<short> Lav(const TLydOpskrift& opskrift)
{
    double slut = opskrift.Laengde;
    if (slut <= 0)
        for (const TNode& n : opskrift.Noder)
            slut = std::max(slut, n.Start + n.Varighed + 0.02);
    std::vector<double> lyd(std::size_t(std::lround(slut * kLydRate)), 0.0);
    for (const TNode& n : opskrift.Noder)
        Spil(lyd, n);
    double top = 0;
    for (double s : lyd)
        top = std::max(top, std::abs(s));
    const double skala = top > 0 ? opskrift.Niveau / top : 0;
    // Faded in over 2 ms and out over 10 ms, so neither end clicks.
    const double ind = 0.002 * kLydRate;
    const double ud = 0.010 * kLydRate;
    std::vector<short> ud16(lyd.size());
    for (std::size_t i = 0; i < lyd.size(); ++i) {
        const double s = lyd[i] * skala * Rampe(double(i), ind) * Rampe(double(lyd.size() - 1 - i), ud);
        ud16[i] = short(std::lround(std::clamp(s, -1.0, 1.0) * 32767));
    }
    return ud16;
}

} // namespace

QStringList LydNavne()
{
    QStringList navne;
    for (const TLydOpskrift& l : Lyde())
        navne << QLatin1String(l.Navn);
    return navne;
}

double MaksLaengde(const QString& navn)
{
    const TLydOpskrift* l = Find(navn);
    return l ? l->Maks : 0;
}

QByteArray LavLyd(const QString& navn)
{
    const TLydOpskrift* l = Find(navn);
    return l ? WavFil(Lav(*l), kLydRate) : QByteArray();
}

QByteArray WavFil(const std::vector<short>& samples, int rate)
{
    const auto data = quint32(samples.size() * 2);
    QByteArray wav;
    wav.reserve(int(44 + data));
    auto u32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        wav.append(b, 4);
    };
    auto u16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        wav.append(b, 2);
    };
    wav.append("RIFF");
    u32(36 + data);
    wav.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(quint32(rate));
    u32(quint32(rate) * 2); // bytes per second
    u16(2); // bytes per frame
    u16(16); // bits per sample
    wav.append("data");
    u32(data);
    for (short s : samples)
        u16(quint16(s));
    return wav;
}

} // namespace art
