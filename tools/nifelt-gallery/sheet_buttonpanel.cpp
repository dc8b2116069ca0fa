// Sheet of button panels: fields with pictures and texts in their states, tool mode, keyboard
// focus and paging.

#include "tools/nifelt-gallery/gallery.h"

#include "toolkit/framed/KnapPan.h"

#include <memory>

namespace gallery {

namespace {

using namespace toolkit::framed;

// The styles one button panel needs; one set serves every panel of the sheet.
struct Styles {
    TRammeGrundX outer;
    TRammeFeltX field;
    // Declared before pictures, which is given its address, so it is destroyed after pictures.
    platform::TImageList list{32, 32};
    TBitmapX pictures;
    TTekstX texts;

    Styles()
    {
        outer.SetArt(rtUd);
        outer.SetBredde(3);
        outer.SetBreddeDybde(1);
        outer.SetAfstandV(3);
        outer.SetAfstandH(3);
        outer.SetAfstandO(3);
        outer.SetAfstandN(3);
        outer.SetFarveFelt(platform::RGB(210, 220, 235));
        outer.SetFocusRamme(true);
        outer.SetFarveOmrids(platform::clNavy);
        field.SetArt(rtUd);
        field.SetArtUaktiv(rtIngen);
        field.SetReaktionNede(rtInd);
        field.SetReaktionOver(rtUd);
        field.SetBredde(3);
        field.SetBreddeDybde(1);
        field.SetFarveRamme(platform::clBtnFace);
        field.SetFarveOver(platform::RGB(90, 140, 230));
        field.SetFarveAktiv(platform::RGB(240, 200, 40));
        field.SetFarveUaktiv(platform::clSilver);
        field.SetFocusRamme(true);
        field.SetFarveOmrids(platform::clBlack);
        field.SetAfstandLodret(4);
        field.SetAfstandVandret(4);
        field.SetMargen(2);
        // One symbol for each item of the largest panel below, which has 20.
        for (int i = 0; i < 20; ++i)
            list.Add(Symbol(32, i));
        pictures.SetBitmapListe(&list);
        pictures.SetBitType(btUnikSimpel);
        pictures.SetCentrer(true);
        pictures.SetY1(-8);
        pictures.SetGennemsigtig(true);
        texts.SetAlignLodret(alNede);
        texts.SetMargenNede(2);
        texts.SetFarveOver(platform::clNavy);
    }
};

// Builds a painted panel of 5 x 2 fields. The panel is handed the addresses of members of s, so s
// must outlive it; SheetButtonPanel declares s ahead of every panel for that reason.
std::unique_ptr<TKnapPan> MakePanel(Styles& s, int items)
{
    auto p = std::make_unique<TKnapPan>();
    // Five columns and two rows give 432 x 160 pixels.
    p->resize(5 * 84 + 12, 2 * 74 + 12);
    p->SetRammeYdre(&s.outer);
    p->SetRammeFelt(&s.field);
    p->SetBitmapFelt(&s.pictures);
    p->SetTekstFelt(&s.texts);
    p->Font.Name = "Tahoma";
    p->Font.Height = 11;
    QStringList names;
    for (int i = 0; i < items; ++i)
        names << PersonName(i);
    p->SetTekst(names);
    p->SetAntalVandret(5);
    p->SetAntalLodret(2);
    // May exceed the ten visible fields: with 20, the paging case moves on to the second ten.
    p->SetAntalIalt(items);
    p->Repaint();
    return p;
}

// Gives a point to aim mouse events at. n counts from 0 and must be a valid index into Felter(),
// as it is not checked here. With Left 10 and Right 93 the integer middle is 51.
QPoint Centre(const TKnapPan& p, int n)
{
    const TRect r = p.Felter()[std::size_t(n)].IR;
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// Takes the canvas as it stands, without a repaint. The deep copy keeps the picture valid after
// the panel is gone.
QImage Shot(TKnapPan& p)
{
    return p.Canvas().Image().copy();
}

} // namespace

// Each picture gets its own panel in its own block, so a press, focus or inactive field from one
// case cannot show in the next.
QStringList SheetButtonPanel(const QDir& dir)
{
    Styles s;
    SheetBuilder sheet(1000, "Button panel (5 x 2 fields, pictures from a bitmap source, texts from a text field style)");
    sheet.Row("Field states");
    {
        auto p = MakePanel(s, 10);
        sheet.Add(Shot(*p), "all normal");
    }
    {
        auto p = MakePanel(s, 10);
        p->EnableFelt(6, false);
        const QPoint c = Centre(*p, 2);
        p->MouseMove(0, c.x(), c.y());
        sheet.Add(Shot(*p), "pointer over field 2, field 6 inactive");
    }
    {
        auto p = MakePanel(s, 10);
        const QPoint c = Centre(*p, 3);
        // No MouseUp follows, so the picture catches the field while it is held down.
        p->MouseDown(mbLeft, 0, c.x(), c.y());
        sheet.Add(Shot(*p), "field 3 pressed");
    }
    {
        auto p = MakePanel(s, 10);
        p->SetEnabled(false);
        p->Repaint();
        sheet.Add(Shot(*p), "panel disabled (pictures blended)");
    }
    sheet.Row("Tool mode, keyboard focus, paging");
    {
        auto p = MakePanel(s, 10);
        p->SetToolFunktion(true);
        const QPoint a = Centre(*p, 1);
        p->MouseDown(mbLeft, 0, a.x(), a.y());
        // Down and up make a whole click on field 1, and only then does the pointer move to field
        // 7, so both states show at once.
        p->MouseUp(mbLeft, 0, a.x(), a.y());
        const QPoint b = Centre(*p, 7);
        p->MouseMove(0, b.x(), b.y());
        sheet.Add(Shot(*p), "tool mode: field 1 down, pointer over 7");
    }
    {
        auto p = MakePanel(s, 10);
        p->SetTabStop(true);
        p->DoEnter();
        p->KeyDown(vkRight, 0); // from no field to field 0
        p->KeyDown(vkRight, 0);
        // The second Right leads to field 1; with five fields to a row, Down then goes to 1 + 5 =
        // 6.
        p->KeyDown(vkDown, 0);
        sheet.Add(Shot(*p), "keyboard focus: Right, Right, Down to field 6");
    }
    {
        auto p = MakePanel(s, 20);
        p->SetRulRundt(false);
        // Ten fields starting at item 10 show items 10 to 19, the last page of the 20.
        p->SetStartNr(10);
        sheet.Add(Shot(*p), "20 items, StartNr 10");
    }
    return {sheet.Save(dir, "buttonpanel.png")};
}

} // namespace gallery
