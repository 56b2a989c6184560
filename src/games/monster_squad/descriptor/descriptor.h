/*
 * Gives MonsterSquad the shared descriptor that its constructor passes on.
 */
#pragma once

#include "games/kit/descriptor/machine_descriptor.h"

namespace korvana::games::monster_squad {

const kit::MachineDescriptor& descriptor();

} // namespace korvana::games::monster_squad
