/*
 * Turns stored colour values into Qt colours and back. ToQColor does the resolving: system colours
 * go through the application palette first, then a fixed table. Nothing is cached, so a palette
 * change shows at the next call.
 */
#include "platform/color.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace platform {

namespace {

// Classic desktop values, used when no application (and so no palette) exists.
TColor FallbackSystemColor(int index)
{
    switch (index) {
    case 5: return clWhite;
    case 8: return clBlack;
    case 13: return RGB(0, 120, 215);
    case 14: return clWhite;
    case 15: return RGB(240, 240, 240);
    case 16: return RGB(160, 160, 160);
    case 17: return RGB(109, 109, 109);
    case 18: return clBlack;
    case 20: return clWhite;
    default: return RGB(200, 200, 200);
    }
}

// Leaves role unset when it returns false, so callers must test the result first.
bool PaletteRole(int index, QPalette::ColorRole& role)
{
    switch (index) {
    case 5: role = QPalette::Base; return true;
    case 8: role = QPalette::Text; return true;
    case 13: role = QPalette::Highlight; return true;
    case 14: role = QPalette::HighlightedText; return true;
    case 15: role = QPalette::Button; return true;
    case 16: role = QPalette::Dark; return true;
    case 17: role = QPalette::PlaceholderText; return true;
    case 18: role = QPalette::ButtonText; return true;
    case 20: role = QPalette::Light; return true;
    default: return false;
    }
}

} // namespace

QColor ToQColor(TColor c)
{
    // Must come first: clNone's high byte is 0x1F, so it would otherwise end as opaque white.
    if (c == clNone)
        return QColor(0, 0, 0, 0);
    if (IsSystemColor(c)) {
        const int index = int(c & 0xFF);
        QPalette::ColorRole role;
        if (qApp && PaletteRole(index, role))
            return QApplication::palette().color(QPalette::Active, role);
        // Also reached with an application running: clScrollBar (index 0) has no role and gets the
        // default 200 grey.
        const TColor f = FallbackSystemColor(index);
        return QColor(GetRValue(f), GetGValue(f), GetBValue(f));
    }
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

TColor ColorToRGB(TColor c)
{
    // clNone comes back as 0, equal to clBlack, because the alpha is dropped.
    return FromQColor(ToQColor(c));
}

TColor FromQColor(const QColor& c)
{
    return RGB(c.red(), c.green(), c.blue());
}

} // namespace platform
