/*
 * Describes the bees machine as constant data: its rules, its artwork, its free-spin colours and
 * its places on the screen. The layout starts from the standard one and lists just what differs or
 * is new.
 */
#include "games/bees/descriptor/descriptor.h"

namespace korvana::games::bees {

using namespace core::rules;
using namespace kit;
using namespace kit::GameLayout;

const MachineDescriptor& descriptor() {
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    // The initialisers must follow the order in which the fields are declared. The two sameAs
    // entries tie the pop-up's background to the SCATTER_START_PAGE keys further down, so a change
    // there moves both.
    static const MachineDescriptor machine{
        .gameId = 6,
        .name = "bees",
        .rules = {.wildReel = true},
        .preloaderTexture = "bkg-pld-bees",
        .payTablePages = 3,
        .centersPayTable = true,
        .freeSpins = {.startColors = {0x0D4C00, 0xD4FF00}, .endColors = {0xFFEA00, 0xFF0000}, .dropShadow = true},
        .layout = standard().with({
            {REELS_X, offsetX(91, 43.8)},
            {REELS_Y, offsetY(-198, -110)},
            {REEL_GAP, scaled(13, 6.95)},
            {PAYLINES_X, offsetX(82, 40)},
            {PAYLINES_Y, offsetY(117, 35)},
            {GAME_TITLE_X, offsetX(238.5, 0)},
            {GAME_TITLE_Y, offsetY(45, 0)},
            {GAME_HEADER_FREE_SPINS_COUNT_X, scaled(229.5, 204.5)},
            {GAME_HEADER_FREE_SPINS_COUNT_Y, scaled(6, 15)},
            {REEL_CLIP_Y, scaled(317.5, 146)},
            {REEL_CLIP_HEIGHT, scaled(485, 219)},
            {POPUP_SCATTER_START_BKG_X, sameAs(SCATTER_START_PAGE_BKG_X)},
            {POPUP_SCATTER_START_BKG_Y, sameAs(SCATTER_START_PAGE_BKG_Y)},

            {WILD_REEL_X, scaled(317, 130)},
            {WILD_REEL_Y, scaled(289.5, 120)},

            {WILD_REEL_COVER_X, scaled(175, 197.359)},
            {WILD_REEL_COVER_Y, scaled(45, 25.765)},

            {SCATTER_START_PAGE_BKG_X, offsetX(140, 85.024)},
            {SCATTER_START_PAGE_BKG_Y, offsetY(0, 0)},
        }),
    };
    return machine;
}

} // namespace korvana::games::bees
