#pragma once
// The drawing surface of both toolkits. It follows these pixel rules exactly:
// - Rectangle(L, T, R, B) fills L <= x < R, T <= y < B with the brush (unless the brush is clear)
//   and draws a one-pixel border in the pen colour on the outermost pixels of that area;
// - MoveTo then LineTo colours the start point and every pixel of the line up to, but not
//   including, the end point; the next line starts at that end point;
// - SetPixel colours one pixel;
// - StretchDraw into (L, T, R, B) covers L <= x < R, T <= y < B.
// Antialiasing is off for shapes, so results can be checked pixel by pixel. Text is drawn with
// its top-left corner at the given point.

#include "platform/color.h"
#include "platform/font.h"
#include "platform/geometry.h"

#include <QImage>
#include <QPointF>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;

namespace platform {

class TBitmap;

enum class TBrushStyle { bsSolid, bsClear };
enum class TPenStyle { psSolid, psClear };

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = TPenStyle::psSolid;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
};

class TCanvas {
public:
    // A canvas on any paint device (a widget inside its paint event, an image, a pixmap).
    // Painting begins at the first drawing call and ends with EndPaint() or destruction.
    explicit TCanvas(QPaintDevice* device);
    virtual ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    TPoint PenPos() const { return penPos_; }
    void MoveTo(int x, int y);
    void LineTo(int x, int y);

    void Rectangle(int l, int t, int r, int b);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    // Fills the area with the brush only (no border), even when the brush style is clear.
    void FillRect(const TRect& r);
    // A one-pixel border in the brush colour on the outermost pixels of the area.
    void FrameRect(const TRect& r);
    void Ellipse(int l, int t, int r, int b);
    void SetPixel(int x, int y, TColor c);
    // Colours the pixels of the area (L <= x < R) whose x + y is even: a 50 % chequerboard.
    void Chequer(const TRect& r, TColor c);
    // Reading pixels is possible on image canvases; other canvases give clNone.
    virtual TColor GetPixel(int x, int y);

    // Pictures: a bitmap with Transparent set leaves its transparent colour out.
    void Draw(int x, int y, const TBitmap& bmp);
    void StretchDraw(const TRect& r, const TBitmap& bmp);
    void DrawImage(int x, int y, const QImage& img, double opacity = 1.0);
    void StretchDrawImage(const TRect& r, const QImage& img, double opacity = 1.0);

    virtual int TextWidth(const QString& s);
    virtual int TextHeight(const QString& s);
    // Top-left corner at (x, y). With a solid brush the text's box is filled with the brush first.
    virtual void TextOut(int x, int y, const QString& s);

    // Clipping to a rectangle (covered pixels only); ClearClip removes it.
    void SetClipRect(const TRect& r);
    void ClearClip();

    // Finishes painting (pending drawing lands on the device); drawing again begins anew.
    void EndPaint();

    // The underlying painter, begun on demand, for drawing the rules above do not cover.
    QPainter& Painter();

protected:
    QPaintDevice* device_;

private:
    void Span(int x0, int y0, int x1, int y1, TColor c); // axis-aligned run, both ends included
    void Plot(int x, int y, TColor c);

    std::unique_ptr<QPainter> painter_;
    TPoint penPos_;
    bool clipped_ = false;
    TRect clip_;
};

// A canvas over its own image, with pixel read-back.
class TImageCanvas : public TCanvas {
public:
    TImageCanvas(int width, int height, TColor fill = clWhite);
    ~TImageCanvas() override;

    // A canvas drawn at a scale: its image has width x height times skala pixels and carries
    // that scale as its pixel ratio; drawing, Width and Height are in the unscaled units.
    static std::unique_ptr<TImageCanvas> Skaleret(int width, int height, double skala, TColor fill = clWhite);

    TColor GetPixel(int x, int y) override;
    const QImage& Image();
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_ = 0;
    int height_ = 0;
    // Held through a pointer so the image exists before the base canvas is given its device.
    std::unique_ptr<QImage> image_;
    TImageCanvas(std::unique_ptr<QImage> img, TColor fill);
};

// An image canvas with fixed, fake text metrics, so text layout can be checked to the pixel:
// every character is CharWidth wide (unless listed in Widths) and every text is LineHeight high.
// TextOut records each call instead of drawing glyphs.
class TFakeTextCanvas : public TImageCanvas {
public:
    struct TextCall {
        int X;
        int Y;
        QString Text;
        TColor Color;
        TFontStyles Style;
    };

    TFakeTextCanvas(int width, int height, int charWidth = 10, int lineHeight = 13, TColor fill = clWhite);

    int CharWidth;
    int LineHeight;
    std::map<QChar, int> Widths;
    std::vector<TextCall> Calls;

    int TextWidth(const QString& s) override;
    int TextHeight(const QString& s) override;
    void TextOut(int x, int y, const QString& s) override;
};

// Draws img, made at the resolution of the device the painter draws on, with its top-left corner
// on the device pixel nearest to the logical point at. While the painter only scales and moves,
// the picture is copied pixel for pixel: through a scaled painter Qt would resample it, blending
// every pixel and handing the rows to helper threads, which is many times slower.
void DrawOnDevicePixels(QPainter& painter, const QPointF& at, const QImage& img);

} // namespace platform
