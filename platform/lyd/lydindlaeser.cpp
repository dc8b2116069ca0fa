#include "platform/lyd/lydmodul.h"

#include <QFileInfo>

#include <cstdio>

#include <dlfcn.h>

namespace platform {

std::unique_ptr<TLydUdgang> NyLydudgang(const QString& programDir)
{
    // The module stays loaded as long as the program runs: the output's code lives in it.
    static void* modul = nullptr;
    if (!modul) {
        QString fejl;
        for (const QString& fil : {programDir + QStringLiteral("/") + QLatin1String(kLydModul),
                                   programDir + QStringLiteral("/../lib/nifelt/") + QLatin1String(kLydModul)}) {
            if (!QFileInfo::exists(fil))
                continue;
            modul = dlopen(QFile::encodeName(fil).constData(), RTLD_NOW | RTLD_LOCAL);
            if (modul)
                break;
            fejl = QString::fromLocal8Bit(dlerror());
        }
        if (!modul) {
            std::fprintf(stderr, "Nifelt: lyden kan ikke indlæses: %s\n",
                         qPrintable(fejl.isEmpty() ? QStringLiteral("%1 findes ikke").arg(QLatin1String(kLydModul)) : fejl));
            return nullptr;
        }
    }
    using TNy = TLydUdgang* (*)();
    auto ny = reinterpret_cast<TNy>(dlsym(modul, "nifelt_ny_lydudgang"));
    return ny ? std::unique_ptr<TLydUdgang>(ny()) : nullptr;
}

} // namespace platform
