/*
 * Defines the events through which the settings pop-up, the sound setting and the sign-in status
 * are asked for and answered. Only two of them carry data: FB_STATUS_CONNECTED brings the profile,
 * and SOUND_ENABLED_STATUS a bool.
 */
#pragma once

#include "platform/base/event.h"

#include <string>

namespace korvana::shell {

/// Who is signed in to the social network.
struct FbProfileVO {
    std::string id;
    std::string name;
    /// With "{0}" for the picture's width and "{1}" for its height.
    std::string profilePicUrl;
};

/// The sound setting and the settings pop-up.
struct SettingsEventType {
    // Sent at the start once the generic data has loaded, and before
    // ApplicationEventType::INITIALIZE_REQ.
    static constexpr Event<> LOAD_SETTINGS_REQ{"SettingsEventType.LOAD_SETTINGS_REQ"};
    static constexpr Event<> UPDATED{"SettingsEventType.SETTINGS_UPDATED"};
    static constexpr Event<> SHOW_SETTINGS_SCREEN{"SettingsEventType.SHOW_SETTINGS_SCREEN"};
    static constexpr Event<> HIDE_SETTINGS_SCREEN{"SettingsEventType.HIDE_SETTINGS_SCREEN"};
    static constexpr Event<> SHOW_DOWNLOAD_INFO_SCREEN{"SettingsEventType.SHOW_DOWNLOAD_INFO_SCREEN"};
    static constexpr Event<> HIDE_DOWNLOAD_INFO_SCREEN{"SettingsEventType.HIDE_DOWNLOAD_INFO_SCREEN"};
    static constexpr Event<> INIT_SETTINGS_VIEW{"SettingsEventType.INIT_SETTINGS_VIEW"};
    static constexpr Event<> INIT_FB_STATUS_REQUEST{"SettingsEventType.INIT_FB_STATUS_REQUEST"};
    static constexpr Event<> FB_STATUS_NOT_CONNECTED{"SettingsEventType.FB_STATUS_NOT_CONNECTED"};
    // Being signed out has an event of its own, so a receiver need not test the profile for empty
    // fields.
    static constexpr Event<FbProfileVO> FB_STATUS_CONNECTED{"SettingsEventType.FB_STATUS_CONNECTED"};
    // Carries no value: the sender asks for a change and cannot say which state it wants.
    static constexpr Event<> TOGGLE_SOUND_ENABLED_STATE{"SettingsEventType.TOGGLE_SOUND_ENABLED_STATE"};
    static constexpr Event<bool> SOUND_ENABLED_STATUS{"SettingsEventType.SOUND_ENABLED_STATUS"};
};

} // namespace korvana::shell
