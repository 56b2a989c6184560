/*
 * Finds a mini-game's rules by its content folder, in a table fixed at compile time. The pointer
 * returned leads into that table, so it stays valid for the whole run and is not the caller's to
 * delete.
 */
#include "bg/catalog/catalog.h"

#include "bg/farm/rules/data_model.h"
#include "bg/monster_squad/rules/data_model.h"
#include "bg/norse/rules/data_model.h"
#include "bg/pirates/rules/data_model.h"
#include "bg/wonderland/rules/data_model.h"

#include <algorithm>

namespace korvana::bg {

namespace {

struct Entry {
    std::string_view folder;
    MiniGameRules rules;
};

constexpr Entry ENTRIES[] = {
    {"farm", MiniGameRules::of<farm::DataModel>()},
    {"monster_squad", MiniGameRules::of<monster_squad::DataModel>()},
    {"norse", MiniGameRules::of<norse::DataModel>()},
    {"pirates", MiniGameRules::of<pirates::DataModel>()},
    {"wonderland", MiniGameRules::of<wonderland::DataModel>()},
};

} // namespace

const MiniGameRules* findMiniGameRules(std::string_view folder) {
    // The match is exact, case included: "farm" is found and "Farm" gives null.
    const auto* entry = std::ranges::find(ENTRIES, folder, &Entry::folder);
    return entry == std::end(ENTRIES) ? nullptr : &entry->rules;
}

} // namespace korvana::bg
