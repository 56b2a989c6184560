/*
 * Describes the cowboy machine as one constant value: its rules, symbols, free-spin colours and
 * the layout rows in which it departs from the standard ones. Keys that it does not list keep
 * their standard numbers.
 */
#include "games/cowboy/descriptor/descriptor.h"

namespace korvana::games::cowboy {

using namespace core::rules;
using namespace kit;
using namespace kit::GameLayout;

const MachineDescriptor& descriptor() {
    // Built on the first call and shared by later ones. The bonus entry replaces the standard one
    // and names no clip, so that symbol pulses when it wins; namedTextures asks for its texture
    // only if rules.bonusGame is set. The initialisers must keep the order in which
    // MachineDescriptor declares its fields.
    static const MachineDescriptor machine{
        .gameId = 8,
        .name = "cowboy",
        .rules = {.scatterMultiplier = true},
        .preloaderTexture = "bkg-pld-cowboy",
        .symbols = SymbolTable::standard().with(
            {{DataConstants::BONUS_ID, GameAssets::BONUS},
             {DataConstants::MULTIPLIER_ID, "sym-sp-scatter-multiplier", "sym-sp-scatter-multiplier-frame-"}}),
        .freeSpins = {.startColors = {0x0D4C00, 0xD4FF00}, .endColors = {0x00FF55, 0x0B1A00}, .dropShadow = true},
        .layout = standard().with({
            {REELS_X, offsetX(81, 43.8)},
            {REELS_Y, offsetY(-203, -110)},
            {PAYLINES_X, offsetX(77, 40)},
            {PAYLINES_Y, offsetY(111, 35)},
            {GAME_TITLE_X, offsetX(244.5, 0)},
            {GAME_TITLE_Y, offsetY(43, 0)},
            {GAME_HEADER_FREE_SPINS_COUNT_X, scaled(222.5, 204.5)},
            {POPUP_PAYTABLE_X, offsetX(31, 39.7)},
            {POPUP_PAYTABLE_Y, offsetY(16, 6.7)},
            {PAYTABLE_PREV_PAGE_BTN_X, scaled(235.5, 92)},
            {PAYTABLE_PREV_PAGE_BTN_Y, scaled(654, 272)},
            {PAYTABLE_NEXT_PAGE_BTN_X, scaled(633.5, 269.994)},
            {PAYTABLE_BACK_TO_GAME_BTN_X, scaled(351.5, 146.323)},

            {SCATTER_MULTIPLIER_TEXT_WIDTH, scaled(160, 73)},
            {SCATTER_MULTIPLIER_TEXT_HEIGHT, scaled(160, 73)},
            {SCATTER_MULTIPLIER_TEXT_SIZE, scaled(56, 30.1875)},
            {SCATTER_MULTIPLIER_TEXT_STROKE_SIZE, scaled(7, 3.773)},
        }),
    };
    return machine;
}

} // namespace korvana::games::cowboy
