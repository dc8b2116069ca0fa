/*
 * Fetches the zip code by looking up one exported function by name and calling it.
 */
#include "quiz/pakke/pakkemodul.h"

#include "platform/core/modul.h"

namespace quiz::pakke {

const TPakkeZip* PakkeModul(const QString& programDir, QString* fejl)
{
    using TNy = const TPakkeZip* (*)();
    // The lookup checks no type, so TNy must match the function's declaration.
    auto ny = reinterpret_cast<TNy>(platform::ModulFunktion(programDir, kPakkeModul, "nifelt_pakke_zip", fejl));
    return ny ? ny() : nullptr;
}

} // namespace quiz::pakke
