// Sheets of the field grid toolkit: the schema with its defaults and in its states, the
// participants' score tables before and during a game, and frame settings.

#include "tools/nifelt-gallery/gallery.h"

#include "game/deltagerskema/DeltagerSkema.h"
#include "toolkit/fieldgrid/Felter.h"
#include "toolkit/fieldgrid/XRamme.h"

#include "platform/canvas.h"

namespace gallery {

namespace {

using namespace toolkit::fieldgrid;
using namespace platform;

// Repaints first, so settings made since the last paint are in the picture, then copies deeply,
// since the callers' TSkema objects end with their blocks.
QImage Grab(TSkema& s)
{
    s.Repaint();
    return s.Canvas().Image().copy();
}

// A frame on a small magenta canvas (what stays magenta was not drawn), enlarged without
// smoothing so every ring shows.
QImage Frame(TXRamme& r, int w, int h, TRammeType art, bool standard = false)
{
    // One pixel larger each way than w x h: for 30 x 22 the canvas is 31 x 23 and the rectangle
    // {0, 0, 29, 21}, so magenta remains at the right and bottom. Enlarged, the picture is 124 x
    // 92.
    TImageCanvas c(w + 1, h + 1, clFuchsia);
    // art is not read when standard is true.
    if (standard)
        r.MakeStandard(c, {0, 0, w - 1, h - 1}, rrUd);
    else
        r.MakeRammeArt(c, {0, 0, w - 1, h - 1}, art);
    return c.Image().scaled((w + 1) * 4, (h + 1) * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

QStringList SheetFieldGrids(const QDir& dir)
{
    using namespace game::deltagerskema;
    QStringList files;
    SheetBuilder sheet(900, "Field grids");

    // The score tables, sharing one text writer as the two windows do.
    TCompoTekst pointTekst;
    // Set up once for the three tables below. It is declared outside their blocks, so it outlives
    // each TSkema that is given its address.
    OpsaetPointTekst(pointTekst);
    sheet.Row("Score tables (deltagerSkema)");
    {
        TSkema s;
        OpsaetDeltagerSkema(s, &pointTekst, TSkemaVindue::Kontrolpanel);
        sheet.Add(Grab(s), "control panel, before a game");
    }
    {
        TSkema s;
        OpsaetDeltagerSkema(s, &pointTekst, TSkemaVindue::Quizbord);
        s.Repaint();
        s.TekstFelt(game::kCellNavn(1), "Karoline");
        s.TekstFelt(game::kCellNavn(2), "Mads");
        s.TekstFelt(game::kCellPoint(1), "12");
        s.TekstFelt(game::kCellPoint(2), "8");
        // Copies the canvas directly instead of calling Grab, so the picture shows what the
        // TekstFelt calls left there and not a further Repaint.
        sheet.Add(s.Canvas().Image().copy(), "board window: names and points");
    }
    {
        TSkema s;
        OpsaetDeltagerSkema(s, &pointTekst, TSkemaVindue::Kontrolpanel);
        s.Repaint();
        s.TekstFelt(game::kCellNavn(1), "Maximilian Christoffersen");
        s.TekstFelt(game::kCellNavn(2), "Bo");
        s.TekstFelt(game::kCellPoint(1), "20");
        s.TekstFelt(game::kCellPoint(2), "0");
        sheet.Add(s.Canvas().Image().copy(), "long name cut, no ellipsis");
    }

    // The schema as created, and in its cell states.
    TCompoTekst tekst;
    tekst.SetAlignVandret(tvVenstre);
    tekst.SetMargenVenstre(4);
    tekst.SetMargenHojre(4);
    sheet.Row("TSkema");
    {
        TSkema s;
        sheet.Add(Grab(s), "defaults (2 x 4, no text writer)");
    }
    {
        TSkema s;
        s.SetCompoTekst(&tekst);
        // Eight texts for the default 2 x 4 cells. Counting from 0, cell 2 is "Anna" and cell 7 is
        // "4".
        s.SetTekstListe({"Navn", "1", "Anna", "2", "Bo", "3", "Carl", "4"});
        s.SetDisplay(true);
        s.Repaint();
        // The rectangle is read after the Repaint above, and its middle serves as the pointer
        // position for the hover.
        const TXFelt& f = s.Felt()[2];
        s.MouseMove((f.IR.Left + f.IR.Right) / 2, (f.IR.Top + f.IR.Bottom) / 2);
        s.InitInAktiv(7);
        sheet.Add(Grab(s), "texts, cell 2 hovered, cell 7 inactive");
    }
    {
        TSkema s;
        s.SetCompoTekst(&tekst);
        s.SkemaRamme().SetKlikType(ktAlle);
        s.SkemaRamme().SetRetning(reBegge);
        s.SetAntalVandret(3);
        s.SetAntalLodret(3);
        // Must agree with 3 x 3 and with the nine texts below. Counting from 0, cell 4 is the
        // middle one, "x", and cell 8 the last, "w".
        s.SetAntalFelter(9);
        s.SetTekstListe({"", "A", "B", "1", "x", "y", "2", "z", "w"});
        s.FeltRamme().SetAktivFarve(RGB(0, 0, 160));
        s.SetBrugAktivFarve(true);
        s.SetToolFunktion(true);
        s.Repaint();
        s.AktivFelt(4, true);
        s.OverFelt(8, true);
        sheet.Add(Grab(s), "3 x 3, both headers, tool cell 4 active, 8 hovered");
    }

    // Frame settings: ring rules at four times their size.
    sheet.Row("Frame settings (TXRamme) on magenta, enlarged 4 x");
    // One row of frame settings. The captions spell out the numbers by hand, so a changed value
    // needs its caption changed too.
    struct Case {
        const char* caption;
        TRammeType art;
        int bredde, dybde, rifle;
        bool fill, omrids;
    };
    const Case cases[] = {
        {"rtUd 3, depth 1", rtUd, 3, 1, 0, true, false},
        {"rtInd 3, depth 1", rtInd, 3, 1, 0, true, false},
        {"rtUd 3, depth 0", rtUd, 3, 0, 0, false, false},
        {"rtRiflet 6, depth 1, groove 1", rtRiflet, 6, 1, 1, true, false},
        {"rtIngen 2 + outline", rtIngen, 2, 0, 0, true, true},
    };
    // A new TXRamme for each case keeps settings from carrying over.
    for (const Case& c : cases) {
        TXRamme r;
        r.SetBredde(c.bredde);
        r.SetDybde(c.dybde);
        r.SetRifleBredde(c.rifle);
        r.SetFarve(clOlive);
        // Two setters with similar names: SetFarveFelt takes the Boolean fill, SetFeltFarve takes
        // the colour.
        r.SetFarveFelt(c.fill);
        r.SetFeltFarve(clMoneyGreen);
        r.SetOmrids(c.omrids);
        sheet.Add(Frame(r, 30, 22, c.art), c.caption);
    }
    {
        TXRamme r;
        // Uses an untouched TXRamme to show the defaults; rtIngen only fills the parameter, as the
        // true after it selects MakeStandard.
        sheet.Add(Frame(r, 30, 22, rtIngen, true), "MakeStandard rrUd");
    }

    files << sheet.Save(dir, "fieldgrids.png");
    return files;
}

} // namespace gallery
