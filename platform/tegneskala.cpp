/*
 * Holds the drawing scale in a global that TTegneSkala sets and restores, so nested scopes unwind.
 */
#include "platform/tegneskala.h"

namespace platform {

namespace {
double gSkala = 1.0;
}

double TegneSkala()
{
    return gSkala;
}

TTegneSkala::TTegneSkala(double skala)
    : gammel_(gSkala)
{
    gSkala = skala;
}

TTegneSkala::~TTegneSkala()
{
    gSkala = gammel_;
}

} // namespace platform
