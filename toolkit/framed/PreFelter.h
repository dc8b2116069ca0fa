#pragma once
// The framed panel: the owner-drawn container every window is built from, and the base of the
// field grids. From the outside in it draws an outer frame around the whole panel, a background
// picture inside that frame, an inner frame around a content rectangle and an inner picture
// inside the inner frame. It greys its pictures out while disabled, holds child controls and
// gives them a client area derived from its frames.
//
// The panel draws into an image of its own size (its Canvas) and shows that image when Qt asks
// it to paint. A full paint happens when the panel has been invalidated; the field grids also
// redraw single fields into the image at once, between full paints. A plain panel whose Canvas
// nobody asked for keeps no image: it draws itself in full straight onto the screen at each paint.

#include "toolkit/framed/RammeX.h"

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/geometry.h"
#include "platform/tegneskala.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace toolkit::framed {

using platform::TBitmap;
using platform::TImageCanvas;

// The file name without its folder (everything up to the last "/" or "\\", or a drive colon).
QString ExtractFileName(const QString& path);
// The file name without its folder, cut before its first full stop.
QString NoExt(const QString& FNavn);

class TPreFelter : public QWidget {
    Q_OBJECT
public:
    explicit TPreFelter(QWidget* parent = nullptr);
    ~TPreFelter() override;

    // --- settings ---
    TRammeGrundX* RammeYdre() const { return FRammeYdre; }
    void SetRammeYdre(TRammeGrundX* v);
    TRammeIndreX* RammeIndre() const { return FRammeIndre; }
    void SetRammeIndre(TRammeIndreX* v);
    // The pictures belong to the panel; setting one copies the given picture (nullptr or an
    // empty picture removes it).
    const TBitmap& BitmapGrund() const { return FBitmapGrund; }
    void SetBitmapGrund(const TBitmap* v);
    const TBitmap& BitmapIndre() const { return FBitmapIndre; }
    void SetBitmapIndre(const TBitmap* v);
    bool BitmapUaGray() const { return FBitmapUaGray; }
    void SetBitmapUaGray(bool v);
    // Draws the inner picture afresh at the size it lands in when the panel is drawn enlarged
    // (see platform::TegneSkala); without it the picture itself is scaled.
    platform::TBilledKilde KildeIndre;

    // Shows wherever the panel draws nothing.
    TColor Color() const { return FColor; }
    void SetColor(TColor v);
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool v);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool v);

    std::function<void(TPreFelter* Sender)> OndblClick;
    std::function<void(TPreFelter* Sender)> OnMouseEnter;
    std::function<void(TPreFelter* Sender)> OnMouseLeave;

    // The panel's drawing surface (its own image, sized like the panel).
    TImageCanvas& Canvas();
    // Draws into the given canvas from now on, for as long as the panel keeps its size (a canvas
    // with fixed text metrics makes the text layout checkable to the pixel).
    void SetCanvas(std::unique_ptr<TImageCanvas> c);

    // --- state ---
    bool CompoPainted() const { return FCompoPainted; }
    bool CompoBeregnet() const { return FCompoBeregnet; }
    bool Focus() const { return FFocus; }
    TRect GrundRekt() const { return FGrundRekt; }
    TRect IndreRekt() const { return FIndreRekt; }
    TRect CompoRekt() const { return FCompoRekt; }
    TRect BitRekt() const { return FBitRekt; }
    TRect FeltRekt() const { return FFeltRekt; }
    TRect ClientRekt() const { return FClientRekt; }

    // Asks for a full paint when Qt next paints the panel.
    void Invalidate();
    // Paints the panel into its canvas now (and shows it at the next screen update).
    void Repaint();
    // Paints the panel into its canvas now, without asking for a screen update.
    void Redraw();

    // The client area for child controls; Rect comes in as the panel's client rectangle. The
    // panel's contents margins follow it, so a layout set on the panel keeps its children there.
    virtual void AdjustClientRect(TRect& Rect);

    // --- file names ---
    // The part after the first full stop (empty without one), cut to 255 single-byte characters.
    static QString GetExt(const QString& FNavn);
    // The part before the first full stop (the whole name without one), a full stop and Ext.
    static QString SetExt(const QString& FNavn, const QString& Ext);
    // The file name without its folder, cut before its first full stop (255 characters at most).
    static QString FilCaption(const QString& FNavn);
    // Loads a picture file into Bitmap: as JPEG when GetExt is exactly "jpg", otherwise as a
    // Windows bitmap. A missing file changes nothing; a file that cannot be decoded throws
    // platform::EInvalidGraphic.
    static void KunBitmap(const QString& FNavn, TBitmap& Bitmap);

protected:
    // Draws the whole panel on the canvas (which is filled with Color first).
    virtual void Paint();
    // Keyboard focus arrives or leaves.
    virtual void DoEnter();
    virtual void DoExit();
    // Whether the panel may paint straight onto the screen instead of keeping an image of its
    // own. A panel that draws only in Paint, never through Canvas(), may; a kind that draws into
    // its image between full paints (the field grids redraw single fields at once) must keep
    // its image, and says no.
    virtual bool MaaDeleBillede() const { return true; }

    void BeregnCompo();
    void MakeCompo();
    void MakeBitmapGrund();
    void MakeBitmapIndre();
    // Redraws at once only the frames whose style shows focus, leaving their insides alone.
    void KunRamme();
    // The drawing state passed to the frames: 1 while enabled, 0 while disabled.
    int PanelTilstand() const { return FEnabled ? tsNormal : tsInaktiv; }
    // Shows what was drawn into the canvas outside a full paint.
    void Flush() { update(); }
    // Sets the contents margins from AdjustClientRect.
    void UpdateClientMargins();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

    bool FCompoPainted = false;
    bool FCompoBeregnet = false;
    bool FFocus = false;
    TRect FGrundRekt;
    TRect FIndreRekt;
    TRect FCompoRekt;
    TRect FBitRekt;
    TRect FFeltRekt;
    TRect FClientRekt;

private:
    void PaintBitmap(const TBitmap& bmp, const TRect& r, const platform::TBilledKilde* kilde, QImage& skaleret);
    void PaintEnlarged(double skala);
    static void StretchDrawOnScreen(TCanvas& screen, const TRect& r, const TBitmap& bmp);
    TRect CoveredByPaint();
    // Where the panel draws: the screen during a plain panel's paint, otherwise its Canvas.
    TCanvas& DrawingCanvas();

    TRammeGrundX* FRammeYdre = nullptr;
    TRammeIndreX* FRammeIndre = nullptr;
    TBitmap FBitmapGrund;
    TBitmap FBitmapIndre;
    bool FBitmapUaGray = false;
    TColor FColor = platform::clWindow;
    bool FEnabled = true;
    bool FTabStop = false;

    bool DrawsStraightOnScreen() const;

    std::unique_ptr<TImageCanvas> canvas_;
    TCanvas* screen_ = nullptr; // the panel on screen, while a plain panel paints
    bool dirty_ = true;
    // The pictures as drawn at the last enlarged paint, at the screen's resolution.
    QImage skaleretGrund_;
    QImage skaleretIndre_;
};

} // namespace toolkit::framed
