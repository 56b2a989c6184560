/*
 * Keeps in one place the names by which the shell's views ask for pictures and sounds, and the
 * fixed texts and colours of the first-start screen. A view passes a name on to a helper such as
 * shellTexture, so the string has to match the store's entry letter for letter: the compiler
 * checks the constant, not the text behind it. Some constants share one string where different
 * screens use the same picture, and a new picture under that name changes them together.
 */
#pragma once

namespace korvana::shell {

/// The names of the textures and sounds in the shell's asset store.
struct ShellAssets {
    // The first-start screen and the pre-loader
    static constexpr auto INITIAL_SETUP_BKG = "bkg-splash-screen";
    // The track and the fill go together into one core::ProgressBar, this one as its background
    // and the next as its fill.
    static constexpr auto INITIAL_SETUP_PROGRESS_BAR_BKG = "bkg-progress-bar-track";
    static constexpr auto INITIAL_SETUP_PROGRESS_BAR_FILL = "obj-progress-bar-track";
    // The one button of the error box, shared by the lost connection, the full disk and the failed
    // start.
    static constexpr auto INITIAL_SETUP_RELOAD_BTN_UP = "btn-try-again";
    static constexpr auto BKG_PRE_LOADER = "bkg-main-preloader";
    static constexpr auto IAP_WAITING_WHEEL = "obj-waiting-wheel";

    // The header bar
    static constexpr auto BKG_HEADER = "bkg-header";
    // The same string as UNLOCKED_BACK_TO_LOBBY_UP, so the header and the unlock pop-up change
    // together.
    static constexpr auto UP_STATE = "btn-lobby";
    // BUY_COINS_BTN_SOUND holds the same string, so the name alone does not tell the picture from
    // the sound.
    static constexpr auto BUY_COINS_UP = "btn-buy-coins";
    static constexpr auto SETTINGS_BTN_UP = "btn-settings";
    static constexpr auto FB_PIC_BKG = "bkg-header-fbpic";
    static constexpr auto FB_PIC_MASK = "obj-fbpic-mask";
    static constexpr auto FB_PIC_FRAME = "obj-fbpic-overlay";
    static constexpr auto BKG_XP_PROGRESS = "spr-xp-track";
    static constexpr auto FILL_XP_PROGRESS = "spr-xp-bar";

    // The level pop-ups
    static constexpr auto BKG_GAME_UNLOCK = "BKG_GAME_UNLOCK";
    // UNLOCKED_BACK_TO_GAME_UP and MERGE_CONFIRM_UP hold this string too. To change the look of
    // one of them alone, give that constant a name of its own.
    static constexpr auto LEVEL_UP_OK_UP = "btn-ok";
    static constexpr auto UNLOCKED_BACK_TO_LOBBY_UP = "btn-lobby";
    static constexpr auto UNLOCKED_BACK_TO_GAME_UP = "btn-ok";

    // The coin shop
    static constexpr auto BKG_IAP_POP_UP = "bkg-popup-coins-packages";
    static constexpr auto IAP_BTN_BUY_COINS_UP = "btn-popup-buy-coins";
    static constexpr auto IAP_BTN_DIALOG_CLOSE_UP = "btn-close-coin-package";
    static constexpr auto IAP_BTN_RADIO_SKIN_FILL = "obj-radio-sphere";

    // The login screen
    static constexpr auto PLAYER_LOGIN_VIEW_BKG = "bkg-login";
    static constexpr auto PLAYER_LOGIN_FB_BTN_UP = "btn-fb-connect";
    static constexpr auto PLAYER_LOGIN_GUEST_BTN_UP = "btn-later";

    // The settings, and the information pages behind them
    static constexpr auto SETTINGS_BKG = "bkg-settings";
    // Shared with DOWNLOAD_CLOSE_BTN_UP.
    static constexpr auto SETTINGS_CLOSE_UP = "btn-popup-close";
    static constexpr auto SETTINGS_FB_PIC_BKG = "bkg-settings-fbpic";
    static constexpr auto SETTINGS_LOGIN_TEXT_IMG = "lbl-settings-fblogin-text";
    static constexpr auto SETTINGS_FB_CONNECT_BTN_UP = "btn-fb";
    static constexpr auto SETTINGS_FB_LOGOUT_BTN_BKG = "bkg-settings-signout";
    static constexpr auto SETTINGS_FB_LOGOUT_BTN_UP = "btn-settings-signout";
    // The button named for enabling takes the soundoff picture and its partner takes soundon, so
    // go by the strings when replacing either.
    static constexpr auto SETTINGS_SOUND_ENABLE_BTN_UP = "btn-settings-soundoff";
    static constexpr auto SETTINGS_SOUND_DISABLE_BTN_UP = "btn-settings-soundon";
    static constexpr auto SETTINGS_INFO_BTN_UP = "btn-settings-info";
    static constexpr auto DOWNLOAD_INFO_PAGE_PREFIX = "bkg-remove-info-0";
    static constexpr auto DOWNLOAD_INFO_PREVIOUS_BTN_UP = "btn-download-info-previous-up";
    static constexpr auto DOWNLOAD_INFO_PREVIOUS_BTN_DISABLED = "btn-download-info-previous-hit";
    static constexpr auto DOWNLOAD_INFO_NEXT_BTN_UP = "btn-download-info-next-up";
    static constexpr auto DOWNLOAD_INFO_NEXT_BTN_DISABLED = "btn-download-info-next-hit";
    static constexpr auto DOWNLOAD_CLOSE_BTN_UP = "btn-popup-close";

    // The questions
    static constexpr auto MERGE_BKG = "bkg-popup-merge-account";
    static constexpr auto MERGE_CONFIRM_UP = "btn-ok";
    static constexpr auto MERGE_CANCEL_UP = "btn-merge-cancel";
    static constexpr auto FB_SIGN_OUT_BKG = "bkg-popup-sign-out";
    static constexpr auto FB_SIGN_OUT_CONFIRM_BTN_UP = "btn-signout-up";
    static constexpr auto FB_SIGN_OUT_CANCEL_BTN_UP = "btn-cancel";
    static constexpr auto CONNECTION_LOST_BKG = "bkg-popup-connection-lost";
    static constexpr auto CONNECTION_LOST_BTN_UP = "btn-reconnect";
    static constexpr auto OUTAGE_NOTICE_BKG = "bkg-notice-casino-unreachable";
    static constexpr auto RECORDS_DAMAGED_BKG = "bkg-popup-records-damaged";
    static constexpr auto RECORDS_BACK_TO_COPY_BTN_UP = "btn-go-back";
    /// The only answer when there is no copy to go back to; the other is beside going back.
    static constexpr auto RECORDS_START_ANEW_BTN_UP = "btn-start-anew";
    static constexpr auto RECORDS_START_ANEW_INSTEAD_BTN_UP = "btn-start-anew-instead";
    /// The answers when starting anew is asked once more.
    static constexpr auto RECORDS_START_ANEW_SURE_BTN_UP = "btn-start-anew-sure";
    static constexpr auto RECORDS_START_ANEW_CANCEL_BTN_UP = "btn-start-anew-cancel";

    // Sounds
    static constexpr auto COMMON_BTN_CLICK_SOUND = "btn-click";
    static constexpr auto BUY_COINS_BTN_SOUND = "btn-buy-coins";
};

/// The first-start screen's texts and colours.
struct ShellStyle {
    // Despite FORMAT in its name, this goes to setText as it stands. Nothing is filled in, so a
    // placeholder written here would show on the screen as typed.
    static constexpr auto INITIAL_SETUP_DOWNLOAD_PROGRESS_TEXT_FORMAT = "Preparing app for first time usage...";
    static constexpr auto INITIAL_SETUP_DOWNLOAD_COMPLETED_TEXT_FORMAT = "Done";
    static constexpr auto INITIAL_SETUP_NETWORK_ERROR_MSG_TEXT_FORMAT =
        "Internet connection lost. Please try again... ";
    static constexpr auto INITIAL_SETUP_LOW_DISK_SPACE_MSG_TEXT_FORMAT =
        "Storage almost full. Please free up some space and try again... ";
    // The fallback for a failed start that brings an empty message; any other message is shown in
    // its place.
    static constexpr auto INITIAL_SETUP_START_UP_ERROR_MSG_TEXT_FORMAT =
        "Something went wrong while starting. Please try again... ";
    // One byte each for red, green and blue, so this is white. The error text has its own
    // constant, and either can change without the other.
    static constexpr unsigned INITIAL_SETUP_DOWNLOAD_PROGRESS_TEXT_COLOR = 0xFFFFFF;
    static constexpr unsigned INITIAL_SETUP_DOWNLOAD_ERROR_MSG_TEXT_COLOR = 0xFFFFFF;
};

} // namespace korvana::shell
