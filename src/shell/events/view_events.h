/*
 * Names the clicks and choices that the shell's views report, none of which carries data. As they
 * stay between a view and its mediator, a choice that concerns the rest of the shell needs a
 * second event, from the types that are sent in the context.
 */
#pragma once

#include "platform/base/event.h"

namespace korvana::shell {

/// What a view of the shell tells its own mediator. These never enter the context.
struct ViewEventType {
    // The event names below use three prefixes, "Shell.ViewEventType.", "Shell." and
    // "ViewEventType.", so a name cannot be derived from its constant.
    static constexpr Event<> MERGE_CONFIRM_SELECTED{"Shell.ViewEventType.MERGE_CONFIRM_SELECTED"};
    static constexpr Event<> MERGE_CANCEL_SELECTED{"Shell.ViewEventType.MERGE_CANCEL_SELECTED"};
    static constexpr Event<> FB_SIGN_OUT_CONFIRM_CLICKED{"Shell.FB_SIGN_OUT_CONFIRM_CLICKED"};
    static constexpr Event<> FB_SIGN_OUT_CANCEL_CLICKED{"Shell.FB_SIGN_OUT_CANCEL_CLICKED"};
    static constexpr Event<> PLAYER_LOGIN_FB_BTN_CLICKED{"Shell.PLAYER_LOGIN_FB_BTN_CLICKED"};
    static constexpr Event<> PLAYER_LOGIN_GUEST_BTN_CLICKED{"Shell.PLAYER_LOGIN_GUEST_BTN_CLICKED"};
    static constexpr Event<> PLAYER_LOGIN_CLOSE_REQ{"ViewEventType.PLAYER_LOGIN_CLOSE_REQ"};
    static constexpr Event<> NETWORK_RECONNECT_BTN_CLICKED{"ViewEventType.NETWORK_RECONNECT_BTN_CLICKED"};
    static constexpr Event<> SETTINGS_BUTTON_CLICKED{"ViewEventType.SETTINGS_BUTTON_CLICKED"};
    static constexpr Event<> SETTINGS_VIEW_SIGNOUT_CLICKED{"ViewEventType.SETTINGS_VIEW_SIGNOUT_CLICKED"};
    static constexpr Event<> SETTINGS_VIEW_SIGNIN_CLICKED{"ViewEventType.SETTINGS_VIEW_SIGNIN_CLICKED"};
    static constexpr Event<> SETTINGS_VIEW_CLOSE_REQ{"ViewEventType.SETTINGS_VIEW_CLOSE_REQ"};
    static constexpr Event<> SETTINGS_VIEW_INFO_BTN_CLICKED{"ViewEventType.SETTINGS_VIEW_INFO_BTN_CLICKED"};
    static constexpr Event<> DOWNLOAD_VIEW_CLOSE_REQ{"ViewEventType.DOWNLOAD_VIEW_CLOSE_REQ"};
    // The context's event for the same wish is SettingsEventType::TOGGLE_SOUND_ENABLED_STATE.
    static constexpr Event<> SETTINGS_VIEW_TOGGLE_SOUND{"ViewEventType.SETTINGS_VIEW_TOGGLE_SOUND"};
    // This choice and the next two have counterparts in ApplicationEventType that end in _REQ
    // instead of _CLICKED; those are the ones that set files aside and start again.
    static constexpr Event<> RECORDS_BACK_TO_COPY_CLICKED{"ViewEventType.RECORDS_BACK_TO_COPY_CLICKED"};
    static constexpr Event<> RECORDS_START_ANEW_CLICKED{"ViewEventType.RECORDS_START_ANEW_CLICKED"};
    static constexpr Event<> SECRET_START_ANEW_CLICKED{"ViewEventType.SECRET_START_ANEW_CLICKED"};
    static constexpr Event<> INITIAL_SETUP_RELOAD_BTN_CLICKED{"ViewEventType.INITIAL_SETUP_RELOAD_BTN_CLICKED"};
};

} // namespace korvana::shell
