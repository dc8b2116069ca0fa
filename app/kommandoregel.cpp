/*
 * Looks up the action's rule once and leaves a handler in OnUpdate, so the object name must be set
 * before the call.
 */
#include "app/kommandoregel.h"

namespace app {

void FoelgRegel(platform::TAction* a, TTilstandKilde tilstand, std::function<void(platform::TAction&)> ogsaa)
{
    const TKommandoRegel& regel = KommandoRegel(a->objectName());
    a->OnUpdate = [&regel, tilstand = std::move(tilstand), ogsaa = std::move(ogsaa)](platform::TAction& self) {
        self.SetEnabled(regel.Aktiv(tilstand()));
        if (ogsaa)
            ogsaa(self);
    };
}

} // namespace app
