/*
 * Names the layout values of the screens and pop-ups that belong to the shell, not to the lobby.
 * The numbers, colours and row rules are in the table that `table()` returns; `LayoutManager`
 * evaluates it for the run's design and gives it out through `shellLayout()`. A pop-up's keys work
 * as a group: a container or background is placed on the stage, and the keys of what lies inside
 * it count from there. Changing a container's row therefore moves its contents, while a change to
 * an inner key moves that one part.
 */
#pragma once

#include "core/layout/layout.h"

namespace korvana::core {

// Views that only read keys can include this header without the table's own, which the definition
// of `table()` and its callers need.
class LayoutTable;

/// The layout keys of the shell's screens and pop-ups.
struct ShellLayout {
    // SCALE_WHEN_DOWN_BTN is also a key of `LobbyLayout`, with the same string. The two tables are
    // evaluated apart, so both rows stand; joined by `with`, the row of the table passed in would
    // replace the other.
    static LayoutTable table();

    // Press scales
    static constexpr NumberKey SCALE_WHEN_DOWN_BTN{"SCALE_WHEN_DOWN_BTN"};
    // Press scales are factors and not lengths. They belong in a `fixed` row, as scaling them by
    // design would make a button react differently from one phone to another.
    static constexpr NumberKey NO_SCALE{"NO_SCALE"};

    // The centre of the pre-loader's wheel
    static constexpr NumberKey SHELL_PRELOADER_WAITING_WHEEL_X{"SHELL_PRELOADER_WAITING_WHEEL_X"};
    static constexpr NumberKey SHELL_PRELOADER_WAITING_WHEEL_Y{"SHELL_PRELOADER_WAITING_WHEEL_Y"};

    // First start: the progress box and what is inside it
    static constexpr NumberKey INITIAL_SETUP_DOWNLOAD_PROGRESS_CONTAINER_X{
        "INITIAL_SETUP_DOWNLOAD_PROGRESS_CONTAINER_X"};
    // The box's place on the stage, and the only pair in this group that should carry the virtual
    // stage's offset.
    static constexpr NumberKey INITIAL_SETUP_DOWNLOAD_PROGRESS_CONTAINER_Y{
        "INITIAL_SETUP_DOWNLOAD_PROGRESS_CONTAINER_Y"};
    // Counted from the box. With the box at 100 and the bar at 20, the bar starts at 120 on the
    // stage; an `offsetX` row here would add the stage's offset a second time.
    static constexpr NumberKey INITIAL_SETUP_PROGRESS_BAR_X{"INITIAL_SETUP_PROGRESS_BAR_X"};
    static constexpr NumberKey INITIAL_SETUP_PROGRESS_BAR_Y{"INITIAL_SETUP_PROGRESS_BAR_Y"};
    static constexpr NumberKey INITIAL_SETUP_PROGRESS_BAR_WIDTH{"INITIAL_SETUP_PROGRESS_BAR_WIDTH"};
    static constexpr NumberKey INITIAL_SETUP_PROGRESS_BAR_HEIGHT{"INITIAL_SETUP_PROGRESS_BAR_HEIGHT"};
    static constexpr NumberKey INITIAL_SETUP_DOWNLOAD_PROGRESS_TEXT_X{"INITIAL_SETUP_DOWNLOAD_PROGRESS_TEXT_X"};
    static constexpr NumberKey INITIAL_SETUP_DOWNLOAD_PROGRESS_TEXT_Y{"INITIAL_SETUP_DOWNLOAD_PROGRESS_TEXT_Y"};
    static constexpr NumberKey INITIAL_SETUP_DOWNLOAD_PROGRESS_TEXT_WIDTH{"INITIAL_SETUP_DOWNLOAD_PROGRESS_TEXT_WIDTH"};
    static constexpr NumberKey INITIAL_SETUP_DOWNLOAD_PROGRESS_TEXT_HEIGHT{
        "INITIAL_SETUP_DOWNLOAD_PROGRESS_TEXT_HEIGHT"};
    // Scale this by the same rule as the text's width and height, so that the line breaks at the
    // same words on the different designs.
    static constexpr NumberKey INITIAL_SETUP_DOWNLOAD_PROGRESS_TEXT_FONT_SIZE{
        "INITIAL_SETUP_DOWNLOAD_PROGRESS_TEXT_FONT_SIZE"};

    // First start: the error box and what is inside it
    static constexpr NumberKey INITIAL_SETUP_DOWNLOAD_ERROR_CONTAINER_X{"INITIAL_SETUP_DOWNLOAD_ERROR_CONTAINER_X"};
    static constexpr NumberKey INITIAL_SETUP_DOWNLOAD_ERROR_CONTAINER_Y{"INITIAL_SETUP_DOWNLOAD_ERROR_CONTAINER_Y"};
    // Width, height and font size are named for the download error in general, while the low disk
    // space and network errors below have keys for their positions only. A change here can reach
    // both texts.
    static constexpr NumberKey INITIAL_SETUP_DOWNLOAD_ERROR_TEXT_WIDTH{"INITIAL_SETUP_DOWNLOAD_ERROR_TEXT_WIDTH"};
    static constexpr NumberKey INITIAL_SETUP_DOWNLOAD_ERROR_TEXT_HEIGHT{"INITIAL_SETUP_DOWNLOAD_ERROR_TEXT_HEIGHT"};
    static constexpr NumberKey INITIAL_SETUP_DOWNLOAD_ERROR_TEXT_FONT_SIZE{
        "INITIAL_SETUP_DOWNLOAD_ERROR_TEXT_FONT_SIZE"};
    static constexpr NumberKey INITIAL_SETUP_LOW_DISK_SPACE_ERROR_TEXT_X{"INITIAL_SETUP_LOW_DISK_SPACE_ERROR_TEXT_X"};
    static constexpr NumberKey INITIAL_SETUP_LOW_DISK_SPACE_ERROR_TEXT_Y{"INITIAL_SETUP_LOW_DISK_SPACE_ERROR_TEXT_Y"};
    static constexpr NumberKey INITIAL_SETUP_LOW_DISK_SPACE_RELOAD_BTN_X{"INITIAL_SETUP_LOW_DISK_SPACE_RELOAD_BTN_X"};
    static constexpr NumberKey INITIAL_SETUP_LOW_DISK_SPACE_RELOAD_BTN_Y{"INITIAL_SETUP_LOW_DISK_SPACE_RELOAD_BTN_Y"};
    // The network error repeats the low disk space error's four position keys under its own names,
    // so a shift made for one message isn't passed on to the other by itself.
    static constexpr NumberKey INITIAL_SETUP_NETWORK_ERROR_TEXT_X{"INITIAL_SETUP_NETWORK_ERROR_TEXT_X"};
    static constexpr NumberKey INITIAL_SETUP_NETWORK_ERROR_TEXT_Y{"INITIAL_SETUP_NETWORK_ERROR_TEXT_Y"};
    static constexpr NumberKey INITIAL_SETUP_NETWORK_ERROR_RELOAD_BTN_X{"INITIAL_SETUP_NETWORK_ERROR_RELOAD_BTN_X"};
    static constexpr NumberKey INITIAL_SETUP_NETWORK_ERROR_RELOAD_BTN_Y{"INITIAL_SETUP_NETWORK_ERROR_RELOAD_BTN_Y"};
    /// A failure of the start that says what to do takes three lines where the others take one.
    static constexpr NumberKey INITIAL_SETUP_START_UP_ERROR_TEXT_X{"INITIAL_SETUP_START_UP_ERROR_TEXT_X"};
    // The start-up error has its own text box, to make room for the extra lines, but no font size
    // key and no X for its reload button.
    static constexpr NumberKey INITIAL_SETUP_START_UP_ERROR_TEXT_WIDTH{"INITIAL_SETUP_START_UP_ERROR_TEXT_WIDTH"};
    static constexpr NumberKey INITIAL_SETUP_START_UP_ERROR_TEXT_Y{"INITIAL_SETUP_START_UP_ERROR_TEXT_Y"};
    static constexpr NumberKey INITIAL_SETUP_START_UP_ERROR_TEXT_HEIGHT{"INITIAL_SETUP_START_UP_ERROR_TEXT_HEIGHT"};
    // This Y depends on the text above it: if the text's Y or height grows, the button has to move
    // down as well or the two overlap.
    static constexpr NumberKey INITIAL_SETUP_START_UP_ERROR_RELOAD_BTN_Y{"INITIAL_SETUP_START_UP_ERROR_RELOAD_BTN_Y"};

    // The coin shop; its background is placed by its centre
    static constexpr NumberKey IAP_CONTAINER_X{"IAP_CONTAINER_X"};
    // As the background hangs on its centre, art of another size grows evenly to both sides and
    // this point can stay as it is.
    static constexpr NumberKey IAP_CONTAINER_Y{"IAP_CONTAINER_Y"};
    static constexpr NumberKey IAP_CLOSE_X{"IAP_CLOSE_X"};
    static constexpr NumberKey IAP_CLOSE_Y{"IAP_CLOSE_Y"};
    static constexpr NumberKey IAP_BUY_X{"IAP_BUY_X"};
    static constexpr NumberKey IAP_BUY_Y{"IAP_BUY_Y"};
    static constexpr NumberKey IAP_CHOICE_RADIO_X{"IAP_CHOICE_RADIO_X"};
    // The products have no keys of their own. One shift and one delta give the items' vertical
    // places, so the table doesn't grow with the number of products.
    static constexpr NumberKey IAP_CHOICE_ITEM_Y_SHIFT{"IAP_CHOICE_ITEM_Y_SHIFT"};
    static constexpr NumberKey IAP_CHOICE_ITEM_Y_DELTA{"IAP_CHOICE_ITEM_Y_DELTA"};
    static constexpr NumberKey IAP_CHOICE_RADIO_WIDTH{"IAP_CHOICE_RADIO_WIDTH"};
    static constexpr NumberKey IAP_CHOICE_RADIO_HEIGHT{"IAP_CHOICE_RADIO_HEIGHT"};
    static constexpr NumberKey IAP_CHOICE_RADIO_GAP{"IAP_CHOICE_RADIO_GAP"};
    // An offset from another element, so it scales without the stage's offset.
    static constexpr NumberKey IAP_CHOICE_ITEM_ICON_OFFSET_X{"IAP_CHOICE_ITEM_ICON_OFFSET_X"};
    static constexpr NumberKey IAP_CHOICE_ITEM_ICON_OFFSET_Y{"IAP_CHOICE_ITEM_ICON_OFFSET_Y"};
    static constexpr NumberKey IAP_BASE_COINS_LABEL_X{"IAP_BASE_COINS_LABEL_X"};
    static constexpr NumberKey IAP_BONUS_DISCOUNT_LABEL_X{"IAP_BONUS_DISCOUNT_LABEL_X"};
    static constexpr NumberKey IAP_FINAL_COINS_LABEL_X{"IAP_FINAL_COINS_LABEL_X"};
    static constexpr NumberKey IAP_PRICE_LABEL_X{"IAP_PRICE_LABEL_X"};
    // One Y serves the product labels, which differ in their X keys above. Changing it moves the
    // whole line of labels, and no label can be raised alone without a new key.
    static constexpr NumberKey IAP_PRODUCT_LABELS_Y{"IAP_PRODUCT_LABELS_Y"};
    // The currency description has a Y and a font size here but no X.
    static constexpr NumberKey IAP_CURRENCY_DESC_LABEL_Y{"IAP_CURRENCY_DESC_LABEL_Y"};
    static constexpr NumberKey IAP_CURRENCY_DESC_LABEL_FONT_SIZE{"IAP_CURRENCY_DESC_LABEL_FONT_SIZE"};

    // The merge question; its background is placed by its centre
    static constexpr NumberKey MERGE_BKG_X{"MERGE_BKG_X"};
    static constexpr NumberKey MERGE_BKG_Y{"MERGE_BKG_Y"};
    static constexpr NumberKey MERGE_CONFIRM_BTN_X{"MERGE_CONFIRM_BTN_X"};
    static constexpr NumberKey MERGE_CONFIRM_BTN_Y{"MERGE_CONFIRM_BTN_Y"};
    static constexpr NumberKey MERGE_CANCEL_BTN_X{"MERGE_CANCEL_BTN_X"};
    static constexpr NumberKey MERGE_CANCEL_BTN_Y{"MERGE_CANCEL_BTN_Y"};
    static constexpr NumberKey MERGE_HELLO_TEXT_X{"MERGE_HELLO_TEXT_X"};
    static constexpr NumberKey MERGE_HELLO_TEXT_Y{"MERGE_HELLO_TEXT_Y"};
    static constexpr NumberKey MERGE_HELLO_TEXT_WIDTH{"MERGE_HELLO_TEXT_WIDTH"};
    static constexpr NumberKey MERGE_HELLO_TEXT_HEIGHT{"MERGE_HELLO_TEXT_HEIGHT"};
    // The greeting's five numbers describe one box and its font. Widening the box without moving X
    // shifts the middle of the text if it is drawn centred.
    static constexpr NumberKey MERGE_HELLO_TEXT_FONT_SIZE{"MERGE_HELLO_TEXT_FONT_SIZE"};
    static constexpr ColorKey MERGE_HELLO_TEXT_COLOR{"MERGE_HELLO_TEXT_COLOR"};
    // Distance and blur are lengths and scale with the text; left at one value, the shadow would
    // look tighter on the larger designs.
    static constexpr NumberKey MERGE_HELLO_TEXT_DROPSHADOW_DISTANCE{"MERGE_HELLO_TEXT_DROPSHADOW_DISTANCE"};
    // In radians, and the same on every design: 45 degrees is written as about 0.785. A plain 45
    // would be taken as some 2578 degrees, which is a direction of about 58.
    static constexpr NumberKey MERGE_HELLO_TEXT_DROPSHADOW_ANGLE_RADS{"MERGE_HELLO_TEXT_DROPSHADOW_ANGLE_RADS"};
    static constexpr ColorKey MERGE_HELLO_TEXT_DROPSHADOW_COLOR{"MERGE_HELLO_TEXT_DROPSHADOW_COLOR"};
    // Opacity is a number row of its own beside the colour, so the shadow can be made fainter
    // without touching its shade.
    static constexpr NumberKey MERGE_HELLO_TEXT_DROPSHADOW_ALPHA{"MERGE_HELLO_TEXT_DROPSHADOW_ALPHA"};
    static constexpr NumberKey MERGE_HELLO_TEXT_DROPSHADOW_BLUR{"MERGE_HELLO_TEXT_DROPSHADOW_BLUR"};

    // The sign-out question; its background is placed by its centre
    static constexpr NumberKey FB_SIGN_OUT_BKG_X{"FB_SIGN_OUT_BKG_X"};
    static constexpr NumberKey FB_SIGN_OUT_BKG_Y{"FB_SIGN_OUT_BKG_Y"};
    // This question has keys for its background and two buttons but none for words or fonts.
    static constexpr NumberKey FB_SIGN_OUT_CONFIRM_BTN_X{"FB_SIGN_OUT_CONFIRM_BTN_X"};
    static constexpr NumberKey FB_SIGN_OUT_CONFIRM_BTN_Y{"FB_SIGN_OUT_CONFIRM_BTN_Y"};
    static constexpr NumberKey FB_SIGN_OUT_CANCEL_BTN_X{"FB_SIGN_OUT_CANCEL_BTN_X"};
    static constexpr NumberKey FB_SIGN_OUT_CANCEL_BTN_Y{"FB_SIGN_OUT_CANCEL_BTN_Y"};

    // Connection lost
    static constexpr NumberKey CONNECTION_LOST_BKG_X{"CONNECTION_LOST_BKG_X"};
    static constexpr NumberKey CONNECTION_LOST_BKG_Y{"CONNECTION_LOST_BKG_Y"};
    static constexpr NumberKey CONNECTION_LOST_BTN_X{"CONNECTION_LOST_BTN_X"};
    static constexpr NumberKey CONNECTION_LOST_BTN_Y{"CONNECTION_LOST_BTN_Y"};

    // The notice that play goes on under while the casino asks for patience: placed by its top centre, below the
    // header
    static constexpr NumberKey OUTAGE_NOTICE_X{"OUTAGE_NOTICE_X"};
    // From the top centre, a greater height moves the lower edge only, and a greater width moves
    // both sides. At X 240 a notice 300 wide reaches from 90 to 390.
    static constexpr NumberKey OUTAGE_NOTICE_Y{"OUTAGE_NOTICE_Y"};
    static constexpr NumberKey OUTAGE_NOTICE_WIDTH{"OUTAGE_NOTICE_WIDTH"};
    static constexpr NumberKey OUTAGE_NOTICE_HEIGHT{"OUTAGE_NOTICE_HEIGHT"};

    // Damaged records on the device: the panel as the connection's, words that the view writes, and two answers
    static constexpr NumberKey RECORDS_DAMAGED_BKG_X{"RECORDS_DAMAGED_BKG_X"};
    static constexpr NumberKey RECORDS_DAMAGED_BKG_Y{"RECORDS_DAMAGED_BKG_Y"};
    static constexpr NumberKey RECORDS_DAMAGED_TEXT_X{"RECORDS_DAMAGED_TEXT_X"};
    static constexpr NumberKey RECORDS_DAMAGED_TEXT_Y{"RECORDS_DAMAGED_TEXT_Y"};
    static constexpr NumberKey RECORDS_DAMAGED_TEXT_WIDTH{"RECORDS_DAMAGED_TEXT_WIDTH"};
    static constexpr NumberKey RECORDS_DAMAGED_TEXT_HEIGHT{"RECORDS_DAMAGED_TEXT_HEIGHT"};
    static constexpr NumberKey RECORDS_DAMAGED_TEXT_FONT_SIZE{"RECORDS_DAMAGED_TEXT_FONT_SIZE"};
    static constexpr NumberKey RECORDS_DAMAGED_BACK_BTN_X{"RECORDS_DAMAGED_BACK_BTN_X"};
    // The X of the new start's answer when both answers are shown; the pair has to leave room
    // between them for the width of a button.
    static constexpr NumberKey RECORDS_DAMAGED_ANEW_BTN_X{"RECORDS_DAMAGED_ANEW_BTN_X"};
    /// Where the new start's answer goes when it is the only one.
    static constexpr NumberKey RECORDS_DAMAGED_ONLY_BTN_X{"RECORDS_DAMAGED_ONLY_BTN_X"};
    // Shared by the three X keys above, so the answers stay on one line whether one or two are
    // shown.
    static constexpr NumberKey RECORDS_DAMAGED_BTN_Y{"RECORDS_DAMAGED_BTN_Y"};

    // Level up
    static constexpr NumberKey POPUP_LEVEL_UP_LEVEL_WIDTH{"POPUP_LEVEL_UP_LEVEL_WIDTH"};
    // Level up has keys for the size, font and colour of its number, and none for a position.
    static constexpr NumberKey POPUP_LEVEL_UP_LEVEL_HEIGHT{"POPUP_LEVEL_UP_LEVEL_HEIGHT"};
    static constexpr NumberKey POPUP_LEVEL_UP_LEVEL_FONT_SIZE{"POPUP_LEVEL_UP_LEVEL_FONT_SIZE"};
    static constexpr ColorKey POPUP_LEVEL_UP_LEVEL_TEXT_COLOR{"POPUP_LEVEL_UP_LEVEL_TEXT_COLOR"};

    // The login screen
    static constexpr NumberKey PLAYER_LOGIN_FB_BTN_X{"PLAYER_LOGIN_FB_BTN_X"};
    static constexpr NumberKey PLAYER_LOGIN_FB_BTN_Y{"PLAYER_LOGIN_FB_BTN_Y"};
    static constexpr NumberKey PLAYER_LOGIN_GUEST_BTN_X{"PLAYER_LOGIN_GUEST_BTN_X"};
    static constexpr NumberKey PLAYER_LOGIN_GUEST_BTN_Y{"PLAYER_LOGIN_GUEST_BTN_Y"};

    // Settings
    static constexpr NumberKey SETTINGS_BKG_X{"SETTINGS_BKG_X"};
    static constexpr NumberKey SETTINGS_BKG_Y{"SETTINGS_BKG_Y"};
    static constexpr NumberKey SETTINGS_CLOSE_BTN_X{"SETTINGS_CLOSE_BTN_X"};
    static constexpr NumberKey SETTINGS_CLOSE_BTN_Y{"SETTINGS_CLOSE_BTN_Y"};
    static constexpr NumberKey SETTINGS_ENABLE_SOUND_BTN_X{"SETTINGS_ENABLE_SOUND_BTN_X"};
    static constexpr NumberKey SETTINGS_ENABLE_SOUND_BTN_Y{"SETTINGS_ENABLE_SOUND_BTN_Y"};
    // Enable and disable are separate buttons with separate positions. If one takes the other's
    // place when pressed, both pairs have to name the same point, which `sameAs` can ensure.
    static constexpr NumberKey SETTINGS_DISABLE_SOUND_BTN_X{"SETTINGS_DISABLE_SOUND_BTN_X"};
    static constexpr NumberKey SETTINGS_DISABLE_SOUND_BTN_Y{"SETTINGS_DISABLE_SOUND_BTN_Y"};
    static constexpr NumberKey SETTINGS_INFO_BTN_X{"SETTINGS_INFO_BTN_X"};
    static constexpr NumberKey SETTINGS_INFO_BTN_Y{"SETTINGS_INFO_BTN_Y"};

    // Settings, signed out; the button is inside the block
    static constexpr NumberKey SETTINGS_LOGIN_CONTAINER_X{"SETTINGS_LOGIN_CONTAINER_X"};
    static constexpr NumberKey SETTINGS_LOGIN_CONTAINER_Y{"SETTINGS_LOGIN_CONTAINER_Y"};
    // Counted from the block's corner, so moving the block takes the button along and this row
    // needs no change.
    static constexpr NumberKey SETTINGS_LOGIN_BTN_X{"SETTINGS_LOGIN_BTN_X"};
    static constexpr NumberKey SETTINGS_LOGIN_BTN_Y{"SETTINGS_LOGIN_BTN_Y"};

    // Settings, signed in
    static constexpr NumberKey SETTINGS_LOGOUT_BTN_X{"SETTINGS_LOGOUT_BTN_X"};
    static constexpr NumberKey SETTINGS_LOGOUT_BTN_Y{"SETTINGS_LOGOUT_BTN_Y"};
    static constexpr NumberKey SETTINGS_FB_PIC_BKG_X{"SETTINGS_FB_PIC_BKG_X"};
    static constexpr NumberKey SETTINGS_FB_PIC_BKG_Y{"SETTINGS_FB_PIC_BKG_Y"};
    // The picture and the background behind it are placed separately. Moving SETTINGS_FB_PIC_BKG_X
    // or _Y alone leaves the picture off its frame.
    static constexpr NumberKey SETTINGS_FB_PROFILE_PIC_X{"SETTINGS_FB_PROFILE_PIC_X"};
    static constexpr NumberKey SETTINGS_FB_PROFILE_PIC_Y{"SETTINGS_FB_PROFILE_PIC_Y"};
    static constexpr NumberKey SETTINGS_FB_PROFILE_PIC_WIDTH{"SETTINGS_FB_PROFILE_PIC_WIDTH"};
    static constexpr NumberKey SETTINGS_FB_PROFILE_PIC_HEIGHT{"SETTINGS_FB_PROFILE_PIC_HEIGHT"};
    static constexpr NumberKey SETTINGS_FB_USERNAME_TEXT_X{"SETTINGS_FB_USERNAME_TEXT_X"};
    static constexpr NumberKey SETTINGS_FB_USERNAME_TEXT_Y{"SETTINGS_FB_USERNAME_TEXT_Y"};
    // A user's name can be of almost any length, so this width is a limit to fit the name into and
    // not the width of a known text.
    static constexpr NumberKey SETTINGS_FB_USERNAME_TEXT_WIDTH{"SETTINGS_FB_USERNAME_TEXT_WIDTH"};
    static constexpr NumberKey SETTINGS_FB_USERNAME_TEXT_HEIGHT{"SETTINGS_FB_USERNAME_TEXT_HEIGHT"};
    static constexpr NumberKey SETTINGS_FB_USERNAME_TEXT_FONT_SIZE{"SETTINGS_FB_USERNAME_TEXT_FONT_SIZE"};
    static constexpr ColorKey SETTINGS_FB_USERNAME_TEXT_COLOR{"SETTINGS_FB_USERNAME_TEXT_COLOR"};

    // The download information
    static constexpr NumberKey DOWNLOAD_INFO_PAGE_X{"DOWNLOAD_INFO_PAGE_X"};
    static constexpr NumberKey DOWNLOAD_INFO_PAGE_Y{"DOWNLOAD_INFO_PAGE_Y"};
    static constexpr NumberKey DOWNLOAD_INFO_PREVIOUS_BTN_X{"DOWNLOAD_INFO_PREVIOUS_BTN_X"};
    static constexpr NumberKey DOWNLOAD_INFO_PREVIOUS_BTN_Y{"DOWNLOAD_INFO_PREVIOUS_BTN_Y"};
    static constexpr NumberKey DOWNLOAD_INFO_NEXT_BTN_X{"DOWNLOAD_INFO_NEXT_BTN_X"};
    static constexpr NumberKey DOWNLOAD_INFO_NEXT_BTN_Y{"DOWNLOAD_INFO_NEXT_BTN_Y"};
    // The string lacks the INFO of its neighbours. It is the key all the same, so a row or an
    // override has to use this constant and not a name made up after the pattern.
    static constexpr NumberKey DOWNLOAD_CLOSE_BTN_X{"DOWNLOAD_CLOSE_BTN_X"};
    static constexpr NumberKey DOWNLOAD_CLOSE_BTN_Y{"DOWNLOAD_CLOSE_BTN_Y"};
};

} // namespace korvana::core
