#pragma once

#include "games/farm/descriptor/descriptor.h"
#include "games/kit/machine_view.h"

namespace korvana::games::farm {

/// The farm machine, whose bonus symbols start the farm mini-game.
class Farm : public kit::MachineView {
public:
    Farm() : MachineView(descriptor()) {}
};

} // namespace korvana::games::farm
