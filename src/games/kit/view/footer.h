#pragma once

#include "core/layout/layout.h"
#include "platform/display/display_object.h"

namespace korvana::mvc {
class MediatorMap;
}

namespace korvana::games::kit {

/// Adds the player's controls to a machine's screen: seven buttons, then four labels. Each is a node with a name,
/// from "PayTableButton" to "WinLabel".
void addFooterControls(display::Container& screen, const core::Layout& layout);

void mapFooterMediators(mvc::MediatorMap& mediators);

} // namespace korvana::games::kit
