#pragma once
// Colour values as the program stores them: red in the low byte, then green, then blue.
// A value whose high byte is 0xFF names a system colour by its low byte; it is resolved
// against the active style's palette when something is drawn.

#include <cstdint>

class QColor;

namespace platform {

using TColor = std::uint32_t;

constexpr TColor RGB(int r, int g, int b)
{
    return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}
constexpr int GetRValue(TColor c) { return int(c & 0xFF); }
constexpr int GetGValue(TColor c) { return int((c >> 8) & 0xFF); }
constexpr int GetBValue(TColor c) { return int((c >> 16) & 0xFF); }
constexpr bool IsSystemColor(TColor c) { return (c >> 24) == 0xFF; }

// "No colour": draws nothing where a colour is optional.
constexpr TColor clNone = 0x1FFFFFFF;

// Standard colours.
constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clMaroon = RGB(128, 0, 0);
constexpr TColor clLime = RGB(0, 255, 0);
constexpr TColor clGreen = RGB(0, 128, 0);
constexpr TColor clBlue = RGB(0, 0, 255);
constexpr TColor clNavy = RGB(0, 0, 128);
constexpr TColor clYellow = RGB(255, 255, 0);
constexpr TColor clOlive = RGB(128, 128, 0);
constexpr TColor clPurple = RGB(128, 0, 128);
constexpr TColor clTeal = RGB(0, 128, 128);
constexpr TColor clFuchsia = RGB(255, 0, 255);
constexpr TColor clAqua = RGB(0, 255, 255);
constexpr TColor clGray = RGB(128, 128, 128);
constexpr TColor clSilver = RGB(192, 192, 192);
constexpr TColor clSkyBlue = RGB(166, 202, 240);
constexpr TColor clMoneyGreen = RGB(192, 220, 192);
constexpr TColor clCream = RGB(255, 251, 240);

// System colours (high byte 0xFF, index in the low byte).
constexpr TColor clScrollBar = 0xFF000000;
constexpr TColor clWindow = 0xFF000005;
constexpr TColor clWindowText = 0xFF000008;
constexpr TColor clHighlight = 0xFF00000D;
constexpr TColor clHighlightText = 0xFF00000E;
constexpr TColor clBtnFace = 0xFF00000F;
constexpr TColor clBtnShadow = 0xFF000010;
constexpr TColor clGrayText = 0xFF000011;
constexpr TColor clBtnText = 0xFF000012;
constexpr TColor clBtnHighlight = 0xFF000014;

// The concrete colour a value stands for now; system colours come from the application palette
// (or a built-in table when no application runs). clNone resolves to transparent.
QColor ToQColor(TColor c);

// The value as a plain RGB value (system colours resolved).
TColor ColorToRGB(TColor c);

// The value of a QColor (alpha ignored).
TColor FromQColor(const QColor& c);

} // namespace platform
