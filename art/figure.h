#pragma once
// Shared drawing helpers of the art library (not part of its public interface).

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cstdint>
#include <functional>

namespace art::detail {

// A figure is drawn twice: in colour with antialiasing over its outline colour, and as a hard
// silhouette without antialiasing. Ink tells the drawing code which of the two passes runs and
// turns every colour into black in the silhouette pass.
class Ink {
public:
    explicit Ink(bool silhouette) : silhouette_(silhouette) {}
    bool Silhouette() const { return silhouette_; }
    QColor operator()(const QColor& c) const { return silhouette_ ? QColor(Qt::black) : c; }

    // Fills a shape and draws its outline.
    void Fill(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& outline,
              qreal width) const;
    // Fills a shape without outline.
    void Fill(QPainter& p, const QPainterPath& path, const QColor& fill) const;
    // Strokes a line or curve with round ends.
    void Stroke(QPainter& p, const QPainterPath& path, const QColor& color, qreal width) const;

private:
    bool silhouette_;
};

using FigureDrawer = std::function<void(QPainter&, const Ink&)>;

// Renders a figure of width x height pixels in the given logical coordinate system: pixels
// outside the silhouette are pure white, pixels inside are never pure white (they become
// 0xFEFEFE), and edges are hard against the white so no light fringe shows on a coloured square.
// With fillHoles, white spots that the figure encloses (slivers between touching shapes) become
// part of the figure, so only the surroundings are white.
QImage RenderOnWhite(int width, int height, const QTransform& toPixels, const QColor& backdrop,
                     const FigureDrawer& draw, bool fillHoles = false);

// A transform that maps a logical w x h design onto width x height pixels, keeping proportions
// and centring.
QTransform FitTransform(qreal w, qreal h, int width, int height);

// A small deterministic generator (xorshift) for textures and derived looks.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    std::uint32_t Next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // A value in [0, 1).
    double Unit() { return double(Next() % 100000u) / 100000.0; }

private:
    std::uint32_t state_;
};

// FNV-1a over the UTF-8 bytes: a hash that is the same on every run (unlike qHash).
std::uint32_t StableHash(const QString& text);

} // namespace art::detail
