#include "games/catalog/catalog.h"

#include <gtest/gtest.h>

#include <set>

namespace korvana::games::kit {
namespace {

using namespace GameLayout;
using core::Design;

TEST(Descriptors, GiveEachMachineAnIdOfItsOwn) {
    std::set<int> ids;
    for (const MachineDescriptor* machine : allMachines())
        EXPECT_TRUE(ids.insert(machine->gameId).second) << machine->name;
}

TEST(Descriptors, DeriveTheWidePhonesFromTheirOwnRows) {
    struct Case {
        const char* machine;
        core::NumberKey key;
        Design design;
        double value;
    };
    for (const Case& row : {
             Case{"pirates", REELS_X, Design::IPhone6Plus, 114.16625},
             Case{"pirates", SYMBOL_SIZE, Design::IPhone6, 86},
             Case{"farm", SPIN_X, Design::IPhone5, 454.04359},
             Case{"farm", BET_DECR_Y, Design::IPhone6, 345.8},
             Case{"bees", POPUP_SCATTER_START_BKG_X, Design::IPhone6Plus, 167.4998},
             Case{"bees", GAME_HEADER_FREE_SPINS_COUNT_X, Design::IPhone6Plus, 264.571875},
             Case{"bubble", POPUP_PAYTABLE_X, Design::IPhone6, 92.09375},
             Case{"cowboy", POPUP_PAYTABLE_Y, Design::IPhone6, 7.8515625},
             Case{"monster_squad", BONUS_GAME_Y, Design::IPhone6Plus, 13.3333875},
             Case{"norse_mythology", POPUP_PAYTABLE_Y, Design::IPhone6, -3.017578125},
             Case{"wonderland", POPUP_SCATTER_START_BKG_X, Design::IPhone5, 93.726},
         })
        EXPECT_NEAR(findMachine(row.machine)->layout.evaluate(row.design)[row.key], row.value, 1e-6)
            << row.machine << " " << row.key.name;
}

TEST(Descriptors, CentreTheHeadersCountOnEveryDesign) {
    for (const MachineDescriptor* machine : allMachines()) {
        for (const Design design : core::allDesigns) {
            const core::Layout layout = machine->layout.evaluate(design);
            const double middle = layout[GAME_TITLE_X] + layout[GAME_HEADER_FREE_SPINS_COUNT_X] +
                                  layout[GAME_HEADER_FREE_SPINS_COUNT_WIDTH] / 2;
            EXPECT_NEAR(middle, layout.width() / 2, 6) << machine->name << " " << nameOf(design);
        }
    }
}

} // namespace
} // namespace korvana::games::kit
