/*
 * Describes the bubble machine as constant data, with the bonus round switched on in its rules.
 * Besides adjusting the standard layout, it gives the sizes of the objects to pick and the places
 * of everything on the score screen. The bonus views read these numbers by key when they build
 * their children.
 */
#include "games/bubble/descriptor/descriptor.h"

namespace korvana::games::bubble {

using namespace core::rules;
using namespace kit;
using namespace kit::GameLayout;

// The entries depend on each other. The label and the sparkle frame of a pick object share one
// size, 160 or 73 a side, so they should change together. The score texts are stacked: in the
// first values the total starts at 265.5 and is 125 high, ending at 390.5; the formula runs from
// 448 to 498; the explanation starts at 500. A taller formula would therefore run into the
// explanation.
const MachineDescriptor& descriptor() {
    // Created once, at the first call, and shared by reference from then on. The score texts start
    // at x 0 and have equal widths, so they share one centre line if their text is centred.
    static const MachineDescriptor machine{
        .gameId = 7,
        .name = "bubble",
        .rules = {.bonusGame = true},
        .preloaderTexture = "bkg-pld-bubbles",
        .payTablePages = 3,
        .freeSpins = {.startColors = {0xFF0000, 0xD4FF00}, .endColors = {0xFF0000, 0xD4FF00}, .dropShadow = true},
        .layout = standard().with({
            {REELS_X, offsetX(92.5, 43.8)},
            {REELS_Y, offsetY(-196, -110)},
            {REEL_GAP, scaled(10.5, 6.95)},
            {PAYLINES_X, offsetX(78, 40)},
            {PAYLINES_Y, offsetY(107, 35)},
            {GAME_TITLE_X, offsetX(255.5, 0)},
            {GAME_TITLE_Y, offsetY(45, 0)},
            {GAME_HEADER_FREE_SPINS_COUNT_X, scaled(212, 204.5)},
            {POPUP_PAYTABLE_X, offsetX(48, 34)},
            {POPUP_PAYTABLE_Y, offsetY(45.5, 12.367)},
            {PAYTABLE_PREV_PAGE_BTN_X, scaled(218.5, 97.7)},
            {PAYTABLE_PREV_PAGE_BTN_Y, scaled(596, 261)},
            {PAYTABLE_NEXT_PAGE_BTN_X, scaled(616.5, 275.694)},
            {PAYTABLE_BACK_TO_GAME_BTN_X, scaled(334.5, 152.023)},

            {BG_OBJECT_LABEL_WIDTH, scaled(160, 73)},
            {BG_OBJECT_LABEL_HEIGHT, scaled(160, 73)},
            {BG_OBJECT_LABEL_FONT_SIZE, scaled(44, 21)},
            {BG_OBJECT_LABEL_STROKE_SIZE, scaled(2, 2)},
            {BG_OBJECT_FRAME_WIDTH, scaled(160, 73)},
            {BG_OBJECT_FRAME_HEIGHT, scaled(160, 73)},

            {BG_SCORE_BKG_X, offsetX(14.5, 32.979)},
            {BG_SCORE_BKG_Y, offsetY(44, 18.293)},
            {BG_SCORE_BACK_TO_GAME_X, offsetX(298, 150.725)},
            {BG_SCORE_BACK_TO_GAME_Y, offsetY(625, 260.225)},
            {BG_SCORE_TOTAL_WIN_X, offsetX(0, 0)},
            {BG_SCORE_TOTAL_WIN_Y, offsetY(265.5, 111.047)},
            {BG_SCORE_TOTAL_WIN_WIDTH, scaled(1024, 480)},
            {BG_SCORE_TOTAL_WIN_HEIGHT, scaled(125, 51.53)},
            {BG_SCORE_TOTAL_WIN_FONT_SIZE, scaled(70, 29.114)},
            {BG_SCORE_TOTAL_WIN_STROKE_SIZE, scaled(9.5, 4.122)},
            {BG_SCORE_MULTIPLIER_X, offsetX(0, 0)},
            {BG_SCORE_MULTIPLIER_Y, offsetY(448, 186.538)},
            {BG_SCORE_MULTIPLIER_WIDTH, scaled(1024, 480)},
            {BG_SCORE_MULTIPLIER_HEIGHT, scaled(50, 21.127)},
            {BG_SCORE_MULTIPLIER_FONT_SIZE, scaled(28, 11.337)},
            {BG_SCORE_MULTIPLIER_STROKE_SIZE, scaled(5, 2.061)},
            {BG_SCORE_EXPLANATION_X, offsetX(0, 0)},
            {BG_SCORE_EXPLANATION_Y, offsetY(500, 208.18)},
            {BG_SCORE_EXPLANATION_WIDTH, scaled(1024, 480)},
            {BG_SCORE_EXPLANATION_HEIGHT, scaled(50, 21.127)},
            {BG_SCORE_EXPLANATION_FONT_SIZE, scaled(20, 11.337)},
            {BG_SCORE_EXPLANATION_STROKE_SIZE, scaled(3, 2.061)},
        }),
    };
    return machine;
}

} // namespace korvana::games::bubble
