#pragma once
// The sound cues of a game, and where the turn flow sends them. The flow says which cue belongs
// to an event; what sounds (the program's own cue or the host's, loud, soft or not at all) is the
// sink's. No sound library here: tests record the cues asked for.

#include <vector>

namespace game {

enum class TLyd {
    Annoncering, // a game starts: the board announces cross and nought
    PersonValgt, // a person was chosen
    Tik, // once a second while the person thinks
    SvarVises, // the person's answer shows
    RigtigDom, // the participant judged right
    ForkertDom, // the participant judged wrong
    FeltVundet, // a square got its cross or nought
    TrePaaStribe, // three in a row: the round is won
    Runde2, // the second round starts
    SpilletErForbi, // the game is over
};

inline constexpr TLyd kAlleLyde[] = {TLyd::Annoncering, TLyd::PersonValgt, TLyd::Tik, TLyd::SvarVises,
                                     TLyd::RigtigDom, TLyd::ForkertDom, TLyd::FeltVundet, TLyd::TrePaaStribe,
                                     TLyd::Runde2, TLyd::SpilletErForbi};

// The cue's file name without its extension, in the data folder's "Lyde" folder.
constexpr const char* LydNavn(TLyd lyd)
{
    switch (lyd) {
    case TLyd::Annoncering: return "Annoncering";
    case TLyd::PersonValgt: return "PersonValgt";
    case TLyd::Tik: return "Tik";
    case TLyd::SvarVises: return "SvarVises";
    case TLyd::RigtigDom: return "RigtigDom";
    case TLyd::ForkertDom: return "ForkertDom";
    case TLyd::FeltVundet: return "FeltVundet";
    case TLyd::TrePaaStribe: return "TrePaaStribe";
    case TLyd::Runde2: return "Runde2";
    case TLyd::SpilletErForbi: return "SpilletErForbi";
    }
    return "";
}

class ILyde {
public:
    virtual ~ILyde() = default;
    // The cues of one event, one after another, the first at once. A tick still going stops;
    // cues of an earlier event that wait their turn are dropped.
    virtual void Spil(const std::vector<TLyd>& lyde) = 0;
    // The tick, once a second for the given number of seconds, starting now.
    virtual void Tik(int sekunder) = 0;
    // Stops the tick and drops the cues that wait (the game was ended).
    virtual void Stands() = 0;
};

} // namespace game
