/*
 * Describes the norse mythology machine: a bonus game, a pay table of three pages, free-spin
 * colours and a long list of layout values. No symbols are named, so that field keeps its default,
 * and REEL_GAP is left to the standard layout. The pop-up classes read the POPUP and PAYTABLE keys
 * when they are built.
 */
#include "games/norse_mythology/descriptor/descriptor.h"

namespace korvana::games::norse_mythology {

using namespace core::rules;
using namespace kit;
using namespace kit::GameLayout;

const MachineDescriptor& descriptor() {
    // With payTablePages at 3, PayTableView asks the store for pages 1, 2 and 3, so all three
    // textures must be among the assets. The pay table's buttons are children of a view that moves
    // to POPUP_PAYTABLE_X and POPUP_PAYTABLE_Y, so changing those shifts pages and buttons
    // together. The free-spin pop-ups place their picture, texts and button one by one: a change
    // to POPUP_SCATTER_END_BKG_X moves the picture and leaves the labels and the button where they
    // were.
    static const MachineDescriptor machine{
        .gameId = 2,
        .name = "norse_mythology",
        .rules = {.bonusGame = true},
        .miniGame = "norse",
        .preloaderTexture = "bkg-pld-norse",
        .payTablePages = 3,
        .freeSpins = {.startColors = {0x80FF00, 0x2A4000}, .endColors = {0xFFFFFF, 0xFF00BF}},
        .layout = standard().with({
            {REELS_X, offsetX(83, 43.8)},
            {REELS_Y, offsetY(-202, -110)},
            {PAYLINES_X, offsetX(78, 40)},
            {PAYLINES_Y, offsetY(113, 35)},
            {GAME_TITLE_X, offsetX(240.5, 0)},
            {GAME_TITLE_Y, offsetY(49, 0)},
            {GAME_HEADER_FREE_SPINS_COUNT_X, scaled(225.5, 204.5)},
            {GAME_HEADER_FREE_SPINS_COUNT_Y, scaled(13.5, 15)},
            {POPUP_PAYTABLE_X, offsetX(7, 39.936)},
            {POPUP_PAYTABLE_Y, offsetY(0.5, -2.575)},
            {PAYTABLE_PREV_PAGE_BTN_X, scaled(293, 106.924)},
            {PAYTABLE_PREV_PAGE_BTN_Y, scaled(665, 278.002)},
            {PAYTABLE_NEXT_PAGE_BTN_X, scaled(665, 269.758)},
            {PAYTABLE_NEXT_PAGE_BTN_Y, scaled(661, 278.002)},
            {PAYTABLE_BACK_TO_GAME_BTN_X, scaled(366.5, 142.479)},
            {PAYTABLE_BACK_TO_GAME_BTN_Y, scaled(653.5, 274.91)},
            {POPUP_SCATTER_START_BKG_X, offsetX(130, 80.902)},
            {POPUP_SCATTER_START_BKG_Y, offsetY(28, 24.477)},
            {POPUP_SCATTER_START_SPINS_TEXT_X, offsetX(-3, 0)},
            {POPUP_SCATTER_START_SPINS_TEXT_Y, offsetY(213, 103.06)},
            {POPUP_SCATTER_START_SPINS_TEXT_HEIGHT, scaled(100, 38.647)},
            {POPUP_SCATTER_START_SPINS_FONT_SIZE, scaled(62.5, 26.023)},
            {POPUP_SCATTER_START_SPINS_TEXT_STROKE_SIZE, scaled(6, 2.473)},
            {POPUP_SCATTER_START_SPINS_START_BTN_X, offsetX(352.5, 173.655)},
            {POPUP_SCATTER_START_SPINS_START_BTN_Y, offsetY(592.5, 259.452)},
            {POPUP_SCATTER_END_BKG_X, offsetX(0, 0)},
            {POPUP_SCATTER_END_BKG_Y, offsetY(0, 0)},
            {POPUP_SCATTER_END_TOTAL_WIN_LABEL_Y, offsetY(305, 125.475)},
            {POPUP_SCATTER_END_TOTAL_WIN_FONT_SIZE, scaled(58, 26.023)},
            {POPUP_SCATTER_END_TOTAL_WIN_STROKE_SIZE, scaled(8, 2.473)},
            {POPUP_SCATTER_END_SPINS_COMPLETED_LABEL_Y, offsetY(471, 200.966)},
            {POPUP_SCATTER_END_SPINS_COMPLETED_LABEL_HEIGHT, scaled(85, 25.765)},
            {POPUP_SCATTER_END_SPINS_COMPLETED_FONT_SIZE, scaled(58, 18.293)},
            {POPUP_SCATTER_END_SPINS_COMPLETED_STROKE_SIZE, scaled(8, 2.473)},
            {POPUP_SCATTER_END_BACK_TO_GAME_BTN_X, offsetX(328, 163.349)},
            {POPUP_SCATTER_END_BACK_TO_GAME_BTN_Y, offsetY(592.5, 246.828)},
        }),
    };
    return machine;
}

} // namespace korvana::games::norse_mythology
