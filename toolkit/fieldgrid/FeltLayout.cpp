/*
 * Works out where each cell of the grid lies and what role it has. The number of cells is settled
 * first, then with AutoDim the cell size and start corner, and finally one walk over the cells
 * moves a running corner (X, Y) on from the far edges of the cell just placed. The result depends
 * on the input alone, so the cells must be taken in index order but nothing is kept between calls.
 */
#include "toolkit/fieldgrid/FeltLayout.h"

#include "toolkit/fieldgrid/FelterIntern.h"

namespace toolkit::fieldgrid {

using detail::Indad;

TFeltLayout BeregnFeltLayout(const TFeltLayoutInd& ind)
{
    const int AV = ind.AntalVandret, AL = ind.AntalLodret;
    TFeltLayout ud;
    ud.FeltBredde = ind.FeltBredde;
    ud.FeltHojde = ind.FeltHojde;

    // A grid without columns or rows has no cells.
    const int plads = AV >= 1 && AL >= 1 ? AV * AL : 0;
    // With 3 columns, 2 rows and 10 cells wanted, 6 remain. A count above zero implies AV and AL
    // of at least 1, which the divisions and remainders below rely on.
    int antal = ind.AntalFelter;
    if (antal > plads)
        antal = plads;
    // A negative count would turn into a huge size in the unsigned cast.
    if (antal < 0)
        antal = 0;
    ud.Felter.resize(std::size_t(antal));

    const TRect& cr = ind.CompoRekt;
    const int W = cr.Right - cr.Left;
    const int H = cr.Bottom - cr.Top;
    int startX = cr.Left;
    int startY = cr.Top;

    if (ind.AutoDim && antal > 0) {
        // Columns. A fixed first column shares out the rest among the other columns.
        int G = (AV - 1) * ind.AfstandLodret;
        if (ind.SkemaFeltBredde != 0) {
            const int W2 = W - ind.SkemaFeltBredde - G;
            // With a single column there is nothing to share out: the width becomes 0 and the next
            // line centres the fixed column.
            ud.FeltBredde = AV > 1 ? W2 / (AV - 1) : 0;
            startX += (W2 - (AV - 1) * ud.FeltBredde) / 2;
        } else {
            const int W2 = W - G;
            ud.FeltBredde = W2 / AV;
            // Division drops the remainder, so half of it goes before the first column. W = 100, 4
            // columns and gap 2 give W2 = 94, width 23, remainder 2 and a shift of 1.
            startX += (W2 - AV * ud.FeltBredde) / 2;
        }
        // Rows, alike.
        G = (AL - 1) * ind.AfstandVandret;
        if (ind.SkemaFeltHojde != 0) {
            const int H2 = H - ind.SkemaFeltHojde - G;
            ud.FeltHojde = AL > 1 ? H2 / (AL - 1) : 0;
            startY += (H2 - (AL - 1) * ud.FeltHojde) / 2;
        } else {
            const int H2 = H - G;
            ud.FeltHojde = H2 / AL;
            startY += (H2 - AL * ud.FeltHojde) / 2;
        }
    }

    int X = startX, Y = startY;
    for (int i = 0; i < antal; ++i) {
        TFeltPlads& f = ud.Felter[std::size_t(i)];
        int X2 = X + ud.FeltBredde;
        int Y2 = Y + ud.FeltHojde;
        // The first column and row are always reckoned across the rows.
        const bool forsteKolonne = i % AV == 0;
        const bool forsteRaekke = i < AV;
        if (i == 0) {
            if (ind.SkemaFeltHojde != 0)
                Y2 = Y + ind.SkemaFeltHojde;
            if (ind.SkemaFeltBredde != 0)
                X2 = X + ind.SkemaFeltBredde;
            // The corner cell belongs to both the first column and the first row, so any direction
            // but reIngen makes it a header.
            f.SkemaFelt = ind.Retning != reIngen;
            f.NoRespons = ind.NoNulMus;
        } else if (forsteKolonne) {
            if (ind.SkemaFeltBredde != 0)
                X2 = X + ind.SkemaFeltBredde;
            f.SkemaFelt = ind.Retning == reLodret || ind.Retning == reBegge;
        } else if (forsteRaekke) {
            if (ind.SkemaFeltHojde != 0)
                Y2 = Y + ind.SkemaFeltHojde;
            f.SkemaFelt = ind.Retning == reVandret || ind.Retning == reBegge;
        } else {
            f.SkemaFelt = false;
        }
        f.YR = {X, Y, X2, Y2};
        f.SIR = Indad(f.YR, ind.SkemaRammeBredde + (ind.SkemaIndreFelt ? ind.RammeBredde : 0));
        f.IR = Indad(f.YR, ind.RammeBredde);

        if (!ind.NumLodret) {
            if ((i + 1) % AV == 0) {
                X = startX;
                // Going on from Y2 rather than a multiple of FeltHojde lets a fixed first-row
                // height push the later rows down.
                Y = Y2 + ind.AfstandVandret;
            } else {
                X = X2 + ind.AfstandLodret;
            }
        } else {
            if ((i + 1) % AL == 0) {
                Y = startY;
                X = X2 + ind.AfstandLodret;
            } else {
                Y = Y2 + ind.AfstandVandret;
            }
        }

        // Cell 0 under NoNulMus keeps the NoRespons set above, whatever KlikType says.
        if (!(ind.NoNulMus && i == 0)) {
            bool svarer = false;
            switch (ind.KlikType) {
            case ktLodret: svarer = forsteKolonne; break;
            case ktVandret: svarer = forsteRaekke; break;
            case ktBegge: svarer = forsteKolonne || forsteRaekke; break;
            // Needs SkemaFelt settled above; with reIngen no cell is a header, so all of them
            // answer.
            case ktIndre: svarer = !f.SkemaFelt; break;
            case ktAlle: svarer = true; break;
            case ktIngen: svarer = false; break;
            }
            f.NoRespons = !svarer;
        }
    }
    return ud;
}

} // namespace toolkit::fieldgrid
