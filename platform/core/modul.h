#pragma once
// The program's parts that are loaded when first wanted: a module beside the program (the build
// folder) or in <prefix>/lib/nifelt (installed), loaded once and kept as long as the program runs,
// so that their libraries are not loaded before the windows are on the screen.

#include <QString>

namespace platform {

// The function named funktion of the module fil, found from the program's folder; null when the
// module is missing or cannot be loaded, and then fejl (when given) says why, in Danish.
void* ModulFunktion(const QString& programDir, const char* fil, const char* funktion, QString* fejl = nullptr);

} // namespace platform
