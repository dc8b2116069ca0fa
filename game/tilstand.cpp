/*
 * Compares two games by value. The state comparison uses the one for TSpil and goes on into the
 * quiz, the picture and the kept earlier states. The members are listed by hand, so a new one must
 * be added here or differences in it go unnoticed.
 */
#include "game/tilstand.h"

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

bool operator==(const TSpilTilstand& a, const TSpilTilstand& b)
{
    // Historik compares its elements with this same operator; the recursion stops because kept
    // states have an empty Historik.
    return a.Spil == b.Spil && a.quizOn == b.quizOn && a.rigtigeSvar == b.rigtigeSvar && a.timerCount == b.timerCount
        && a.venterDom == b.venterDom && a.annoncering == b.annoncering && a.spmKoerer == b.spmKoerer
        && a.spmInterval == b.spmInterval && a.KbFilnavn == b.KbFilnavn
        && quiz::RecordToBytes(a.Kb) == quiz::RecordToBytes(b.Kb) && a.vist == b.vist && a.Historik == b.Historik;
}

} // namespace game
