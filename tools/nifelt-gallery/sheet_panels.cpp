// Sheet of framed panels: frames, background and inner pictures, grey-out, focus.

#include "tools/nifelt-gallery/gallery.h"

#include "toolkit/framed/PreFelter.h"

namespace gallery {

namespace {

using namespace toolkit::framed;

// Makes DoEnter callable from the sheet, which can then show the focus look without a real focus
// change.
class Panel : public TPreFelter {
public:
    using TPreFelter::DoEnter;
};

// Repaints first, so the picture includes whatever the setters changed since the panel was made.
// The copy stays valid after the panel is gone.
QImage Shot(TPreFelter& p)
{
    p.Repaint();
    return p.Canvas().Image().copy();
}

// The cross of the board, black on white, drawn transparent over the square.
QImage Cross(int size)
{
    QImage img(size, size, QImage::Format_RGB32);
    // White is the colour that SheetPanels later makes transparent, so the fill here and
    // TransparentColor there must stay the same. The painter runs without antialiasing, so no
    // blended edge pixels arise that would miss that colour.
    img.fill(Qt::white);
    QPainter p(&img);
    // Pen and end points scale with size: at 160 the pen is 20 wide and the lines run from 32 to
    // 128, with the round ends reaching 10 further.
    p.setPen(QPen(QColor(180, 20, 20), size / 8.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(size * 0.2, size * 0.2), QPointF(size * 0.8, size * 0.8));
    p.drawLine(QPointF(size * 0.8, size * 0.2), QPointF(size * 0.2, size * 0.8));
    return img;
}

} // namespace

QStringList SheetPanels(const QDir& dir)
{
    // Frames and bitmaps are handed to the panels by address. Each is declared before the panels
    // that use it, so it is destroyed after them; keep that order.
    TRammeGrundX main;
    main.SetArt(rtRifletInd);
    main.SetArtUaktiv(rtRifletInd);
    main.SetBredde(6);
    main.SetBreddeRifler(1);
    main.SetBreddeDybde(1);
    main.SetFarveFelt(platform::clSkyBlue);
    main.SetFarveOmrids(platform::clBlack);
    main.SetNytClientRect(true);
    main.SetTilpasAlign(true);

    const platform::TBitmap background(Texture(300, 300, QColor(150, 190, 220), 3));

    SheetBuilder sheet(1000, "Framed panels");
    sheet.Row("Control panel style: outer frame and background picture");
    {
        TPreFelter plain;
        plain.resize(200, 260);
        plain.SetRammeYdre(&main);
        sheet.Add(Shot(plain), "frame only (sky blue fill)");

        TPreFelter withPicture;
        withPicture.resize(200, 260);
        withPicture.SetRammeYdre(&main);
        withPicture.SetBitmapGrund(&background);
        sheet.Add(Shot(withPicture), "background picture");

        TPreFelter grey;
        grey.resize(200, 260);
        grey.SetRammeYdre(&main);
        grey.SetBitmapGrund(&background);
        grey.SetBitmapUaGray(true);
        grey.SetEnabled(false);
        sheet.Add(Shot(grey), "disabled, BitmapUaGray");

        // Set up like grey except for SetBitmapUaGray, so a difference between the two pictures
        // comes from that setting alone.
        TPreFelter noGrey;
        noGrey.resize(200, 260);
        noGrey.SetRammeYdre(&main);
        noGrey.SetBitmapGrund(&background);
        noGrey.SetEnabled(false);
        sheet.Add(Shot(noGrey), "disabled, no grey-out");
    }

    sheet.Row("Inner frame and inner picture; focus; the board square with a cross");
    {
        TRammeGrundX outer;
        outer.SetArt(rtUd);
        outer.SetBredde(4);
        outer.SetBreddeDybde(2);
        outer.SetAfstandV(10);
        outer.SetAfstandH(10);
        outer.SetAfstandO(10);
        // One distance differs from the other three, so a value applied to the wrong side would be
        // visible.
        outer.SetAfstandN(30);
        // Set on the frame that three panels share, but only focused gets a DoEnter call.
        outer.SetFocusRamme(true);
        outer.SetFarveOmrids(platform::clBlack);
        TRammeIndreX inner;
        inner.SetArt(rtInd);
        inner.SetBredde(3);
        inner.SetBreddeDybde(1);
        inner.SetFarveFelt(platform::clWhite);

        const platform::TBitmap portrait(Portrait(150, 200, 4));
        TPreFelter framedPicture;
        framedPicture.resize(200, 260);
        framedPicture.SetRammeYdre(&outer);
        framedPicture.SetRammeIndre(&inner);
        framedPicture.SetBitmapGrund(&background);
        framedPicture.SetBitmapIndre(&portrait);
        sheet.Add(Shot(framedPicture), "outer + inner frame, two pictures");

        Panel focused;
        focused.resize(200, 260);
        focused.SetRammeYdre(&outer);
        focused.SetRammeIndre(&inner);
        focused.SetBitmapGrund(&background);
        focused.SetBitmapIndre(&portrait);
        focused.SetTabStop(true);
        focused.Repaint();
        // The canvas is copied directly afterwards instead of through Shot, so the picture shows
        // what DoEnter left there, with no repaint in between.
        focused.DoEnter();
        sheet.Add(focused.Canvas().Image().copy(), "keyboard focus (focus frame)");

        TPreFelter greyed;
        greyed.resize(200, 260);
        greyed.SetRammeYdre(&outer);
        greyed.SetRammeIndre(&inner);
        greyed.SetBitmapGrund(&background);
        greyed.SetBitmapIndre(&portrait);
        greyed.SetBitmapUaGray(true);
        greyed.SetEnabled(false);
        sheet.Add(Shot(greyed), "disabled, both pictures greyed");

        TRammeGrundX squareFrame;
        squareFrame.SetArt(rtInd);
        squareFrame.SetBredde(5);
        squareFrame.SetFarveFelt(platform::clGreen);
        squareFrame.SetFarveLys(platform::clYellow);
        squareFrame.SetFarveSkygge(platform::clBlack);
        // Not const like the other bitmaps, because the transparency is set after construction.
        // With another key colour the white box around the cross would hide the ground.
        platform::TBitmap cross(Cross(160));
        cross.Transparent = true;
        cross.TransparentColor = platform::clWhite;
        const platform::TBitmap squareGround(Texture(170, 170, QColor(70, 150, 70), 9));
        TPreFelter square;
        // The sizes belong together: 170 less the frame's 5 on each side leaves 160, the size of
        // the cross.
        square.resize(170, 170);
        square.SetRammeYdre(&squareFrame);
        square.SetBitmapGrund(&squareGround);
        square.SetBitmapIndre(&cross);
        sheet.Add(Shot(square), "board square, transparent cross");
    }
    return {sheet.Save(dir, "panels.png")};
}

} // namespace gallery
