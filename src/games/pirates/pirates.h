#pragma once

#include "games/kit/machine_view.h"
#include "games/pirates/descriptor/descriptor.h"

namespace korvana::games::pirates {

/// The pirates machine, whose bonus symbols start the treasure hunt.
class Pirates : public kit::MachineView {
public:
    Pirates() : MachineView(descriptor()) {}
};

} // namespace korvana::games::pirates
