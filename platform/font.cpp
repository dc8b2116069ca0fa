#include "platform/font.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <thread>

namespace platform {

namespace {
bool g_registered = false;
bool g_haveTahoma = false;
// Joined at the latest when the program ends, whichever way it ends.
struct TFontSystem {
    std::thread thread;
    ~TFontSystem() { Wait(); }
    void Wait()
    {
        if (thread.joinable())
            thread.join();
    }
} g_fontSystem;
}

void StartFontSystem()
{
    // Qt's font database begins by reading the configuration, which takes milliseconds; done here
    // first, the database finds it read. Fontconfig's start is safe to run beside other threads.
    if (!g_fontSystem.thread.joinable() && !g_registered)
        g_fontSystem.thread = std::thread([] { FcInit(); });
}

void TFont::Assign(const TFont& other)
{
    // The handler runs once, after all four fields are set, so it does not see a half-copied font.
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
    g_fontSystem.Wait();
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
    // Without the family itself the call repeats with Tahoma and ends there, so Arial may come out
    // as DejaVu Sans.
    if (family.compare("MS Sans Serif", Qt::CaseInsensitive) == 0 || family.compare("Arial", Qt::CaseInsensitive) == 0)
        return QFontDatabase::hasFamily(family) ? family : ResolveFamily("Tahoma");
    return family;
}

QFont TFont::ToQFont() const
{
    QFont f(ResolveFamily(Name));
    // Qt wants a positive pixel size, so zero or less becomes 11.
    f.setPixelSize(Height > 0 ? Height : 11);
    f.setBold(Style & fsBold);
    f.setItalic(Style & fsItalic);
    f.setUnderline(Style & fsUnderline);
    f.setStrikeOut(Style & fsStrikeOut);
    f.setStyleStrategy(QFont::NoSubpixelAntialias);
    return f;
}

} // namespace platform
