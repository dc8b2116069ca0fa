#pragma once
// An action of the windows enabled by its rule in the control panel's table (app/core): its row
// is found once, by the action's name, and every update of the actions asks it about the state
// now.

#include "app/core/kommandoregler.h"
#include "platform/action.h"

#include <functional>

namespace app {

using TTilstandKilde = std::function<TPanelTilstand()>;

// a follows its rule over the state tilstand gives; ogsaa, when given, runs after it on every
// update (a checked mark that follows a setting). A name without a rule throws std::out_of_range.
void FoelgRegel(platform::TAction* a, TTilstandKilde tilstand, std::function<void(platform::TAction&)> ogsaa = {});

} // namespace app
