/*
 * Names the layout numbers, assets, colours and text of the bubble machine's bonus round, and
 * declares the accessor for the machine's descriptor. The `NumberKey` constants carry names, not
 * values, so no position or size is set here. The colours and the explanation text, in contrast,
 * are fixed at compile time. Each constant is `inline`, so that the source files that include the
 * header share one definition.
 */
#pragma once

#include "games/kit/descriptor/machine_descriptor.h"

namespace korvana::games::bubble {

// What lies over each bonus cell: its prize and its sparkles.
inline constexpr core::NumberKey BG_OBJECT_LABEL_WIDTH{"BG_OBJECT_LABEL_WIDTH"};
inline constexpr core::NumberKey BG_OBJECT_LABEL_HEIGHT{"BG_OBJECT_LABEL_HEIGHT"};
inline constexpr core::NumberKey BG_OBJECT_LABEL_FONT_SIZE{"BG_OBJECT_LABEL_FONT_SIZE"};
inline constexpr core::NumberKey BG_OBJECT_LABEL_STROKE_SIZE{"BG_OBJECT_LABEL_STROKE_SIZE"};
inline constexpr core::NumberKey BG_OBJECT_FRAME_WIDTH{"BG_OBJECT_FRAME_WIDTH"};
inline constexpr core::NumberKey BG_OBJECT_FRAME_HEIGHT{"BG_OBJECT_FRAME_HEIGHT"};

// The score pop-up. It stands at the machine's origin.
inline constexpr core::NumberKey BG_SCORE_BKG_X{"BG_SCORE_BKG_X"};
inline constexpr core::NumberKey BG_SCORE_BKG_Y{"BG_SCORE_BKG_Y"};
inline constexpr core::NumberKey BG_SCORE_BACK_TO_GAME_X{"BG_SCORE_BACK_TO_GAME_X"};
inline constexpr core::NumberKey BG_SCORE_BACK_TO_GAME_Y{"BG_SCORE_BACK_TO_GAME_Y"};
// The key holds the string, not the C++ identifier. Renaming a constant leaves its string as it
// was, and the compiler does not check that the two agree.
inline constexpr core::NumberKey BG_SCORE_TOTAL_WIN_X{"BG_SCORE_TOTAL_WIN_X"};
inline constexpr core::NumberKey BG_SCORE_TOTAL_WIN_Y{"BG_SCORE_TOTAL_WIN_Y"};
inline constexpr core::NumberKey BG_SCORE_TOTAL_WIN_WIDTH{"BG_SCORE_TOTAL_WIN_WIDTH"};
inline constexpr core::NumberKey BG_SCORE_TOTAL_WIN_HEIGHT{"BG_SCORE_TOTAL_WIN_HEIGHT"};
inline constexpr core::NumberKey BG_SCORE_TOTAL_WIN_FONT_SIZE{"BG_SCORE_TOTAL_WIN_FONT_SIZE"};
inline constexpr core::NumberKey BG_SCORE_TOTAL_WIN_STROKE_SIZE{"BG_SCORE_TOTAL_WIN_STROKE_SIZE"};
inline constexpr core::NumberKey BG_SCORE_MULTIPLIER_X{"BG_SCORE_MULTIPLIER_X"};
inline constexpr core::NumberKey BG_SCORE_MULTIPLIER_Y{"BG_SCORE_MULTIPLIER_Y"};
inline constexpr core::NumberKey BG_SCORE_MULTIPLIER_WIDTH{"BG_SCORE_MULTIPLIER_WIDTH"};
inline constexpr core::NumberKey BG_SCORE_MULTIPLIER_HEIGHT{"BG_SCORE_MULTIPLIER_HEIGHT"};
inline constexpr core::NumberKey BG_SCORE_MULTIPLIER_FONT_SIZE{"BG_SCORE_MULTIPLIER_FONT_SIZE"};
inline constexpr core::NumberKey BG_SCORE_MULTIPLIER_STROKE_SIZE{"BG_SCORE_MULTIPLIER_STROKE_SIZE"};
inline constexpr core::NumberKey BG_SCORE_EXPLANATION_X{"BG_SCORE_EXPLANATION_X"};
inline constexpr core::NumberKey BG_SCORE_EXPLANATION_Y{"BG_SCORE_EXPLANATION_Y"};
inline constexpr core::NumberKey BG_SCORE_EXPLANATION_WIDTH{"BG_SCORE_EXPLANATION_WIDTH"};
inline constexpr core::NumberKey BG_SCORE_EXPLANATION_HEIGHT{"BG_SCORE_EXPLANATION_HEIGHT"};
inline constexpr core::NumberKey BG_SCORE_EXPLANATION_FONT_SIZE{"BG_SCORE_EXPLANATION_FONT_SIZE"};
inline constexpr core::NumberKey BG_SCORE_EXPLANATION_STROKE_SIZE{"BG_SCORE_EXPLANATION_STROKE_SIZE"};

inline constexpr auto BG_OBJECT_BKG = kit::GameAssets::BONUS;
// `auto` makes a `const char*` of a string literal, so `==` on two such names compares addresses
// and not text.
inline constexpr auto BG_OBJECT_FRAME_TEXTURE = "obj-sparkle-frame-particle";
inline constexpr auto BG_OBJECT_FRAME_CONFIG = "sparkle-frame-particle-config";
inline constexpr auto BG_SCORE_BKG = "bkg-bonus-end";
inline constexpr auto BG_SCORE_BACK_TO_GAME_UP = "btn-bonus-back";

inline constexpr kit::TextColors BG_OBJECT_LABEL_COLORS{0xFFFFFF, 0x00004D};
/// For the prizes that were not picked.
inline constexpr std::uint32_t BG_OBJECT_LABEL_FAIL_FONT_COLOR = 0xFF9962;
inline constexpr kit::TextColors BG_SCORE_TOTAL_WIN_COLORS{0xD4FF00, 0xFF0000};
inline constexpr kit::TextColors BG_SCORE_MULTIPLIER_COLORS{0xD4FF00, 0xFF0000};
inline constexpr kit::TextColors BG_SCORE_EXPLANATION_COLORS{0xD4FF00, 0x40000E};
// Spells out the product that `scoreOf` computes: a bonus win of 15 at a line bet of 2 makes a
// total win of 30. The two have to change together.
inline constexpr auto BG_SCORE_EXPLANATION_TEXT = "BONUS WIN x LINE BET = TOTAL WIN";

// `allMachines` keeps the address of this object in a static array, so the reference must name an
// object that lives until the program ends.
const kit::MachineDescriptor& descriptor();

} // namespace korvana::games::bubble
