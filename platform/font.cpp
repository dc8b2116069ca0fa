#include "platform/font.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace platform {

namespace {
bool g_registered = false;
bool g_haveTahoma = false;
}

void TFont::Assign(const TFont& other)
{
    Name = other.Name;
    Height = other.Height;
    Style = other.Style;
    Color = other.Color;
    Changed();
}

void RegisterFonts()
{
    if (g_registered)
        return;
    g_registered = true;
    // Only the regular face. The Wine fonts' bold file is marked bold but draws its outlines at
    // the regular weight (only its 11-pixel bitmaps are bold), so with it registered bold text
    // came out as regular text spaced wider. Without it the font engine thickens the regular
    // outlines for bold, which shows.
    const QStringList candidates = {
        "/usr/share/wine/fonts/tahoma.ttf",
        "/usr/share/fonts/truetype/wine/tahoma.ttf",
    };
    for (const QString& path : candidates) {
        if (QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0)
            g_haveTahoma = true;
    }
    if (!g_haveTahoma)
        g_haveTahoma = QFontDatabase::hasFamily("Tahoma");
}

QString ResolveFamily(const QString& family)
{
    RegisterFonts();
    if (family.compare("Tahoma", Qt::CaseInsensitive) == 0 || family.isEmpty())
        return g_haveTahoma ? QStringLiteral("Tahoma") : QStringLiteral("DejaVu Sans");
    if (family.compare("MS Sans Serif", Qt::CaseInsensitive) == 0 || family.compare("Arial", Qt::CaseInsensitive) == 0)
        return QFontDatabase::hasFamily(family) ? family : ResolveFamily("Tahoma");
    return family;
}

QFont TFont::ToQFont() const
{
    QFont f(ResolveFamily(Name));
    f.setPixelSize(Height > 0 ? Height : 11);
    f.setBold(Style & fsBold);
    f.setItalic(Style & fsItalic);
    f.setUnderline(Style & fsUnderline);
    f.setStrikeOut(Style & fsStrikeOut);
    f.setStyleStrategy(QFont::NoSubpixelAntialias);
    return f;
}

} // namespace platform
