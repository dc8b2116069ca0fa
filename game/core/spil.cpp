/*
 * The rules of the game work on two things side by side: the game's numbers in Spil and the
 * picture in vist_ that the windows are drawn from. A turn begins with nyTur, which draws a
 * question, goes on with the answer draws and ends in spilSvar. That verdict gives out the square
 * and points, then either passes the turn, waits for the second round, starts it or ends the game.
 * The draws mark what they have used in Spil, so a repeat is avoided until the marks are freed.
 * Nothing here draws a window or runs a timer.
 */
#include "game/core/spil.h"

#include "platform/core/messages.h"
#include "platform/core/random.h"

#include <algorithm>

namespace game {

namespace {

// The eight lines of the board, in the order they are checked.
constexpr int kLinjer[8][3] = {
    {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, // rows
    {1, 4, 7}, {2, 5, 8}, {3, 6, 9}, // columns
    {1, 5, 9}, {3, 5, 7}, // diagonals
};

QString SvaretVar(int svarNo)
{
    return svarNo == 1 ? QStringLiteral("Svaret var rigtigt.") : QStringLiteral("Svaret var forkert.");
}

} // namespace

TSpilRegler::TSpilRegler(quiz::QuizStore& store, TVist& vist)
    : store_(store)
    , vist_(vist)
{
}

// Changes only the picture: the owner in Spil.FeltValue is set by the caller, and the two must
// agree. Value 1 is a cross and every other value a nought; a square outside 1 to 9 is ignored.
void TSpilRegler::makeFelt(int aFeltNo, int aValue)
{
    if (aFeltNo < 1 || aFeltNo > 9)
        return;
    vist_.mark[std::size_t(aFeltNo)] = aValue == 1 ? 1 : 2;
    vist_.mirror[std::size_t(aFeltNo)] = aValue == 1 ? QStringLiteral("X") : QStringLiteral("O");
}

void TSpilRegler::info(const QString& s1, const QString& s2)
{
    vist_.spilInfo1 = s1;
    vist_.spilInfo2 = s2;
}

// The board is reset before the names are checked, so a refusal (false) also leaves it cleared.
// The coin flip decides who becomes player 1, who has cross and the first turn.
bool TSpilRegler::insertSpillere(const QString& navn1, const QString& navn2)
{
    vist_.NulstilBraet(false);
    if (navn1.isEmpty() || navn2.isEmpty()) {
        platform::info(QStringLiteral("Der mangler deltagernavn."));
        return false;
    }
    if (platform::Random(2) == 0) {
        Spil.Spiller[1] = navn1;
        Spil.Spiller[2] = navn2;
    } else {
        Spil.Spiller[1] = navn2;
        Spil.Spiller[2] = navn1;
    }
    for (int s = 1; s <= 2; ++s) {
        vist_.panelCeller[std::size_t(kCellNavn(s))] = Navn(s);
        vist_.panelCeller[std::size_t(kCellPoint(s))] = QStringLiteral("0");
        vist_.braetCeller[std::size_t(kCellNavn(s))] = Navn(s);
    }
    info(Navn(1) + QStringLiteral(" fik kryds og blev første spiller"),
         Navn(2) + QStringLiteral(" fik bolle og blev anden spiller"));
    return true;
}

// With medRunde2 the points, the square's worth and the turn carry over; spilRundeTo must already
// have loaded the record and passed the turn.
void TSpilRegler::startSpil(bool medRunde2)
{
    quizOn = true;
    vist_.mirror = {};
    vist_.domAktiv = false;
    std::fill(Spil.SpmAnvendt.begin(), Spil.SpmAnvendt.end(), false);
    std::fill(Spil.FeltValue.begin(), Spil.FeltValue.end(), std::uint8_t(0));
    if (!medRunde2) {
        Spil.Point[1] = 0;
        Spil.Point[2] = 0;
        Spil.feltPoint = 4;
        Spil.Tur = 1;
        // Runs last, so the callback finds the new game's state complete; it may be unset.
        if (StartAnnoncering)
            StartAnnoncering();
    }
}

// The question is marked as asked when it is drawn, not when it is judged, so a turn that gives
// nobody the square still uses it up.
int TSpilRegler::nyTur(int personNummer)
{
    std::fill(Spil.KSvarAnvendt.begin(), Spil.KSvarAnvendt.end(), false);
    if (std::all_of(Spil.SpmAnvendt.begin(), Spil.SpmAnvendt.end(), [](bool b) { return b; }))
        std::fill(Spil.SpmAnvendt.begin(), Spil.SpmAnvendt.end(), false);
    Spil.FeltNummer = std::uint8_t(personNummer);
    Spil.spmNummer = std::uint8_t(getSpmNo());
    return Spil.spmNummer;
}

int TSpilRegler::getSpmNo()
{
    // The turn start frees all questions once all twelve are asked; should a caller skip that,
    // free them here rather than draw for ever.
    if (std::all_of(Spil.SpmAnvendt.begin(), Spil.SpmAnvendt.end(), [](bool b) { return b; }))
        std::fill(Spil.SpmAnvendt.begin(), Spil.SpmAnvendt.end(), false);
    int q;
    do
        q = platform::Random(12) + 1;
    while (Spil.SpmAnvendt[q]);
    Spil.SpmAnvendt[q] = true;
    return q;
}

int TSpilRegler::getKsvarNo()
{
    // Three draws follow each turn start; a fourth would find no free slot, so start over.
    if (std::all_of(Spil.KSvarAnvendt.begin(), Spil.KSvarAnvendt.end(), [](bool b) { return b; }))
        std::fill(Spil.KSvarAnvendt.begin(), Spil.KSvarAnvendt.end(), false);
    int j;
    do
        j = platform::Random(3) + 1;
    while (Spil.KSvarAnvendt[j]);
    Spil.KSvarAnvendt[j] = true;
    return j;
}

// The right answer, number 1, comes up half the time and the wrong ones, 2 and 3, a quarter each.
void TSpilRegler::traekSvarNo()
{
    if (platform::Random(2) == 0)
        Spil.svarNo = 1;
    else
        Spil.svarNo = std::uint8_t(platform::Random(2) + 2);
}

bool StribeTre(const TSpil& spil, int aTur)
{
    for (const auto& linje : kLinjer)
        if (spil.FeltValue[linje[0]] == aTur && spil.FeltValue[linje[1]] == aTur && spil.FeltValue[linje[2]] == aTur)
            return true;
    return false;
}

// One square can complete two lines at once; the first in kLinjer's order is given, so square 1
// closing both 1-2-3 and 1-4-7 gives 1, 2, 3. Without a line the result is three zeros.
std::array<int, 3> Stribe(const TSpil& spil, int aTur)
{
    for (const auto& linje : kLinjer)
        if (spil.FeltValue[linje[0]] == aTur && spil.FeltValue[linje[1]] == aTur && spil.FeltValue[linje[2]] == aTur)
            return {linje[0], linje[1], linje[2]};
    return {};
}

bool TSpilRegler::stribeTre(int aTur) const
{
    return StribeTre(Spil, aTur);
}

void TSpilRegler::SkrivPoint(int spiller)
{
    const QString point = QString::number(Spil.Point[spiller]);
    vist_.braetCeller[std::size_t(kCellPoint(spiller))] = point;
    vist_.panelCeller[std::size_t(kCellPoint(spiller))] = point;
}

void TSpilRegler::spilSvar(bool Enig)
{
    if (!quizOn)
        return;
    const int T = Spil.Tur;
    const int O = 3 - T;
    const int F = Spil.FeltNummer;
    const int q = Spil.spmNummer;
    const quiz::TNifelt& kb = store_.Kb;

    vist_.domAktiv = false;
    vist_.svarLabel = kb.Svar[q][1].Str();

    // The participant judges the person's answer: agreeing with answer 1 or disagreeing with 2 or
    // 3 is right. With svarNo 2, "Uenig" wins the square and "Enig" loses it.
    const bool rigtig = (Enig && Spil.svarNo == 1) || (!Enig && Spil.svarNo != 1);
    if (rigtig) {
        Spil.Point[T] += Spil.feltPoint;
        SkrivPoint(T);
        vist_.pointLabel = Navn(T) + QStringLiteral(" fik %1 point").arg(int(Spil.feltPoint));
        Spil.FeltValue[F] = std::uint8_t(T);
        vist_.infoMemo.append(SvaretVar(Spil.svarNo));
        vist_.infoMemo.append(Navn(T) + QStringLiteral(" svarede altså korrekt."));
        makeFelt(F, T);
        Spil.SpmAnvendt[q] = true;
    } else {
        // The square goes to the opponent, unless it would complete the opponent's line.
        Spil.FeltValue[F] = std::uint8_t(O);
        // The square was given to the opponent on trial. If that makes a line it is freed again
        // without points, so a line can only come from a player's own right verdict.
        if (stribeTre(O)) {
            Spil.FeltValue[F] = 0;
            vist_.infoMemo.append(Navn(O) + QStringLiteral(" skal selv lave tre på stribe."));
            vist_.pointLabel = QStringLiteral(" Der blev ikke givet point");
        } else {
            Spil.Point[O] += Spil.feltPoint;
            SkrivPoint(O);
            vist_.pointLabel = Navn(O) + QStringLiteral(" fik %1 point").arg(int(Spil.feltPoint));
            vist_.infoMemo.append(SvaretVar(Spil.svarNo));
            vist_.infoMemo.append(QStringLiteral("Derfor fik ") + Navn(O)
                             + (O == 2 ? QStringLiteral(" en bolle.") : QStringLiteral(" en kryds.")));
            makeFelt(F, O);
            Spil.SpmAnvendt[q] = true;
        }
    }
    // Must be read before the round can change: kb refers to store_.Kb, which spilRundeTo
    // overwrites. The same goes for varRunde2.
    rigtigeSvar = kb.Svar[q][1].Str();

    const bool varRunde2 = kb.Runde == 2;
    // gameOver also pays the bonus for a line, so it may run only once per verdict, and before the
    // turn passes.
    if (!gameOver()) {
        Spil.Tur = std::uint8_t(3 - Spil.Tur);
        info(Navn(Spil.Tur) + QStringLiteral(" skal vælge en person."), QString());
    } else if (Runde2Klar()) {
        // The room sees the round won before the board is cleared for the second.
        venterRunde2 = true;
        info(QStringLiteral("Runde 1 er slut!"), QStringLiteral("Runde 2 begynder snart."));
    } else if (spilRundeTo()) {
        startSpil(true);
    } else {
        spilForbi(varRunde2);
    }
}

// A line ends the round but does not decide the winner: three squares and a line give 16 points,
// while an opponent with five squares has 20 and wins.
void TSpilRegler::spilForbi(bool varRunde2)
{
    // The first line keeps the notice of the missing or unfinished second round; after the
    // second round it is emptied. The points decide who won.
    if (varRunde2)
        vist_.spilInfo1 = QString();
    vist_.spilInfo2 = QStringLiteral("Hvem vandt?");
    // The value 3 is neither free nor a player's, so no square counts as open or as part of a
    // line.
    std::fill(Spil.FeltValue.begin(), Spil.FeltValue.end(), std::uint8_t(3));
    vist_.domAktiv = false;
    quizOn = false;
    venterRunde2 = false;
    const int p1 = Spil.Point[1];
    const int p2 = Spil.Point[2];
    vist_.vinder = p1 > p2 ? 1 : p2 > p1 ? 2 : 3;
    if (vist_.vinder == 3)
        vist_.vinderLinje = QStringLiteral("Uafgjort! %1 point til hver.").arg(p1);
    else
        vist_.vinderLinje = QStringLiteral("%1 vandt med %2 point!").arg(Navn(vist_.vinder)).arg(std::max(p1, p2));
}

// Only the player in turn is checked, as spilSvar never leaves the opponent a new line. The
// square's 4 points were already added; the line adds 4 more, hence the 8 in the label. A full
// board without a line also ends the round, with no bonus.
bool TSpilRegler::gameOver()
{
    const int T = Spil.Tur;
    if (stribeTre(T)) {
        vist_.stribe = Stribe(Spil, T);
        Spil.Point[T] += Spil.feltPoint;
        SkrivPoint(T);
        vist_.pointLabel = Navn(T) + QStringLiteral(" fik %1 point").arg(2 * int(Spil.feltPoint));
        return true;
    }
    return std::all_of(Spil.FeltValue.begin(), Spil.FeltValue.end(), [](std::uint8_t v) { return v != 0; });
}

// On failure the reason is left in spilInfo1, where spilForbi keeps it after a first round. False
// comes at once, without a notice, when the second round was the one played.
bool TSpilRegler::spilRundeTo()
{
    if (store_.Kb.Runde == 2)
        return false;
    store_.KbFilnavn = quiz::Runde2Navn(store_.KbFilnavn);
    if (!store_.QuizFilFindes()) {
        vist_.spilInfo1 = QStringLiteral("Spillet er forbi! Der er ikke en runde 2.");
        return false;
    }
    if (!store_.hentKb(store_.Kb) || !quiz::quizKontrol(store_.Kb)) {
        vist_.spilInfo1 = QStringLiteral("Spillet er forbi! Runde 2 er ikke lavet færdig.");
        return false;
    }
    venterRunde2 = false;
    vist_.RydSpmSvar();
    vist_.NulstilBraet(true);
    vist_.quiznavn = store_.KbFilnavn;
    // gameOver left the turn with whoever gave the last verdict, so the other player opens the
    // second round.
    Spil.Tur = std::uint8_t(3 - Spil.Tur);
    info(Navn(Spil.Tur) + QStringLiteral(" skal vælge en person."), QString());
    return true;
}

bool TSpilRegler::Runde2Klar()
{
    if (store_.Kb.Runde == 2 || !store_.Runde2Findes())
        return false;
    // Loaded into a record of its own, so the first round's quiz and file name stay in the store
    // while the board waits.
    quiz::TNifelt runde2{};
    return store_.hentKb(quiz::Runde2Navn(store_.KbFilnavn), runde2) && quiz::quizKontrol(runde2);
}

bool TSpilRegler::startRunde2()
{
    if (!quizOn || !venterRunde2)
        return false;
    venterRunde2 = false;
    // The file is loaded and checked anew, since it may have changed during the wait; if it no
    // longer holds, the game ends on the first round's points.
    if (spilRundeTo()) {
        startSpil(true);
        return true;
    }
    spilForbi(false);
    return false;
}

} // namespace game
