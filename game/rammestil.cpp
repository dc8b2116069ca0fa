/*
 * Writes fixed values through the reference into the caller's own frame style object, so styles
 * set up here look alike without sharing one object.
 */
#include "game/rammestil.h"

#include "platform/color.h"

namespace game {

void OpsaetRammeGrund(toolkit::framed::TRammeGrundX& ramme)
{
    ramme.SetArt(toolkit::framed::rtRifletInd);
    ramme.SetArtUaktiv(toolkit::framed::rtRifletInd);
    ramme.SetBredde(6);
    ramme.SetBreddeRifler(1);
    ramme.SetBreddeDybde(1);
    ramme.SetFarveFelt(platform::clSkyBlue);
    ramme.SetFarveOmrids(platform::clBlack);
    ramme.SetNytClientRect(true);
    ramme.SetTilpasAlign(true);
}

} // namespace game
