/*
 * Gives the participants' score table its fixed look: two columns by three rows, with texts, fonts
 * and frames over a woven green picture computed in code. One function sets up the text object for
 * the cells, the other the table itself, which is handed a pointer to that object. The board
 * window and the control panel get the same table apart from its width.
 */
#include "game/deltagerskema/DeltagerSkema.h"

#include <QImage>

#include <algorithm>
#include <cstdint>

namespace game::deltagerskema {

using namespace toolkit::fieldgrid;
using namespace platform;

namespace {

// The table's fonts share face and height here; callers choose only colour and style.
TFont Skrift(TColor farve, TFontStyles stil = 0)
{
    TFont f;
    f.Name = QStringLiteral("Tahoma");
    f.Height = 16;
    f.Style = stil;
    f.Color = farve;
    return f;
}

// A small integer hash, so the texture is the same on every run.
std::uint32_t Hash(std::uint32_t x, std::uint32_t y)
{
    std::uint32_t h = x * 374761393u + y * 668265263u;
    // Unsigned products wrap modulo 2^32, which is well defined, and the shifts fold high bits
    // into the low ones. Hash(0, 0) is 0.
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

} // namespace

TBitmap SkemaBaggrund()
{
    // Money green linen: a fine diagonal weave with a little grain, light enough that the
    // table still reads as money green. Woven once; the tables share the picture.
    static const QImage weave = [] {
        constexpr int N = 170;
        QImage img(N, N, QImage::Format_ARGB32);
        for (int y = 0; y < N; ++y) {
            // Format_ARGB32 holds one 32-bit QRgb for each pixel, which is what makes this cast
            // and the indexing by x fit.
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < N; ++x) {
                // Two crossing diagonals: one repeats every 6 pixels along x + y and gives 3 or
                // -3, the other every 8 along x - y and gives 2 or -2. Adding 6 * N = 1020 keeps
                // the left side of % positive, since x - y goes down to -169.
                const int vaev = ((x + y) % 6 < 3 ? 3 : -3) + ((x - y + 6 * N) % 8 < 4 ? 2 : -2);
                const int korn = int(Hash(std::uint32_t(x), std::uint32_t(y)) % 7) - 3;
                // The sum stays within -8 to 8, so red and blue keep to 184..200 and green to
                // 212..228. At (0, 0) the weave gives 3 - 2 = 1 and the grain -3, so d is -2 and
                // the pixel 190, 218, 190.
                const int d = vaev + korn;
                line[x] = qRgba(std::clamp(192 + d, 0, 255), std::clamp(220 + d, 0, 255), std::clamp(192 + d, 0, 255), 255);
            }
        }
        return img;
    }();
    return TBitmap(weave);
}

void OpsaetPointTekst(TCompoTekst& T)
{
    T.SetAlignVandret(tvVenstre);
    T.SetAlignLodret(tlCenter);
    T.SetMargenOppe(0);
    T.SetMargenNede(0);
    T.SetMargenVenstre(4);
    T.SetMargenHojre(4);
    T.SetLinieAfstand(0);
    T.SetOpdelTekst(false);
    T.SetAktivVandret(0);
    T.SetAktivLodret(0);
    T.SetGenkey(false);
    T.SetLodretTekst(false);
    // The four fonts differ in colour alone, and the text types below are all ttNormal with zero
    // depth.
    T.SetFontAktiv(Skrift(clBlue));
    T.SetFontOver(Skrift(clNavy));
    T.SetFontInAktiv(Skrift(clBlack));
    T.SetFontDybde(Skrift(clWindowText));
    T.SetTypeTekst(false);
    T.SetNormal(ttNormal);
    T.SetAktiv(ttNormal);
    T.SetOver(ttNormal);
    T.SetOverAktiv(ttNormal);
    T.SetInaktiv(ttNormal);
    T.SetDybdeLodret(0);
    T.SetDybdeVandret(0);
    // A long name shows whole in smaller type instead of being cut at the cell's edge.
    T.SetTilpasMindst(9);
}

void OpsaetDeltagerSkema(TSkema& S, TCompoTekst* PointTekst, TSkemaVindue Vindue)
{
    S.setObjectName(QStringLiteral("deltagerSkema"));
    S.SetAlign(alTop);
    S.SetAlignWithMargins(true);
    S.SetColor(clMoneyGreen);
    S.SetSize(Vindue == TSkemaVindue::Quizbord ? SkemaBreddeQuizbord : SkemaBreddeKontrolpanel, SkemaHojde);

    TXCompoRamme& g = S.GrundRamme();
    g.SetBredde(1);
    g.SetRifleBredde(0);
    g.SetDybde(0);
    g.SetFarve(clBlack);
    // Only this outer frame gets rtUd; the field frame and the list frame below are set to
    // rtIngen.
    g.SetArt(rtUd);
    g.SetFarveSkygge(clBtnShadow);
    g.SetFarveLys(clBtnHighlight);
    g.SetOmrids(false);
    g.SetNytClientRekt(false);
    g.SetAfstandVandret(8);
    g.SetAfstandLodret(8);
    g.SetEkstraHojre(0);
    g.SetEkstraNede(0);
    g.SetEkstraVenstre(0);
    g.SetEkstraOppe(0);
    g.SetTilpasAlign(true);

    S.SetGrundBitmap(SkemaBaggrund());

    TXFeltRamme& f = S.FeltRamme();
    f.SetBredde(1);
    f.SetRifleBredde(0);
    f.SetDybde(0);
    f.SetFarve(clBlack);
    f.SetArt(rtIngen);
    f.SetFarveSkygge(clBtnShadow);
    f.SetFarveLys(clBtnHighlight);
    f.SetOmrids(false);
    f.SetFeltFarve(clBlack);
    f.SetFarveFelt(true);
    f.SetAktivFarve(clBlack);
    f.SetOverFarve(clBlack);
    f.SetAfstandVandret(2);
    f.SetAfstandLodret(4);
    f.SetTilpasAlign(true);

    // These three counts must agree: 2 across times 3 down is 6, the number of score cells in
    // TVist.
    S.SetAntalVandret(2);
    S.SetAntalLodret(3);
    S.SetAntalFelter(6);

    S.SetReaktion(rtInd);
    S.SetOverReaktion(rtUd);
    S.SetBrugAktivFarve(false);
    S.SetBrugOverFarve(false);
    S.SetBrugOmrids(false);

    S.SetMusOver(false);
    S.SetEnabled(false);
    S.SetCursorOver(Qt::ArrowCursor);
    S.SetNoFoNoOver(false);
    S.SetToolFunktion(false);
    S.SetNoFoNoAktiv(false);
    S.SetEnFunktionel(false);
    S.SetNumLodret(false);

    // Index 2 * s is participant s's name and 2 * s + 1 the points, so the names stand at 2 and 4.
    // Index 0 and 1 are the heading row, and the list ends before cell 5, the second participant's
    // points.
    S.SetTekstListe({QString(), QStringLiteral("Point"), QStringLiteral("Spiller nummer 1"), QString(), QStringLiteral("Spiller nummer 2")});
    S.SetCompoTekst(PointTekst);
    S.SetFont(Skrift(clWhite));
    S.SetSkemaFont(Skrift(clBlue, fsBold));
    S.SetDisplay(true);

    TFeltBit& b = S.FeltBitmap();
    // The cells show text only: there is no picture list and the type is btIngen.
    b.SetBitmapListe(nullptr);
    b.SetGennemsigtig(false);
    b.SetTransFarve(clBlack);
    b.SetBitType(btIngen);
    b.SetAktivLodret(0);
    b.SetAktivVandret(0);
    b.SetX1(0);
    b.SetY1(0);
    b.SetBredde(0);
    b.SetHojde(0);
    b.SetRealDim(false);
    b.SetFeltDim(true);
    b.SetScale(false);
    b.SetCentrer(false);
    b.SetStartIndex(0);

    TXListeRamme& s = S.SkemaRamme();
    s.SetBredde(1);
    s.SetRifleBredde(0);
    s.SetDybde(0);
    s.SetFarve(clOlive);
    s.SetArt(rtIngen);
    s.SetFarveSkygge(clBtnShadow);
    s.SetFarveLys(clBtnHighlight);
    s.SetOmrids(false);
    s.SetNoNulFelt(false);
    s.SetNoNulMus(false);
    s.SetFeltBredde(170);
    s.SetFeltHojde(0);
    // No picture type and no click type, in keeping with a table that is disabled above.
    s.SetSkemaBitType(sbIngen);
    s.SetKlikType(ktIngen);
    s.SetIndreFelt(false);
    s.SetFeltFarve(clBtnFace);
    s.SetFarveFelt(true);
    s.SetAktivFarve(clBlack);
    s.SetOverFarve(clBlack);
    s.SetRetning(reBegge);
}

} // namespace game::deltagerskema
