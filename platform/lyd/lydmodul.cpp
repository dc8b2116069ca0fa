// The sound output as a module of its own: the program loads it once its windows are on the
// screen, so Qt Multimedia and the sound server's libraries are not loaded before the first paint.

#include "platform/lyd/lydafspiller.h"
#include "platform/lyd/lydmodul.h"

extern "C" __attribute__((visibility("default"))) platform::TLydUdgang* nifelt_ny_lydudgang()
{
    return new platform::TLydafspiller();
}
