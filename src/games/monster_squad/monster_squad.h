#pragma once

#include "games/kit/machine_view.h"
#include "games/monster_squad/descriptor/descriptor.h"

namespace korvana::games::monster_squad {

/// The monster squad machine, whose lines pay from either end.
class MonsterSquad : public kit::MachineView {
public:
    MonsterSquad() : MachineView(descriptor()) {}
};

} // namespace korvana::games::monster_squad
