/*
 * Describes the pirates machine: a bonus game, free-spin colours with a start sound, and a short
 * list of layout values that leaves the reels' position to the standard layout.
 */
#include "games/pirates/descriptor/descriptor.h"

namespace korvana::games::pirates {

using namespace core::rules;
using namespace kit;
using namespace kit::GameLayout;

const MachineDescriptor& descriptor() {
    // Naming a startSound is what makes ScatterStartRequestView add its sound listener, so the
    // start button is heard on this machine.
    static const MachineDescriptor machine{
        .gameId = 4,
        .name = "pirates",
        .rules = {.bonusGame = true},
        .miniGame = "pirates",
        .preloaderTexture = "bkg-pld-pirates",
        .freeSpins = {.startColors = {0x004700, 0xEAFF00},
                      .endColors = {0xEAFF00, 0xFF0000},
                      .startSound = GameAssets::POPUP_SCATTER_START_BTN_CLICK},
        .layout = standard().with({
            {REEL_GAP, scaled(19, 6.95)},
            {GAME_TITLE_X, offsetX(192, 0)},
            {GAME_TITLE_Y, offsetY(50, 0)},
            {GAME_HEADER_FREE_SPINS_COUNT_X, scaled(275, 204.5)},
            {GAME_HEADER_FREE_SPINS_COUNT_Y, scaled(20, 15)},
        }),
    };
    return machine;
}

} // namespace korvana::games::pirates
