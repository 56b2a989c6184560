/*
 * Gives NorseMythology the shared descriptor that its constructor passes on.
 */
#pragma once

#include "games/kit/descriptor/machine_descriptor.h"

namespace korvana::games::norse_mythology {

const kit::MachineDescriptor& descriptor();

} // namespace korvana::games::norse_mythology
