// nifelt-gallery: draws the framed panel toolkit's components into PNG files.
//   nifelt-gallery all DIR
//   nifelt-gallery frame JSON WxH STATE FOCUS OUT.png
//   nifelt-gallery xramme JSON WxH METHOD OUT.png

#include "tools/nifelt-gallery/gallery.h"

#include "platform/font.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace gallery {

const std::vector<Command>& Commands()
{
    static const std::vector<Command> commands = {
        {"all", "all DIR", RunAll},
        {"frame", "frame JSON WxH STATE FOCUS OUT.png", RunFrame},
        {"xramme", "xramme JSON WxH METHOD OUT.png", RunXRamme},
    };
    return commands;
}

const std::vector<Sheet>& Sheets()
{
    static const std::vector<Sheet> sheets = {
        {"frames", SheetFrames},
        {"panels", SheetPanels},
        {"text fields", SheetTextFields},
        {"button panel", SheetButtonPanel},
        {"picture library", SheetLibrary},
        {"field grids", SheetFieldGrids},
    };
    return sheets;
}

} // namespace gallery

namespace {

int Usage()
{
    std::fprintf(stderr, "usage:\n");
    for (const gallery::Command& c : gallery::Commands())
        std::fprintf(stderr, "  nifelt-gallery %s\n", c.usage);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // The gallery draws off screen; it needs no display.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    platform::RegisterFonts();

    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return Usage();
    for (const gallery::Command& c : gallery::Commands()) {
        if (args.first() == QLatin1String(c.name)) {
            try {
                return c.run(args.mid(1));
            } catch (const std::exception& e) {
                std::fprintf(stderr, "nifelt-gallery %s: %s\n", c.name, e.what());
                return 1;
            }
        }
    }
    return Usage();
}
