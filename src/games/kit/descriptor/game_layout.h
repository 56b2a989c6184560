/*
 * Gives the numbers of a machine's screen layout typed constants as keys, so that a misspelt one
 * fails to compile. A machine's descriptor starts from standard() and lists under these keys only
 * the numbers that it changes. The keys form families, one for each part of the screen, with the
 * part's corner first and then its size or what stands inside it. X and Y are separate keys, so a
 * table may change one and leave the other. A machine with parts of its own declares further keys
 * beside its descriptor, as the cowboy does.
 */
#pragma once

#include "core/layout/layout_table.h"

/// The keys of every machine's layout. Positions are top left corners, in the machine's coordinates unless they are
/// said to be inside something.
namespace korvana::games::kit::GameLayout {

// The reels. Their clip rectangle is in their own coordinates.
inline constexpr core::NumberKey REELS_X{"REELS_X"};
// The reels and the pay lines are placed separately, so moving one does not move the other. The
// cowboy and the farm set both pairs: the cowboy has REELS_X at offsetX(81, 43.8) and PAYLINES_X
// at offsetX(77, 40).
inline constexpr core::NumberKey REELS_Y{"REELS_Y"};
inline constexpr core::NumberKey REEL_GAP{"REEL_GAP"};
inline constexpr core::NumberKey SYMBOL_SIZE{"SYMBOL_SIZE"};
// Being in the reels' own coordinates, this rectangle moves along with REELS_X and REELS_Y. A
// machine that only shifts its reels, as the farm does, leaves the four clip keys alone.
inline constexpr core::NumberKey REEL_CLIP_X{"REEL_CLIP_X"};
inline constexpr core::NumberKey REEL_CLIP_Y{"REEL_CLIP_Y"};
inline constexpr core::NumberKey REEL_CLIP_WIDTH{"REEL_CLIP_WIDTH"};
inline constexpr core::NumberKey REEL_CLIP_HEIGHT{"REEL_CLIP_HEIGHT"};

// The pay lines.
inline constexpr core::NumberKey PAYLINES_X{"PAYLINES_X"};
inline constexpr core::NumberKey PAYLINES_Y{"PAYLINES_Y"};
inline constexpr core::NumberKey PAYLINES_WIDTH{"PAYLINES_WIDTH"};
inline constexpr core::NumberKey PAYLINES_HEIGHT{"PAYLINES_HEIGHT"};
inline constexpr core::NumberKey PAYLINES_SCALE_FACTOR{"PAYLINES_SCALE_FACTOR"};

// The footer's buttons.
inline constexpr core::NumberKey PAYTABLE_X{"PAYTABLE_X"};
// The button in the footer, not the pay table itself, whose corner is POPUP_PAYTABLE_X and
// POPUP_PAYTABLE_Y.
inline constexpr core::NumberKey PAYTABLE_Y{"PAYTABLE_Y"};
// A button has three textures but one corner here, so the art for its states has to line up from
// the top left.
inline constexpr core::NumberKey LINE_DECR_X{"LINE_DECR_X"};
inline constexpr core::NumberKey LINE_DECR_Y{"LINE_DECR_Y"};
inline constexpr core::NumberKey LINE_INCR_X{"LINE_INCR_X"};
inline constexpr core::NumberKey LINE_INCR_Y{"LINE_INCR_Y"};
inline constexpr core::NumberKey BET_DECR_X{"BET_DECR_X"};
inline constexpr core::NumberKey BET_DECR_Y{"BET_DECR_Y"};
inline constexpr core::NumberKey BET_INCR_X{"BET_INCR_X"};
inline constexpr core::NumberKey BET_INCR_Y{"BET_INCR_Y"};
inline constexpr core::NumberKey MAXBET_X{"MAXBET_X"};
inline constexpr core::NumberKey MAXBET_Y{"MAXBET_Y"};
inline constexpr core::NumberKey SPIN_X{"SPIN_X"};
inline constexpr core::NumberKey SPIN_Y{"SPIN_Y"};

// The footer's labels, and the value inside each.
inline constexpr core::NumberKey LINE_LABEL_X{"LINE_LABEL_X"};
inline constexpr core::NumberKey LINE_LABEL_Y{"LINE_LABEL_Y"};
inline constexpr core::NumberKey LINE_LABEL_WIDTH{"LINE_LABEL_WIDTH"};
inline constexpr core::NumberKey LINE_LABEL_HEIGHT{"LINE_LABEL_HEIGHT"};
inline constexpr core::NumberKey LINE_LABEL_VALUE_FONT_SIZE{"LINE_LABEL_VALUE_FONT_SIZE"};
// Counted from the label's corner: with LINE_LABEL_X at 100 and this at 10, the value stands at
// 110 in the machine's coordinates. Moving the label therefore carries its value along.
inline constexpr core::NumberKey LINE_LABEL_VALUE_X{"LINE_LABEL_VALUE_X"};
inline constexpr core::NumberKey LINE_LABEL_VALUE_Y{"LINE_LABEL_VALUE_Y"};
// The bet, total bet and win labels repeat the seven keys of the line label and share none of
// them. A change meant for all the labels has to be made in four families.
inline constexpr core::NumberKey BET_LABEL_X{"BET_LABEL_X"};
inline constexpr core::NumberKey BET_LABEL_Y{"BET_LABEL_Y"};
inline constexpr core::NumberKey BET_LABEL_WIDTH{"BET_LABEL_WIDTH"};
inline constexpr core::NumberKey BET_LABEL_HEIGHT{"BET_LABEL_HEIGHT"};
inline constexpr core::NumberKey BET_LABEL_VALUE_FONT_SIZE{"BET_LABEL_VALUE_FONT_SIZE"};
inline constexpr core::NumberKey BET_LABEL_VALUE_X{"BET_LABEL_VALUE_X"};
inline constexpr core::NumberKey BET_LABEL_VALUE_Y{"BET_LABEL_VALUE_Y"};
inline constexpr core::NumberKey TOTAL_BET_LABEL_X{"TOTAL_BET_LABEL_X"};
inline constexpr core::NumberKey TOTAL_BET_LABEL_Y{"TOTAL_BET_LABEL_Y"};
inline constexpr core::NumberKey TOTAL_BET_LABEL_WIDTH{"TOTAL_BET_LABEL_WIDTH"};
inline constexpr core::NumberKey TOTAL_BET_LABEL_HEIGHT{"TOTAL_BET_LABEL_HEIGHT"};
inline constexpr core::NumberKey TOTAL_BET_LABEL_VALUE_FONT_SIZE{"TOTAL_BET_LABEL_VALUE_FONT_SIZE"};
inline constexpr core::NumberKey TOTAL_BET_LABEL_VALUE_X{"TOTAL_BET_LABEL_VALUE_X"};
inline constexpr core::NumberKey TOTAL_BET_LABEL_VALUE_Y{"TOTAL_BET_LABEL_VALUE_Y"};
inline constexpr core::NumberKey WIN_LABEL_X{"WIN_LABEL_X"};
inline constexpr core::NumberKey WIN_LABEL_Y{"WIN_LABEL_Y"};
inline constexpr core::NumberKey WIN_LABEL_WIDTH{"WIN_LABEL_WIDTH"};
inline constexpr core::NumberKey WIN_LABEL_HEIGHT{"WIN_LABEL_HEIGHT"};
inline constexpr core::NumberKey WIN_LABEL_VALUE_FONT_SIZE{"WIN_LABEL_VALUE_FONT_SIZE"};
inline constexpr core::NumberKey WIN_LABEL_VALUE_X{"WIN_LABEL_VALUE_X"};
inline constexpr core::NumberKey WIN_LABEL_VALUE_Y{"WIN_LABEL_VALUE_Y"};

// The max-bet warning, and the text inside it.
inline constexpr core::NumberKey MAX_BET_WARNING_X{"MAX_BET_WARNING_X"};
inline constexpr core::NumberKey MAX_BET_WARNING_Y{"MAX_BET_WARNING_Y"};
// Counted from the warning's corner, so moving the warning needs no change to the text's numbers.
inline constexpr core::NumberKey MAX_BET_WARNING_TEXT_X{"MAX_BET_WARNING_TEXT_X"};
inline constexpr core::NumberKey MAX_BET_WARNING_TEXT_Y{"MAX_BET_WARNING_TEXT_Y"};
inline constexpr core::NumberKey MAX_BET_WARNING_TEXT_WIDTH{"MAX_BET_WARNING_TEXT_WIDTH"};
inline constexpr core::NumberKey MAX_BET_WARNING_TEXT_HEIGHT{"MAX_BET_WARNING_TEXT_HEIGHT"};
inline constexpr core::NumberKey MAX_BET_WARNING_TEXT_FONT_SIZE{"MAX_BET_WARNING_TEXT_FONT_SIZE"};

// The header. Inside it: the count on the free-spins title, and the box that stands in for both titles.
inline constexpr core::NumberKey GAME_TITLE_X{"GAME_TITLE_X"};
inline constexpr core::NumberKey GAME_TITLE_Y{"GAME_TITLE_Y"};
// Inside the title, so the cowboy gives it as scaled(222.5, 204.5), while GAME_TITLE_X is
// offsetX(244.5, 0). The cowboy's other rows keep the same split: positions in the machine's
// coordinates go through offsetX or offsetY, and sizes and positions inside a part through scaled.
inline constexpr core::NumberKey GAME_HEADER_FREE_SPINS_COUNT_X{"GAME_HEADER_FREE_SPINS_COUNT_X"};
inline constexpr core::NumberKey GAME_HEADER_FREE_SPINS_COUNT_Y{"GAME_HEADER_FREE_SPINS_COUNT_Y"};
inline constexpr core::NumberKey GAME_HEADER_FREE_SPINS_COUNT_WIDTH{"GAME_HEADER_FREE_SPINS_COUNT_WIDTH"};
inline constexpr core::NumberKey GAME_HEADER_FREE_SPINS_COUNT_HEIGHT{"GAME_HEADER_FREE_SPINS_COUNT_HEIGHT"};
inline constexpr core::NumberKey GAME_HEADER_FREE_SPINS_COUNT_FONT_SIZE{"GAME_HEADER_FREE_SPINS_COUNT_FONT_SIZE"};
// The outline has a size apart from the font's, so a larger font keeps the old outline until this
// changes too.
inline constexpr core::NumberKey GAME_HEADER_FREE_SPINS_COUNT_STROKE_SIZE{"GAME_HEADER_FREE_SPINS_COUNT_STROKE_SIZE"};
// For an asset set with the counter box in place of the titles. Its count has a text box and font
// size of its own, which changes to the count on the title do not reach.
inline constexpr core::NumberKey IPHONE_FREE_SPINS_COUNTER_CONTAINER_X{"IPHONE_FREE_SPINS_COUNTER_CONTAINER_X"};
inline constexpr core::NumberKey IPHONE_FREE_SPINS_COUNTER_CONTAINER_Y{"IPHONE_FREE_SPINS_COUNTER_CONTAINER_Y"};
inline constexpr core::NumberKey IPHONE_FREE_SPINS_COUNTER_TEXT_X{"IPHONE_FREE_SPINS_COUNTER_TEXT_X"};
inline constexpr core::NumberKey IPHONE_FREE_SPINS_COUNTER_TEXT_Y{"IPHONE_FREE_SPINS_COUNTER_TEXT_Y"};
inline constexpr core::NumberKey IPHONE_FREE_SPINS_COUNTER_TEXT_WIDTH{"IPHONE_FREE_SPINS_COUNTER_TEXT_WIDTH"};
inline constexpr core::NumberKey IPHONE_FREE_SPINS_COUNTER_TEXT_HEIGHT{"IPHONE_FREE_SPINS_COUNTER_TEXT_HEIGHT"};
inline constexpr core::NumberKey IPHONE_FREE_SPINS_COUNTER_TEXT_FONT_SIZE{"IPHONE_FREE_SPINS_COUNTER_TEXT_FONT_SIZE"};

// The pay table, and the buttons inside it.
inline constexpr core::NumberKey POPUP_PAYTABLE_X{"POPUP_PAYTABLE_X"};
// Neither this nor POPUP_PAYTABLE_X decides the position when the descriptor sets centersPayTable.
inline constexpr core::NumberKey POPUP_PAYTABLE_Y{"POPUP_PAYTABLE_Y"};
inline constexpr core::NumberKey PAYTABLE_PREV_PAGE_BTN_X{"PAYTABLE_PREV_PAGE_BTN_X"};
// Each of the three buttons has its own Y. The cowboy sets only this one and takes the other two
// from the standard rows, so a change to those rows still moves its next and back buttons.
inline constexpr core::NumberKey PAYTABLE_PREV_PAGE_BTN_Y{"PAYTABLE_PREV_PAGE_BTN_Y"};
inline constexpr core::NumberKey PAYTABLE_NEXT_PAGE_BTN_X{"PAYTABLE_NEXT_PAGE_BTN_X"};
inline constexpr core::NumberKey PAYTABLE_NEXT_PAGE_BTN_Y{"PAYTABLE_NEXT_PAGE_BTN_Y"};
inline constexpr core::NumberKey PAYTABLE_BACK_TO_GAME_BTN_X{"PAYTABLE_BACK_TO_GAME_BTN_X"};
inline constexpr core::NumberKey PAYTABLE_BACK_TO_GAME_BTN_Y{"PAYTABLE_BACK_TO_GAME_BTN_Y"};

// The pop-up that starts free spins. It stands at the machine's origin.
inline constexpr core::NumberKey POPUP_SCATTER_START_BKG_X{"POPUP_SCATTER_START_BKG_X"};
// Since the pop-up stands at the origin, a position inside it is also one in the machine's
// coordinates.
inline constexpr core::NumberKey POPUP_SCATTER_START_BKG_Y{"POPUP_SCATTER_START_BKG_Y"};
inline constexpr core::NumberKey POPUP_SCATTER_START_SPINS_TEXT_X{"POPUP_SCATTER_START_SPINS_TEXT_X"};
inline constexpr core::NumberKey POPUP_SCATTER_START_SPINS_TEXT_Y{"POPUP_SCATTER_START_SPINS_TEXT_Y"};
inline constexpr core::NumberKey POPUP_SCATTER_START_SPINS_TEXT_WIDTH{"POPUP_SCATTER_START_SPINS_TEXT_WIDTH"};
inline constexpr core::NumberKey POPUP_SCATTER_START_SPINS_TEXT_HEIGHT{"POPUP_SCATTER_START_SPINS_TEXT_HEIGHT"};
inline constexpr core::NumberKey POPUP_SCATTER_START_SPINS_FONT_SIZE{"POPUP_SCATTER_START_SPINS_FONT_SIZE"};
// Only the sizes of the text are layout. Its colours and shadow come from FreeSpinsStyle in the
// descriptor.
inline constexpr core::NumberKey POPUP_SCATTER_START_SPINS_TEXT_STROKE_SIZE{
    "POPUP_SCATTER_START_SPINS_TEXT_STROKE_SIZE"};
inline constexpr core::NumberKey POPUP_SCATTER_START_SPINS_START_BTN_X{"POPUP_SCATTER_START_SPINS_START_BTN_X"};
inline constexpr core::NumberKey POPUP_SCATTER_START_SPINS_START_BTN_Y{"POPUP_SCATTER_START_SPINS_START_BTN_Y"};

// The pop-up that sums them up, at the origin too.
inline constexpr core::NumberKey POPUP_SCATTER_END_BKG_X{"POPUP_SCATTER_END_BKG_X"};
inline constexpr core::NumberKey POPUP_SCATTER_END_BKG_Y{"POPUP_SCATTER_END_BKG_Y"};
inline constexpr core::NumberKey POPUP_SCATTER_END_TOTAL_WIN_LABEL_X{"POPUP_SCATTER_END_TOTAL_WIN_LABEL_X"};
inline constexpr core::NumberKey POPUP_SCATTER_END_TOTAL_WIN_LABEL_Y{"POPUP_SCATTER_END_TOTAL_WIN_LABEL_Y"};
inline constexpr core::NumberKey POPUP_SCATTER_END_TOTAL_WIN_LABEL_WIDTH{"POPUP_SCATTER_END_TOTAL_WIN_LABEL_WIDTH"};
inline constexpr core::NumberKey POPUP_SCATTER_END_TOTAL_WIN_LABEL_HEIGHT{"POPUP_SCATTER_END_TOTAL_WIN_LABEL_HEIGHT"};
inline constexpr core::NumberKey POPUP_SCATTER_END_TOTAL_WIN_FONT_SIZE{"POPUP_SCATTER_END_TOTAL_WIN_FONT_SIZE"};
// The total win and the completed spins have separate font and outline sizes, though
// FreeSpinsStyle holds one pair of colours, endColors, for this pop-up.
inline constexpr core::NumberKey POPUP_SCATTER_END_TOTAL_WIN_STROKE_SIZE{"POPUP_SCATTER_END_TOTAL_WIN_STROKE_SIZE"};
inline constexpr core::NumberKey POPUP_SCATTER_END_SPINS_COMPLETED_LABEL_X{"POPUP_SCATTER_END_SPINS_COMPLETED_LABEL_X"};
inline constexpr core::NumberKey POPUP_SCATTER_END_SPINS_COMPLETED_LABEL_Y{"POPUP_SCATTER_END_SPINS_COMPLETED_LABEL_Y"};
inline constexpr core::NumberKey POPUP_SCATTER_END_SPINS_COMPLETED_LABEL_WIDTH{
    "POPUP_SCATTER_END_SPINS_COMPLETED_LABEL_WIDTH"};
inline constexpr core::NumberKey POPUP_SCATTER_END_SPINS_COMPLETED_LABEL_HEIGHT{
    "POPUP_SCATTER_END_SPINS_COMPLETED_LABEL_HEIGHT"};
inline constexpr core::NumberKey POPUP_SCATTER_END_SPINS_COMPLETED_FONT_SIZE{
    "POPUP_SCATTER_END_SPINS_COMPLETED_FONT_SIZE"};
inline constexpr core::NumberKey POPUP_SCATTER_END_SPINS_COMPLETED_STROKE_SIZE{
    "POPUP_SCATTER_END_SPINS_COMPLETED_STROKE_SIZE"};
// Closes the free-spins summary; the pay table's button of the same kind has
// PAYTABLE_BACK_TO_GAME_BTN_X.
inline constexpr core::NumberKey POPUP_SCATTER_END_BACK_TO_GAME_BTN_X{"POPUP_SCATTER_END_BACK_TO_GAME_BTN_X"};
inline constexpr core::NumberKey POPUP_SCATTER_END_BACK_TO_GAME_BTN_Y{"POPUP_SCATTER_END_BACK_TO_GAME_BTN_Y"};

// The area of the bonus mini-game.
inline constexpr core::NumberKey BONUS_GAME_X{"BONUS_GAME_X"};
// A machine that has a bonus game but names no mini-game plays the round on its own reels, so it
// has nothing to place here.
inline constexpr core::NumberKey BONUS_GAME_Y{"BONUS_GAME_Y"};
inline constexpr core::NumberKey BONUS_GAME_WIDTH{"BONUS_GAME_WIDTH"};
inline constexpr core::NumberKey BONUS_GAME_HEIGHT{"BONUS_GAME_HEIGHT"};

/// The rows that a machine starts from: `GameLayout::standard().with({...})` gives what it has of its own.
const core::LayoutTable& standard();

} // namespace korvana::games::kit::GameLayout
