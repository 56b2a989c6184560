/*
 * Declares the farm's descriptor, which Farm hands to its base class.
 */
#pragma once

#include "games/kit/descriptor/machine_descriptor.h"

namespace korvana::games::farm {

const kit::MachineDescriptor& descriptor();

} // namespace korvana::games::farm
