/*
 * Describes the farm machine as one constant value, changing only the position of the reels and
 * pay lines in the standard layout and keeping the standard symbols.
 */
#include "games/farm/descriptor/descriptor.h"

namespace korvana::games::farm {

using namespace core::rules;
using namespace kit;
using namespace kit::GameLayout;

const MachineDescriptor& descriptor() {
    // Built once, on the first call. Two pop-up events get names of the farm's own, while
    // scatterEndOkBtnClicked keeps the default from ViewEvents.
    static const MachineDescriptor machine{
        .gameId = 0,
        .name = "farm",
        .rules = {.bonusGame = true},
        .miniGame = "farm",
        .preloaderTexture = "bkg-pld-farm",
        .freeSpins = {.startColors = {0x5BFF00, 0x0B1E00},
                      .endColors = {0xFF0000, 0xFFFF00},
                      .startSound = GameAssets::POPUP_SCATTER_START_BTN_CLICK},
        .viewEvents = {.backToGameClicked = Event<>{"ViewEvent.BACK_TO_GAME_CLICKED"},
                       .scatterStartBtnClicked = Event<>{"SCATTER_START_BTN_CLICKED"}},
        .layout = standard().with({
            {REELS_X, offsetX(84, 43.8)},
            {REELS_Y, offsetY(-202, -110)},
            {PAYLINES_X, offsetX(76, 40)},
            {PAYLINES_Y, offsetY(113, 35)},
        }),
    };
    return machine;
}

} // namespace korvana::games::farm
