#pragma once
// The program's sound output, loaded when it is first wanted: the module beside the program
// (the build folder) or in <prefix>/lib/nifelt (installed) holds the output on Qt Multimedia
// (TLydafspiller), so the program's start loads neither Qt Multimedia nor the sound server's
// libraries. Tests and benchmarks use TLydafspiller itself.

#include "platform/core/lydudgang.h"

#include <QString>

#include <memory>

namespace platform {

// The module's file name.
inline constexpr const char* kLydModul = "nifelt-lyd.so";

// The sound output of the module found from the program's folder; null (a silent program) when
// the module is missing or cannot be loaded, which is told on standard error once.
std::unique_ptr<TLydUdgang> NyLydudgang(const QString& programDir);

} // namespace platform

extern "C" platform::TLydUdgang* nifelt_ny_lydudgang();
