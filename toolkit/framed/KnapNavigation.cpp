#include "toolkit/framed/KnapNavigation.h"

#include "platform/keys.h"

#include <algorithm>

namespace toolkit::framed {

using enum platform::TVirtKey;

namespace {

bool ErFelt(const TKnapTilstand& t, int n)
{
    return n >= 0 && n < int(t.Felter.size());
}

// The field a key aims at from field A, before wrap-around or the ends are applied.
int Maal(const TKnapTilstand& t, int Key, int A)
{
    const int V = t.AntalVandret, L = t.AntalLodret, C = V * L;
    switch (Key) {
    case vkHome: return t.RulRundt ? 0 : -t.StartNr;
    case vkEnd: return t.RulRundt ? t.Antal - 1 : t.AntalIalt - 1;
    default: break;
    }
    if (!t.NumLodret) {
        // Up from the top row goes to the column before, bottom row; Down from the bottom row to
        // the next column, top row.
        switch (Key) {
        case vkSpace:
        case vkRight: return A + 1;
        case vkLeft: return A - 1;
        case vkUp: return (A != 0 && A < V) ? C - V + A - 1 : A - V;
        case vkDown: return (A != C - 1 && A >= C - V) ? (V > 0 ? A % V : 0) + 1 : A + V;
        default: return A;
        }
    }
    // Numbered down the columns: Left and Right step a column, from the first and the last
    // column to the row before and after. B, where Left from field 0 wraps to and Right wraps
    // from, is the last field in a full grid and (Antal mod columns) x rows − 1 in a short one.
    const int B = t.Antal < C ? (t.Antal % V) * L - 1 : t.Antal - 1;
    switch (Key) {
    case vkSpace:
    case vkDown: return A + 1;
    case vkUp: return A - 1;
    case vkLeft:
        if (A != 0 && A < L)
            return C - L + A - 1;
        if (A == 0 && t.RulRundt)
            return B;
        return A - L;
    case vkRight:
        if (A != B && A >= C - L)
            return (L > 0 ? A % L : 0) + 1;
        if (A == B && t.RulRundt)
            return 0;
        return A + L;
    default: return A;
    }
}

} // namespace

bool KnapValgbar(const TKnapTilstand& t, int n)
{
    if (n < 0 || n >= t.Antal || !ErFelt(t, n))
        return false;
    const TKnapFelt& f = t.Felter[std::size_t(n)];
    if (f.Inaktiv)
        return false;
    return !(t.ToolFunktion && !t.AlleOppe && f.Down);
}

int KnapStartNr(const TKnapTilstand& t, int T)
{
    const int S = t.StartNr;
    int k = std::max(0, T + S);
    if (k < S)
        return k;
    if (k > t.SlutNr) {
        k = std::min(k, t.AntalIalt - 1);
        return k - t.Antal + 1;
    }
    return S;
}

int KnapSide(int StartNr, int Antal, int AntalIalt, int Sider)
{
    return std::max(std::min(StartNr + Sider * Antal, AntalIalt - Antal), 0);
}

TKnapSvar KnapTast(const TKnapTilstand& ind, int Key)
{
    // The move changes the fields it leaves, and those changes count for the rest of the move:
    // it works on a copy.
    TKnapTilstand t = ind;
    const int S = t.StartNr;
    const int fraNr = t.ANr;
    TKnapSvar svar;

    // The move is repeated past fields that cannot be selected. It ends when it comes back to a
    // field it has already passed: without wrap-around that happens at an end of the fields,
    // with it when a row or column step cycles. The focus then goes back to the field the key
    // started from, and nothing is paged.
    std::vector<bool> passed(std::size_t(std::max(0, t.Antal)), false);
    for (;;) {
        int selectable = 0, only = -1;
        for (int i = 0; i < t.Antal; ++i) {
            if (KnapValgbar(t, i)) {
                ++selectable;
                only = i;
            }
        }
        int A = t.ANr;
        if (A + S >= t.AntalIalt)
            A = t.AntalIalt - S - 1;
        if (selectable == 0 || !t.FocusOver)
            return svar; // khIntet
        const bool reported = Key == vkReturn || Key == vkInsert || Key == vkDelete;
        if (selectable == 1 && !reported) {
            // The one selectable field takes the focus, wherever the current field is.
            const int target = KnapValgbar(t, A) ? A : only;
            if (ErFelt(t, target) && t.Felter[std::size_t(target)].Fokus) {
                svar.Handling = khStop;
            } else {
                svar.Handling = khFokus;
                svar.Felt = target;
            }
            return svar;
        }

        switch (Key) {
        case vkReturn:
            svar.Handling = khEnter;
            svar.Felt = A;
            return svar;
        case vkInsert:
        case vkDelete:
            svar.Handling = khMeld;
            svar.Felt = A;
            return svar;
        case vkPrior:
        case vkNext:
            // A page back or on, kept within the sequence.
            svar.Handling = khFlyt;
            svar.NytStart = KnapSide(S, t.Antal, t.AntalIalt, Key == vkPrior ? -1 : 1);
            return svar;
        default: break;
        }

        const int T = Maal(t, Key, A);
        int N = T;
        if (t.RulRundt) {
            if (N < 0)
                N = t.Antal - 1;
            else if (N >= t.Antal)
                N = 0;
        } else {
            N = std::clamp(N, 0, std::max(0, t.Antal - 1));
        }

        if (N == A && t.RulRundt) {
            svar.Handling = khStop;
            return svar;
        }
        TKnapSkridt skridt{-1, N};
        if (N != A && ErFelt(t, A) && t.Felter[std::size_t(A)].Fokus) {
            // The field left loses its focus and its look, as TKnapPan::FjernFokus does.
            TKnapFelt& f = t.Felter[std::size_t(A)];
            f.Fokus = false;
            f.Inaktiv = false;
            skridt.Forlad = A;
        }
        svar.Skridt.push_back(skridt);
        t.ANr = N;

        if (!KnapValgbar(t, N) && ErFelt(t, N)) {
            if (N < int(passed.size()) && !passed[std::size_t(N)]) {
                passed[std::size_t(N)] = true;
                continue; // the same key once more, from field N
            }
            svar.Skridt.push_back({-1, fraNr});
            svar.Handling = khFlyt;
            return svar;
        }
        svar.Handling = khFlyt;
        if (!t.RulRundt)
            svar.NytStart = KnapStartNr(t, T);
        return svar;
    }
}

} // namespace toolkit::framed
