/*
 * Describes the marine machine as data: its rules, symbols, free-spin colours and own layout
 * values. The symbol table starts from the standard one, drops 104 and gains the bonus and x-wild
 * symbols, the latter going with the xWild rule.
 */
#include "games/marine/descriptor/descriptor.h"

namespace korvana::games::marine {

using namespace core::rules;
using namespace kit;
using namespace kit::GameLayout;

const MachineDescriptor& descriptor() {
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // after the function ends.
    static const MachineDescriptor machine{
        .gameId = 9,
        .name = "marine",
        .rules = {.xWild = true},
        .preloaderTexture = "bkg-pld-marine",
        .symbols = SymbolTable::standard().without(104).with(
            {{DataConstants::BONUS_ID, GameAssets::BONUS},
             {DataConstants::XWILD_ID, "sym-sp-3x-wild", "sym-sp-3xwild-frame-"}}),
        .freeSpins = {.startColors = {0xFFEA00, 0xFF0066}, .endColors = {0xFF0055, 0xEAFF00}, .dropShadow = true},
        .layout = standard().with({
            {REELS_X, offsetX(93, 43.8)},
            {REELS_Y, offsetY(-207, -110)},
            {REEL_GAP, scaled(10, 6.95)},
            {PAYLINES_X, offsetX(80, 40)},
            {PAYLINES_Y, offsetY(103, 35)},
            {GAME_TITLE_X, offsetX(275, 0)},
            {GAME_TITLE_Y, offsetY(50, 0)},
            {GAME_HEADER_FREE_SPINS_COUNT_X, scaled(195, 204.5)},
        }),
    };
    return machine;
}

} // namespace korvana::games::marine
