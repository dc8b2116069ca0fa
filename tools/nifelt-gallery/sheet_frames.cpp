// Sheets of frame styles: every frame type in every state, and the program's own frame styles.

#include "tools/nifelt-gallery/gallery.h"

#include "toolkit/framed/RammeX.h"

#include "platform/canvas.h"

namespace gallery {

namespace {

using namespace toolkit::framed;
using platform::RGB;

// Draws one frame over the whole of a fresh canvas and returns a deep copy, as the canvas ends
// here. Whatever the frame does not paint shows ground, so callers pick a ground that makes gaps
// or pale lines visible.
QImage Draw(TRammeX& f, int w, int h, int state, bool focus, platform::TColor ground = platform::clWhite)
{
    platform::TImageCanvas c(w, h, ground);
    f.MakeRamme(c, {0, 0, w - 1, h - 1}, state, focus);
    return c.Image().copy();
}

// Gives the row heading for a type. The question mark answers a value outside the five names.
const char* TypeName(TRammeXType t)
{
    switch (t) {
    case rtIngen: return "rtIngen";
    case rtUd: return "rtUd";
    case rtInd: return "rtInd";
    case rtRifletUd: return "rtRifletUd";
    case rtRifletInd: return "rtRifletInd";
    }
    return "?";
}

} // namespace

// Writes two sheets, the systematic one first, and returns both paths in that order for RunAll to
// print.
QStringList SheetFrames(const QDir& dir)
{
    QStringList files;

    // Every type in every state: all four reactions use the row's type, so the state shows in
    // the ring colour (flat rings) and in the type of the inactive/down/over look.
    SheetBuilder all(900, "Every frame type in every state");
    const TRammeXType types[] = {rtIngen, rtUd, rtInd, rtRifletUd, rtRifletInd};
    for (TRammeXType t : types) {
        // The measures in the heading are plain text that repeats the settings below; change both
        // together. The parentheses are needed because + binds tighter than the conditional
        // operator.
        all.Row(QString(TypeName(t)) + (t == rtRifletUd || t == rtRifletInd ? "  (Bredde 8, BreddeRifler 4, BreddeDybde 1)" : "  (Bredde 6, BreddeDybde 2)"));
        TRammeX f;
        f.SetArt(t);
        f.SetArtUaktiv(t);
        f.SetReaktionNede(t);
        f.SetReaktionOver(t);
        // Grooved types get 8/4/1 for Bredde, BreddeRifler and BreddeDybde, the others 6/0/2.
        const bool grooved = t == rtRifletUd || t == rtRifletInd;
        f.SetBredde(grooved ? 8 : 6);
        f.SetBreddeRifler(grooved ? 4 : 0);
        f.SetBreddeDybde(grooved ? 1 : 2);
        f.SetFarveRamme(RGB(60, 60, 60));
        f.SetFarveAktiv(RGB(200, 30, 30));
        f.SetFarveOver(RGB(30, 60, 200));
        f.SetFarveOmrids(platform::clBlack);
        f.SetFocusRamme(true);
        const char* names[] = {"0 inactive", "1 normal", "2 down", "3 over", "4 like down", "5 like 0"};
        // s is both the state drawn and the index into names, so the bound must stay within its
        // six entries.
        for (int s = 0; s <= 5; ++s)
            all.Add(Draw(f, 96, 64, s, false), names[s]);
        all.Add(Draw(f, 96, 64, 1, true), "1 + focus");
        // Switched on after the state and focus pictures, so those stay without an outline. f is
        // made anew for the next type, so the setting does not spread.
        f.SetMedOmrids(true);
        all.Add(Draw(f, 96, 64, 1, false), "1 + outline");
    }
    files << all.Save(dir, "frames.png");

    // The program's frame styles and the edge cases worth seeing.
    SheetBuilder used(900, "The program's frame styles and edge cases");
    used.Row("Main panels (rtRifletInd 6/1/1, sky blue, black outline): normal, inactive");
    {
        TRammeGrundX f;
        f.SetArt(rtRifletInd);
        f.SetArtUaktiv(rtRifletInd);
        f.SetBredde(6);
        f.SetBreddeRifler(1);
        f.SetBreddeDybde(1);
        f.SetFarveFelt(platform::clSkyBlue);
        f.SetFarveOmrids(platform::clBlack);
        used.Add(Draw(f, 160, 100, 1, false), "state 1");
        used.Add(Draw(f, 160, 100, 0, false), "state 0");
        // Comes last, so the two pictures before it are drawn from the same style without this
        // setting.
        f.SetMedOmrids(true);
        used.Add(Draw(f, 160, 100, 1, false), "with outline");
    }
    used.Row("Board square (rtInd 5, green, yellow light, black shadow) and board (width 0, green)");
    {
        TRammeGrundX f;
        f.SetArt(rtInd);
        f.SetBredde(5);
        f.SetFarveFelt(platform::clGreen);
        f.SetFarveLys(platform::clYellow);
        f.SetFarveSkygge(platform::clBlack);
        f.SetFarveOmrids(platform::clBlack);
        used.Add(Draw(f, 120, 120, 1, false), "square");
        // A second style object, so the square's colours and type do not reach the width 0 case,
        // which keeps the class defaults apart from width and fill.
        TRammeGrundX g;
        g.SetBredde(0);
        g.SetFarveFelt(platform::clGreen);
        used.Add(Draw(g, 120, 120, 1, false), "width 0");
    }
    used.Row("Library panel frame (rtUd 3, depth 1, focus frame, white outline): without and with focus");
    {
        TRammeGrundX f;
        f.SetArt(rtUd);
        f.SetBredde(3);
        f.SetBreddeDybde(1);
        f.SetFarveOmrids(platform::clWhite);
        f.SetFocusRamme(true);
        // The grey ground lets the white outline colour stand out; on Draw's default white it
        // would be lost. Only the focus argument differs between the two pictures, since
        // SetFocusRamme is on for both.
        used.Add(Draw(f, 120, 80, 1, false, platform::clGray), "no focus");
        used.Add(Draw(f, 120, 80, 1, true, platform::clGray), "focus");
    }
    used.Row("Library field frames (flat, no fill; over blue, down yellow, inactive green) over a grey ground");
    {
        TRammeFeltX f;
        f.SetFarveRamme(platform::clBtnFace);
        f.SetFarveOmrids(platform::clBlack);
        f.SetFarveUaktiv(platform::clGreen);
        f.SetFarveOver(platform::clBlue);
        f.SetFarveAktiv(platform::clYellow);
        // With the fill off, the inside keeps the grey ground, and the states are told apart by
        // the frame alone.
        f.SetMedFeltFarve(false);
        f.SetReaktionNede(rtIngen);
        f.SetReaktionOver(rtIngen);
        const char* names[] = {"0 inactive", "1 normal", "2 down", "3 over"};
        // Stops at state 3 because names has four entries here.
        for (int s = 0; s <= 3; ++s)
            used.Add(Draw(f, 70, 100, s, false, platform::clGray), names[s]);
    }
    used.Row("Edge cases");
    {
        // Each edge case has its own style object, and what it does not set keeps the class
        // default, so a changed default would alter these pictures.
        TRammeX a;
        a.SetArt(rtRifletUd);
        a.SetBredde(5);
        a.SetBreddeRifler(4);
        a.SetBreddeDybde(1);
        used.Add(Draw(a, 110, 70, 1, false), "5/4/1: eight rings");
        TRammeX b;
        b.SetArt(rtRifletUd);
        b.SetBredde(3);
        // BreddeRifler is left at its default, which the caption gives as 0, for comparison with
        // the 4 above.
        b.SetBreddeDybde(1);
        used.Add(Draw(b, 110, 70, 1, false), "3/0/1: five rings");
        TRammeX c;
        c.SetArt(rtUd);
        c.SetBredde(3);
        c.SetBreddeDybde(1);
        used.Add(Draw(c, 110, 70, 1, false), "rtUd 3/1: up, flat, down");
        TRammeX d;
        d.SetBredde(0);
        // With no frame width, the outline is the only line asked for; red makes it easy to find.
        d.SetMedOmrids(true);
        d.SetFarveOmrids(platform::clRed);
        used.Add(Draw(d, 110, 70, 1, false), "width 0, outline");
        TRammeX e;
        e.SetSomListe(true);
        e.SetFarveAktiv(platform::clNavy);
        // Drawn in state 2, down, so that the navy FarveAktiv set above comes into play.
        used.Add(Draw(e, 110, 70, 2, false), "as a list, down");
        TRammeX g;
        g.SetArt(rtUd);
        g.SetBredde(2);
        g.SetMedFeltFarve(false);
        // Magenta marks what was left unpainted, as in the frame command.
        used.Add(Draw(g, 110, 70, 1, false, RGB(255, 0, 255)), "no fill on magenta");
    }
    files << used.Save(dir, "frames-used.png");
    return files;
}

} // namespace gallery
