#pragma once

#include "games/kit/machine_view.h"
#include "games/norse_mythology/descriptor/descriptor.h"

namespace korvana::games::norse_mythology {

/// The norse mythology machine, whose bonus symbols open the worlds of the tree.
class NorseMythology : public kit::MachineView {
public:
    NorseMythology() : MachineView(descriptor()) {}
};

} // namespace korvana::games::norse_mythology
