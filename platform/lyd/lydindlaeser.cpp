/*
 * Fetches the sound output from a module loaded at run time and hands its ownership to the caller.
 */
#include "platform/core/modul.h"
#include "platform/lyd/lydmodul.h"

#include <cstdio>

namespace platform {

std::unique_ptr<TLydUdgang> NyLydudgang(const QString& programDir)
{
    QString fejl;
    using TNy = TLydUdgang* (*)();
    // The name must match the extern "C" function the module exports.
    auto ny = reinterpret_cast<TNy>(ModulFunktion(programDir, kLydModul, "nifelt_ny_lydudgang", &fejl));
    if (!ny) {
        std::fprintf(stderr, "Nifelt: lyden kan ikke indlæses: %s\n", qPrintable(fejl));
        return nullptr;
    }
    return std::unique_ptr<TLydUdgang>(ny());
}

} // namespace platform
