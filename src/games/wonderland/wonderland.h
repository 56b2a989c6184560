#pragma once

#include "games/kit/machine_view.h"
#include "games/wonderland/descriptor/descriptor.h"

namespace korvana::games::wonderland {

/// The wonderland machine, whose bonus symbols start the tea party.
class Wonderland : public kit::MachineView {
public:
    Wonderland() : MachineView(descriptor()) {}
};

} // namespace korvana::games::wonderland
