#pragma once
// Fonts by family, pixel height, style and colour, as the windows and toolkits describe them.

#include "platform/color.h"

#include <QFont>
#include <QString>

#include <functional>

namespace platform {

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

class TFont {
public:
    QString Name = "Tahoma";
    int Height = 11;       // character cell height in pixels
    TFontStyles Style = 0;
    TColor Color = clWindowText;

    // Raised by the setters below (plain field writes do not raise it).
    std::function<void()> OnChange;

    void SetName(const QString& v) { Name = v; Changed(); }
    void SetHeight(int v) { Height = v; Changed(); }
    void SetStyle(TFontStyles v) { Style = v; Changed(); }
    void SetColor(TColor v) { Color = v; Changed(); }

    // Takes over name, height, style and colour (not the change handler).
    void Assign(const TFont& other);

    // The Qt font with the family resolved (Tahoma when registered, else DejaVu Sans).
    QFont ToQFont() const;

    friend bool operator==(const TFont& a, const TFont& b)
    {
        return a.Name == b.Name && a.Height == b.Height && a.Style == b.Style && a.Color == b.Color;
    }

private:
    void Changed() { if (OnChange) OnChange(); }
};

// Registers the program's fonts (Tahoma from the Wine fonts when installed). Call once at start;
// safe to call again.
// Reads the font system's configuration and font lists on a thread of their own, so that it
// runs while the program connects to the display; the first font use waits for it. Call it
// first thing in main.
void StartFontSystem();
void RegisterFonts();

// The family that stands in for a requested one on this machine.
QString ResolveFamily(const QString& family);

} // namespace platform
