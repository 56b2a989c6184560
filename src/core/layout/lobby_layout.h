/*
 * Gives the lobby's code typed names for its layout values and holds none of the values itself. A
 * constant wraps a string, and that string is what a `LayoutTable` files its row under, so the
 * constants here and the rows of `table()` have to agree. `LayoutManager` evaluates the table for
 * the run's design while `ScreenModel` is being built, and views then read the result through
 * `lobbyLayout()`. The type of a key settles which kind of row it can have: a number, a list of
 * numbers, a colour or a text.
 */
#pragma once

#include "core/layout/layout.h"

namespace korvana::core {

// A forward declaration is enough to declare a function that returns the table by value. Code that
// calls `table()` needs the full type, and so includes layout_table.h as well.
class LayoutTable;

/// The layout keys of the lobby's screen and pop-ups.
struct LobbyLayout {
    // Building the table throws when two rows have the same key, and `LayoutManager` calls this in
    // its constructor, so a duplicate row stops `ScreenModel` from being made. A number row whose
    // base value is `absent` leaves its key out of that design.
    static LayoutTable table();

    // The whole stage
    static constexpr NumberKey SCALE_WHEN_DOWN_BTN{"SCALE_WHEN_DOWN_BTN"};
    // Rows are told apart by the string alone, not by the constant. A new key made by copying a
    // line needs its string changed too, or both constants name one row.
    static constexpr NumberKey SCREEN_CENTER_X{"SCREEN_CENTER_X"};
    static constexpr NumberKey SCREEN_CENTER_Y{"SCREEN_CENTER_Y"};
    static constexpr NumberKey LOBBY_MASK_X{"LOBBY_MASK_X"};

    // The games list
    static constexpr NumberKey ROOM_MANAGER_X{"ROOM_MANAGER_X"};
    static constexpr NumberKey ROOM_MANAGER_Y{"ROOM_MANAGER_Y"};
    // A position on the stage takes the virtual stage's offset as well as its scale. With a scale
    // of 1.2 and an offset of 20, an iPhone position of 100 becomes 140 on a wide phone.
    static constexpr NumberKey SCROLL_CONTAINER_X{"SCROLL_CONTAINER_X"};
    static constexpr NumberKey SCROLL_CONTAINER_Y{"SCROLL_CONTAINER_Y"};
    // A size takes the scale without the offset: 100 becomes 120 at a scale of 1.2. `offsetX` in
    // such a row would make the container too wide by the offset.
    static constexpr NumberKey SCROLL_CONTAINER_WIDTH{"SCROLL_CONTAINER_WIDTH"};
    static constexpr NumberKey SCROLL_CONTAINER_HEIGHT{"SCROLL_CONTAINER_HEIGHT"};
    static constexpr NumberKey SCROLL_CONTAINER_PADDING{"SCROLL_CONTAINER_PADDING"};
    // The gaps across and down have separate keys, so one can change without the other.
    static constexpr NumberKey SCROLL_CONTAINER_ITEMS_GAP_HORIZONTAL{"SCROLL_CONTAINER_ITEMS_GAP_HORIZONTAL"};
    static constexpr NumberKey SCROLL_CONTAINER_ITEMS_GAP_VERTICAL{"SCROLL_CONTAINER_ITEMS_GAP_VERTICAL"};
    static constexpr NumberKey GAME_DOWNLOAD_PROGRESS_CONTAINER_WIDTH{"GAME_DOWNLOAD_PROGRESS_CONTAINER_WIDTH"};
    static constexpr NumberKey GAME_DOWNLOAD_PROGRESS_CONTAINER_HEIGHT{"GAME_DOWNLOAD_PROGRESS_CONTAINER_HEIGHT"};
    // Radius and stroke are both lengths of one ring. They have to grow by the same factor, or the
    // ring looks thinner or heavier from one design to the next.
    static constexpr NumberKey GAME_DOWNLOAD_PROGRESS_RADIUS{"GAME_DOWNLOAD_PROGRESS_RADIUS"};
    static constexpr NumberKey GAME_DOWNLOAD_PROGRESS_STROKE_THICKNESS{"GAME_DOWNLOAD_PROGRESS_STROKE_THICKNESS"};
    static constexpr NumberKey GAME_DOWNLOAD_NUMERIC_PROGRESS_FONT_SIZE{"GAME_DOWNLOAD_NUMERIC_PROGRESS_FONT_SIZE"};

    // The hourly bonus
    static constexpr NumberKey HOURLY_BONUS_X{"HOURLY_BONUS_X"};
    static constexpr NumberKey HOURLY_BONUS_Y{"HOURLY_BONUS_Y"};
    static constexpr NumberKey PROGRESS_BARS_CONTAINER_X{"PROGRESS_BARS_CONTAINER_X"};
    static constexpr NumberKey PROGRESS_BARS_CONTAINER_Y{"PROGRESS_BARS_CONTAINER_Y"};
    // An array row holds one list for each design, and nothing in its type ties the lengths
    // together: an entry added for one design has to be added for the others. `sameAs` takes
    // number keys only, so this row can't follow another key.
    static constexpr ArrayKey HOUR_BONUS_PROGRESS_X{"HOUR_BONUS_PROGRESS_X"};
    static constexpr NumberKey HOUR_COLLECT_BTN_X{"HOUR_COLLECT_BTN_X"};
    static constexpr NumberKey HOUR_COLLECT_BTN_Y{"HOUR_COLLECT_BTN_Y"};
    static constexpr NumberKey TIMER_TEXT_X{"TIMER_TEXT_X"};
    static constexpr NumberKey TIMER_TEXT_Y{"TIMER_TEXT_Y"};
    static constexpr NumberKey TIMER_TEXT_WIDTH{"TIMER_TEXT_WIDTH"};
    static constexpr NumberKey TIMER_TEXT_HEIGHT{"TIMER_TEXT_HEIGHT"};

    // The bonus wheel, inside its pop-up; the wheel is placed by its centre
    static constexpr NumberKey MEGA_BONUS_WHEEL_X{"MEGA_BONUS_WHEEL_X"};
    static constexpr NumberKey MEGA_BONUS_WHEEL_Y{"MEGA_BONUS_WHEEL_Y"};
    static constexpr NumberKey MEGA_BONUS_SPIN_BTN_X{"MEGA_BONUS_SPIN_BTN_X"};
    static constexpr NumberKey MEGA_BONUS_SPIN_BTN_Y{"MEGA_BONUS_SPIN_BTN_Y"};
    static constexpr NumberKey MEGA_BONUS_COLLECT_BTN_X{"MEGA_BONUS_COLLECT_BTN_X"};
    static constexpr NumberKey MEGA_BONUS_COLLECT_BTN_Y{"MEGA_BONUS_COLLECT_BTN_Y"};
    // A second pair for the wheel, apart from MEGA_BONUS_WHEEL_X and _Y. Overriding one pair
    // leaves the other where it was, unless its rows are written with `sameAs`.
    static constexpr NumberKey MEGA_BONUS_WHEEL_CENTER_X{"MEGA_BONUS_WHEEL_CENTER_X"};
    static constexpr NumberKey MEGA_BONUS_WHEEL_CENTER_Y{"MEGA_BONUS_WHEEL_CENTER_Y"};
    // A distance between two points, so it scales with the wheel but takes no offset.
    static constexpr NumberKey TEXT_DISTANCE_FROM_CENTER{"TEXT_DISTANCE_FROM_CENTER"};
    static constexpr NumberKey MEGA_BONUS_TEXT_WIDTH{"MEGA_BONUS_TEXT_WIDTH"};
    static constexpr NumberKey MEGA_BONUS_TEXT_HEIGHT{"MEGA_BONUS_TEXT_HEIGHT"};

    // Social buttons
    static constexpr NumberKey FB_CONNECT_BTN_X{"FB_CONNECT_BTN_X"};
    static constexpr NumberKey FB_CONNECT_BTN_Y{"FB_CONNECT_BTN_Y"};
    // The two buttons have their own positions even if they are meant to lie on the same spot.
    // Moving one alone pulls them apart unless `sameAs` joins them.
    static constexpr NumberKey FB_DISCONNECT_BTN_X{"FB_DISCONNECT_BTN_X"};
    static constexpr NumberKey FB_DISCONNECT_BTN_Y{"FB_DISCONNECT_BTN_Y"};

    // The download question; its background is placed by its centre
    static constexpr NumberKey DOWNLOAD_REQ_BKG_X{"DOWNLOAD_REQ_BKG_X"};
    static constexpr NumberKey DOWNLOAD_REQ_BKG_Y{"DOWNLOAD_REQ_BKG_Y"};
    static constexpr NumberKey DOWNLOAD_REQ_INFO_TEXT_X{"DOWNLOAD_REQ_INFO_TEXT_X"};
    static constexpr NumberKey DOWNLOAD_REQ_INFO_TEXT_Y{"DOWNLOAD_REQ_INFO_TEXT_Y"};
    static constexpr NumberKey DOWNLOAD_REQ_INFO_TEXT_WIDTH{"DOWNLOAD_REQ_INFO_TEXT_WIDTH"};
    static constexpr NumberKey DOWNLOAD_REQ_INFO_TEXT_HEIGHT{"DOWNLOAD_REQ_INFO_TEXT_HEIGHT"};
    // Font size and text box belong together: if the font grows by more than the width and height
    // above, words that fitted no longer do.
    static constexpr NumberKey DOWNLOAD_REQ_INFO_TEXT_FONT_SIZE{"DOWNLOAD_REQ_INFO_TEXT_FONT_SIZE"};
    // A colour row has a single value for all five designs, and can't refer to another colour key.
    // A shade used in several pop-ups is therefore written out in each row.
    static constexpr ColorKey DOWNLOAD_REQ_INFO_TEXT_COLOR{"DOWNLOAD_REQ_INFO_TEXT_COLOR"};
    // A text row also has one string for all designs, so its words have to fit the box on the
    // smallest as well as on the largest.
    static constexpr TextKey DOWNLOAD_REQ_INFO_TEXT_FORMAT{"DOWNLOAD_REQ_INFO_TEXT_FORMAT"};
    static constexpr NumberKey DOWNLOAD_REQ_BTN_X{"DOWNLOAD_REQ_BTN_X"};
    static constexpr NumberKey DOWNLOAD_REQ_BTN_Y{"DOWNLOAD_REQ_BTN_Y"};
    static constexpr NumberKey DOWNLOAD_REQ_CLOSE_BTN_X{"DOWNLOAD_REQ_CLOSE_BTN_X"};
    static constexpr NumberKey DOWNLOAD_REQ_CLOSE_BTN_Y{"DOWNLOAD_REQ_CLOSE_BTN_Y"};

    // The downloading notice
    static constexpr NumberKey GAME_DOWNLOADING_GAME_NAME_TEXT_X{"GAME_DOWNLOADING_GAME_NAME_TEXT_X"};
    static constexpr NumberKey GAME_DOWNLOADING_GAME_NAME_TEXT_Y{"GAME_DOWNLOADING_GAME_NAME_TEXT_Y"};
    static constexpr NumberKey GAME_DOWNLOADING_GAME_NAME_TEXT_WIDTH{"GAME_DOWNLOADING_GAME_NAME_TEXT_WIDTH"};
    static constexpr NumberKey GAME_DOWNLOADING_GAME_NAME_TEXT_HEIGHT{"GAME_DOWNLOADING_GAME_NAME_TEXT_HEIGHT"};
    static constexpr NumberKey GAME_DOWNLOADING_GAME_NAME_TEXT_FONT_SIZE{"GAME_DOWNLOADING_GAME_NAME_TEXT_FONT_SIZE"};
    static constexpr ColorKey GAME_DOWNLOADING_GAME_NAME_TEXT_COLOR{"GAME_DOWNLOADING_GAME_NAME_TEXT_COLOR"};
    static constexpr TextKey GAME_DOWNLOADING_GAME_NAME_TEXT_FORMAT{"GAME_DOWNLOADING_GAME_NAME_TEXT_FORMAT"};
    // The percentage has its own box, font and colour beside those of the game's name, so the two
    // texts can be moved and styled apart.
    static constexpr NumberKey GAME_DOWNLOADING_PERCENT_DOWNLOADED_TEXT_X{"GAME_DOWNLOADING_PERCENT_DOWNLOADED_TEXT_X"};
    static constexpr NumberKey GAME_DOWNLOADING_PERCENT_DOWNLOADED_TEXT_Y{"GAME_DOWNLOADING_PERCENT_DOWNLOADED_TEXT_Y"};
    static constexpr NumberKey GAME_DOWNLOADING_PERCENT_DOWNLOADED_TEXT_WIDTH{
        "GAME_DOWNLOADING_PERCENT_DOWNLOADED_TEXT_WIDTH"};
    static constexpr NumberKey GAME_DOWNLOADING_PERCENT_DOWNLOADED_TEXT_HEIGHT{
        "GAME_DOWNLOADING_PERCENT_DOWNLOADED_TEXT_HEIGHT"};
    static constexpr NumberKey GAME_DOWNLOADING_PERCENT_DOWNLOADED_TEXT_FONT_SIZE{
        "GAME_DOWNLOADING_PERCENT_DOWNLOADED_TEXT_FONT_SIZE"};
    static constexpr ColorKey GAME_DOWNLOADING_PERCENT_DOWNLOADED_TEXT_COLOR{
        "GAME_DOWNLOADING_PERCENT_DOWNLOADED_TEXT_COLOR"};
    static constexpr TextKey GAME_DOWNLOADING_PERCENT_DOWNLOADED_TEXT_FORMAT{
        "GAME_DOWNLOADING_PERCENT_DOWNLOADED_TEXT_FORMAT"};
    static constexpr NumberKey GAME_DOWNLOADING_BTN_X{"GAME_DOWNLOADING_BTN_X"};
    static constexpr NumberKey GAME_DOWNLOADING_BTN_Y{"GAME_DOWNLOADING_BTN_Y"};

    // The download error
    static constexpr NumberKey GAME_DOWNLOAD_ERROR_GAME_NAME_TEXT_X{"GAME_DOWNLOAD_ERROR_GAME_NAME_TEXT_X"};
    static constexpr NumberKey GAME_DOWNLOAD_ERROR_GAME_NAME_TEXT_Y{"GAME_DOWNLOAD_ERROR_GAME_NAME_TEXT_Y"};
    static constexpr NumberKey GAME_DOWNLOAD_ERROR_GAME_NAME_TEXT_WIDTH{"GAME_DOWNLOAD_ERROR_GAME_NAME_TEXT_WIDTH"};
    static constexpr NumberKey GAME_DOWNLOAD_ERROR_GAME_NAME_TEXT_HEIGHT{"GAME_DOWNLOAD_ERROR_GAME_NAME_TEXT_HEIGHT"};
    static constexpr NumberKey GAME_DOWNLOAD_ERROR_GAME_NAME_TEXT_FONT_SIZE{
        "GAME_DOWNLOAD_ERROR_GAME_NAME_TEXT_FONT_SIZE"};
    static constexpr ColorKey GAME_DOWNLOAD_ERROR_GAME_NAME_TEXT_COLOR{"GAME_DOWNLOAD_ERROR_GAME_NAME_TEXT_COLOR"};
    // This text and the two after it are alternatives in one pop-up, and only the words have keys
    // of their own. A longer message has to fit the box and font size given above, or those change
    // for the three together.
    static constexpr TextKey GAME_DOWNLOAD_ERROR_GAME_NAME_TEXT_FORMAT{"GAME_DOWNLOAD_ERROR_GAME_NAME_TEXT_FORMAT"};
    /// The same pop-up for a machine whose files on the device were found damaged, and removed.
    static constexpr TextKey GAME_DAMAGED_GAME_NAME_TEXT_FORMAT{"GAME_DAMAGED_GAME_NAME_TEXT_FORMAT"};
    /// And for a machine that the device has no room for: {1} is the megabytes that it needs free.
    static constexpr TextKey GAME_NO_ROOM_GAME_NAME_TEXT_FORMAT{"GAME_NO_ROOM_GAME_NAME_TEXT_FORMAT"};
    static constexpr NumberKey GAME_DOWNLOAD_ERROR_BTN_X{"GAME_DOWNLOAD_ERROR_BTN_X"};
    static constexpr NumberKey GAME_DOWNLOAD_ERROR_BTN_Y{"GAME_DOWNLOAD_ERROR_BTN_Y"};

    // The removal question
    static constexpr NumberKey REMOVE_GAME_NAME_TEXT_X{"REMOVE_GAME_NAME_TEXT_X"};
    static constexpr NumberKey REMOVE_GAME_NAME_TEXT_Y{"REMOVE_GAME_NAME_TEXT_Y"};
    static constexpr NumberKey REMOVE_GAME_NAME_TEXT_WIDTH{"REMOVE_GAME_NAME_TEXT_WIDTH"};
    static constexpr NumberKey REMOVE_GAME_NAME_TEXT_HEIGHT{"REMOVE_GAME_NAME_TEXT_HEIGHT"};
    static constexpr NumberKey REMOVE_GAME_NAME_TEXT_FONT_SIZE{"REMOVE_GAME_NAME_TEXT_FONT_SIZE"};
    static constexpr ColorKey REMOVE_GAME_NAME_TEXT_COLOR{"REMOVE_GAME_NAME_TEXT_COLOR"};
    static constexpr TextKey REMOVE_GAME_NAME_TEXT_FORMAT{"REMOVE_GAME_NAME_TEXT_FORMAT"};
    static constexpr NumberKey REMOVE_GAME_INFO_TEXT_X{"REMOVE_GAME_INFO_TEXT_X"};
    static constexpr NumberKey REMOVE_GAME_INFO_TEXT_Y{"REMOVE_GAME_INFO_TEXT_Y"};
    static constexpr NumberKey REMOVE_GAME_INFO_TEXT_WIDTH{"REMOVE_GAME_INFO_TEXT_WIDTH"};
    static constexpr NumberKey REMOVE_GAME_INFO_TEXT_HEIGHT{"REMOVE_GAME_INFO_TEXT_HEIGHT"};
    static constexpr NumberKey REMOVE_GAME_INFO_TEXT_FONT_SIZE{"REMOVE_GAME_INFO_TEXT_FONT_SIZE"};
    static constexpr ColorKey REMOVE_GAME_INFO_TEXT_COLOR{"REMOVE_GAME_INFO_TEXT_COLOR"};
    // The type is the same for a fixed text and for one with placeholders. Putting a {0} in this
    // one helps only if the code that shows it fills it in.
    static constexpr TextKey REMOVE_GAME_INFO_TEXT_STR{"REMOVE_GAME_INFO_TEXT_STR"};
    static constexpr NumberKey REMOVE_GAME_REMOVE_BTN_X{"REMOVE_GAME_REMOVE_BTN_X"};
    // Remove and cancel have a Y each. To keep them on one line when this changes, change
    // REMOVE_GAME_CANCEL_BTN_Y too, or write that row as `sameAs` this one.
    static constexpr NumberKey REMOVE_GAME_REMOVE_BTN_Y{"REMOVE_GAME_REMOVE_BTN_Y"};
    static constexpr NumberKey REMOVE_GAME_CANCEL_BTN_X{"REMOVE_GAME_CANCEL_BTN_X"};
    static constexpr NumberKey REMOVE_GAME_CANCEL_BTN_Y{"REMOVE_GAME_CANCEL_BTN_Y"};
};

} // namespace korvana::core
