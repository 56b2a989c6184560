/*
 * Describes the wonderland machine: a bonus game, free-spin colours, and layout values for the
 * reels, pay lines, title and pop-ups. One const object serves every call, so views can read it
 * but not adjust it.
 */
#include "games/wonderland/descriptor/descriptor.h"

namespace korvana::games::wonderland {

using namespace core::rules;
using namespace kit;
using namespace kit::GameLayout;

const MachineDescriptor& descriptor() {
    // The pay table keys are set only in part. PAYTABLE_NEXT_PAGE_BTN_Y and
    // PAYTABLE_BACK_TO_GAME_BTN_X come from the standard layout, so a change there also moves this
    // machine's next button vertically and its back button sideways.
    static const MachineDescriptor machine{
        .gameId = 3,
        .name = "wonderland",
        .rules = {.bonusGame = true},
        .miniGame = "wonderland",
        .preloaderTexture = "bkg-pld-wonderland",
        .freeSpins = {.startColors = {0xFF001D, 0xEAFF00}, .endColors = {0x55FF00, 0xFF008A}},
        .layout = standard().with({
            {REELS_X, offsetX(76.5, 43.8)},
            {REELS_Y, offsetY(-200, -110)},
            {REEL_GAP, scaled(17, 6.95)},
            {PAYLINES_X, offsetX(75, 40)},
            {PAYLINES_Y, offsetY(114, 35)},
            {GAME_TITLE_X, offsetX(306.5, 0)},
            {GAME_TITLE_Y, offsetY(45, 0)},
            {GAME_HEADER_FREE_SPINS_COUNT_X, scaled(155.5, 204.5)},
            {GAME_HEADER_FREE_SPINS_COUNT_Y, scaled(19.5, 15)},
            {REEL_CLIP_Y, scaled(320.5, 146)},
            {PAYTABLE_PREV_PAGE_BTN_X, scaled(266.5, 137.842)},
            {PAYTABLE_PREV_PAGE_BTN_Y, scaled(656.5, 273.366)},
            {PAYTABLE_NEXT_PAGE_BTN_X, scaled(664.5, 303.51)},
            {PAYTABLE_BACK_TO_GAME_BTN_Y, scaled(654.5, 272.593)},
            {POPUP_SCATTER_START_BKG_X, offsetX(55.5, 49.726)},
            {POPUP_SCATTER_START_BKG_Y, offsetY(6.5, 2.576)},
            {POPUP_SCATTER_END_BKG_X, offsetX(64, 26.795)},
        }),
    };
    return machine;
}

} // namespace korvana::games::wonderland
