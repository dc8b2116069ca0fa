// `all DIR`: writes every sheet of the sheet table into DIR.

#include "tools/nifelt-gallery/gallery.h"

#include <cstdio>

namespace gallery {

int RunAll(const QStringList& args)
{
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: nifelt-gallery all DIR\n");
        return 2;
    }
    QDir dir(args[0]);
    if (!dir.exists() && !QDir().mkpath(args[0])) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(args[0]));
        return 1;
    }
    for (const Sheet& s : Sheets()) {
        const QStringList files = s.write(dir);
        for (const QString& f : files)
            std::printf("%s: %s\n", s.name, qPrintable(f));
    }
    return 0;
}

} // namespace gallery
