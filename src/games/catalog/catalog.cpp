/*
 * Gathers the descriptors of the machines into one fixed list and looks a machine up in it by
 * name.
 */
#include "games/catalog/catalog.h"

#include "games/bees/descriptor/descriptor.h"
#include "games/bubble/descriptor/descriptor.h"
#include "games/cowboy/descriptor/descriptor.h"
#include "games/farm/descriptor/descriptor.h"
#include "games/marine/descriptor/descriptor.h"
#include "games/monster_squad/descriptor/descriptor.h"
#include "games/norse_mythology/descriptor/descriptor.h"
#include "games/pirates/descriptor/descriptor.h"
#include "games/wonderland/descriptor/descriptor.h"

#include <algorithm>
#include <array>

namespace korvana::games {

std::span<const kit::MachineDescriptor* const> allMachines() {
    // Built on the first call and kept until the program ends, which keeps the returned span
    // valid. The order is part of the contract, so a machine put in the middle would shift those
    // after it.
    static const std::array machines{
        &farm::descriptor(),       &monster_squad::descriptor(), &norse_mythology::descriptor(),
        &wonderland::descriptor(), &pirates::descriptor(),       &bees::descriptor(),
        &bubble::descriptor(),     &cowboy::descriptor(),        &marine::descriptor(),
    };
    return machines;
}

const kit::MachineDescriptor* findMachine(std::string_view name) {
    const auto machines = allMachines();
    const auto found = std::ranges::find(machines, name, &kit::MachineDescriptor::name);
    // `found` points at an element that is itself a pointer, hence the single dereference.
    return found == machines.end() ? nullptr : *found;
}

} // namespace korvana::games
