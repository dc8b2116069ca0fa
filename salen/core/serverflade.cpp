#include "salen/core/serverflade.h"

#include "platform/core/modul.h"

// Defined when the server is linked into the program itself (nifelt_salen_fabrik); the program
// proper leaves it out and loads the module.
extern "C" __attribute__((weak)) salen::TSalServerFlade* nifelt_ny_salserver(salen::TSal& sal);

namespace salen {

std::unique_ptr<TSalServerFlade> NySalServer(TSal& sal, const QString& programDir, QString* fejl)
{
    using TNy = TSalServerFlade* (*)(TSal&);
    TNy ny = &nifelt_ny_salserver;
    if (!ny)
        ny = reinterpret_cast<TNy>(platform::ModulFunktion(programDir, kSalModul, kSalFabrik, fejl));
    if (!ny)
        return nullptr;
    return std::unique_ptr<TSalServerFlade>(ny(sal));
}

} // namespace salen
