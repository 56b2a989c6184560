/*
 * Describes the monster squad machine: a bonus game, lines that count in both directions, an entry
 * for 204 on top of the standard symbols, and its own layout values. Fields not named here keep
 * the defaults of MachineDescriptor.
 */
#include "games/monster_squad/descriptor/descriptor.h"

namespace korvana::games::monster_squad {

using namespace core::rules;
using namespace kit;
using namespace kit::GameLayout;

const MachineDescriptor& descriptor() {
    // Designated initialisers have to follow the order in which MachineDescriptor declares its
    // fields, so a new one cannot be put just anywhere in this list.
    static const MachineDescriptor machine{
        .gameId = 1,
        .name = "monster_squad",
        .rules = {.bonusGame = true, .bothDirections = true},
        .miniGame = "monster_squad",
        .preloaderTexture = "bkg-pld-monster-squad",
        .symbols = SymbolTable::standard().with({{204, "sym-lp-05"}}),
        .freeSpins = {.startColors = {0xFF0000, 0xEAFF00}, .endColors = {0x4EFF00, 0x000000}},
        .layout = standard().with({
            {REELS_X, offsetX(91, 43.8)},
            {REELS_Y, offsetY(-182, -110)},
            {REEL_GAP, scaled(13, 6.95)},
            {PAYLINES_X, offsetX(82, 40)},
            {PAYLINES_Y, offsetY(140, 35)},
            {GAME_TITLE_X, offsetX(239, 0)},
            {GAME_TITLE_Y, offsetY(40, 0)},
            {GAME_HEADER_FREE_SPINS_COUNT_X, scaled(226, 204.5)},
            {GAME_HEADER_FREE_SPINS_COUNT_Y, scaled(36, 15)},
            {REEL_CLIP_Y, scaled(325, 146)},
            {BONUS_GAME_Y, offsetY(0, 10.306)},
            {POPUP_SCATTER_END_BKG_X, offsetX(64, 26.795)},
        }),
    };
    return machine;
}

} // namespace korvana::games::monster_squad
