#pragma once

#include "games/kit/descriptor/machine_descriptor.h"

#include <span>

namespace korvana::games {

/// Every machine, in the order of the game ids. It links nothing that draws, so the tools can ask too.
std::span<const kit::MachineDescriptor* const> allMachines();

/// The machine whose content lies in content/games/`name`, or null.
const kit::MachineDescriptor* findMachine(std::string_view name);

} // namespace korvana::games
