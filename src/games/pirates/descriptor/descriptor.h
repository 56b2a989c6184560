/*
 * Gives Pirates the shared descriptor that its constructor passes on.
 */
#pragma once

#include "games/kit/descriptor/machine_descriptor.h"

namespace korvana::games::pirates {

const kit::MachineDescriptor& descriptor();

} // namespace korvana::games::pirates
