/*
 * Compares game states by value and works out the part of the picture that follows from the rules'
 * state. Comparing two whole states uses the TSpil comparison for the rules and, through the
 * Historik vector, itself for each earlier state.
 */
#include "game/core/tilstand.h"

namespace game {

bool operator==(const TSpil& a, const TSpil& b)
{
    for (int s = 1; s <= 2; ++s)
        if (a.Spiller[s].Bytes() != b.Spiller[s].Bytes())
            return false;
    return a.SpmAnvendt.Items == b.SpmAnvendt.Items && a.KSvarAnvendt.Items == b.KSvarAnvendt.Items
        && a.Point.Items == b.Point.Items && a.FeltValue.Items == b.FeltValue.Items && a.FeltNummer == b.FeltNummer
        && a.feltPoint == b.feltPoint && a.Tur == b.Tur && a.spmNummer == b.spmNummer && a.svarNo == b.svarNo;
}

void AfledVist(const TSpil& spil, bool quizOn, bool venterRunde2, TVist& vist)
{
    // While the board waits for round two nobody is marked, although Tur keeps its value.
    vist.tur = quizOn && !venterRunde2 ? spil.Tur : 0;
    // After a game that ended normally its final board stays, with who played what.
    const bool roller = quizOn || vist.vinder != 0;
    for (int s = 1; s <= 2; ++s)
        vist.roller[std::size_t(s)] = roller ? spil.Spiller[s].Str() : QString();
    vist.panelInfo = venterRunde2 ? kTrykForRunde2 : QString();
}

bool operator==(const TSpilTilstand& a, const TSpilTilstand& b)
{
    // The operands run left to right and stop at the first difference, so the quizzes are turned
    // into bytes only when all the fields before them match.
    return a.Spil == b.Spil && a.quizOn == b.quizOn && a.rigtigeSvar == b.rigtigeSvar && a.timerCount == b.timerCount
        && a.venterDom == b.venterDom && a.annoncering == b.annoncering && a.venterRunde2 == b.venterRunde2 && a.spmKoerer == b.spmKoerer
        && a.spmInterval == b.spmInterval && a.KbFilnavn == b.KbFilnavn
        && quiz::RecordToBytes(a.Kb) == quiz::RecordToBytes(b.Kb) && a.vist == b.vist && a.Historik == b.Historik;
}

} // namespace game
