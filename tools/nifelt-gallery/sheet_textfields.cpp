// Sheet of text field styles: each writing mode in each field state, inside a field frame.

#include "tools/nifelt-gallery/gallery.h"

#include "toolkit/framed/RammeX.h"
#include "toolkit/framed/TekstX.h"

#include "platform/canvas.h"

#include <functional>

namespace gallery {

namespace {

using namespace toolkit::framed;

// The frame goes first because its fill would otherwise cover the text. Both get the same state,
// so frame and text show the same reaction.
QImage Field(TRammeFeltX& frame, TTekstX& style, const platform::TFont& font, const QString& text, int state, int w, int h)
{
    platform::TImageCanvas c(w, h, platform::clWhite);
    frame.MakeRamme(c, {0, 0, w - 1, h - 1}, state, false);
    // With width 2 and margin 2 this is 4, so a 150 x 40 field gives its text the rectangle from
    // 4, 4 to 146, 36.
    const int in = frame.Bredde() + frame.Margen();
    style.SkrivTekst(c, {in, in, w - in, h - in}, font, text, state);
    return c.Image().copy();
}

} // namespace

QStringList SheetTextFields(const QDir& dir)
{
    TRammeFeltX frame;
    frame.SetArt(rtUd);
    frame.SetArtUaktiv(rtIngen);
    frame.SetReaktionNede(rtInd);
    frame.SetReaktionOver(rtUd);
    frame.SetBredde(2);
    frame.SetMargen(2);
    frame.SetFarveFelt(platform::RGB(235, 240, 250));
    frame.SetFarveUaktiv(platform::clSilver);

    platform::TFont font;
    font.Name = "Tahoma";
    font.Height = 13;

    // set changes only what the mode is about; an empty one shows the style with its defaults, the
    // three text colours aside.
    struct Mode {
        const char* name;
        QString text;
        int w, h;
        std::function<void(TTekstX&)> set;
    };
    // The two wrapped modes share a setter and differ in text and height: inside the frame they
    // have 60 - 8 = 52 and 40 - 8 = 32 pixels for lines of a 13 pixel font.
    const Mode modes[] = {
        {"centred", "Kontrolpanelet", 150, 40, [](TTekstX&) {}},
        {"left, top, margins 4", "Kontrolpanelet", 150, 40,
         [](TTekstX& t) { t.SetAlignVandret(avVenstre); t.SetAlignLodret(alOppe); t.SetMargenVenstre(4); t.SetMargenOppe(4); }},
        {"right, bottom", "Kontrolpanelet", 150, 40, [](TTekstX& t) { t.SetAlignVandret(avHojre); t.SetAlignLodret(alNede); }},
        {"too wide: cut with ...", "Rediger quiz spørgsmål og svar", 150, 40, [](TTekstX&) {}},
        {"accelerator (Genkey)", "&Enig / &Uenig", 150, 40, [](TTekstX& t) { t.SetGenkey(true); }},
        {"shadow", "Tre på stribe", 150, 40, [](TTekstX& t) { t.SetSkyggeTekst(true); t.SetFarveSkygge(platform::clSilver); }},
        {"vertical", "Runde 2", 40, 130, [](TTekstX& t) { t.SetLodretTekst(true); }},
        {"wrapped", "Der er valgt 9 deltagere til panelet", 150, 60, [](TTekstX& t) { t.SetOpdelTekst(true); }},
        {"wrapped, lines run out", "Der er valgt 9 deltagere til panelet i denne quiz om dansk historie", 150, 40, [](TTekstX& t) { t.SetOpdelTekst(true); }},
    };
    // Indexed by the state number passed to Field, so the order must follow the numbers 0 to 3.
    const char* states[] = {"0 inactive", "1 normal", "2 down", "3 over"};

    SheetBuilder sheet(760, "Text fields (Tahoma 13 px) in field frames, states 0 to 3");
    for (const Mode& m : modes) {
        sheet.Row(m.name);
        for (int s = 0; s <= 3; ++s) {
            // A new style for each picture, since settings such as vertical or wrapped text would
            // otherwise stay on for the modes that follow.
            TTekstX style;
            style.SetFarveNormal(platform::clBlack);
            style.SetFarveAktiv(platform::clNavy);
            style.SetFarveOver(platform::clBlue);
            // Runs after the common colours, so a mode can override them.
            m.set(style);
            sheet.Add(Field(frame, style, font, m.text, s, m.w, m.h), states[s]);
        }
    }
    return {sheet.Save(dir, "textfields.png")};
}

} // namespace gallery
