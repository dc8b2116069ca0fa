// The room's server as a module of its own: the program loads it when the room first opens, so
// Qt Network, Qt HTTP Server, Qt WebSockets and libqrencode are not loaded at its start.

#include "salen/core/serverflade.h"
#include "salen/server.h"

extern "C" __attribute__((visibility("default"))) salen::TSalServerFlade* nifelt_ny_salserver(salen::TSal& sal)
{
    return new salen::TSalServer(sal);
}
