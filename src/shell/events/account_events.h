#pragma once

#include "platform/base/event.h"

#include <string>

namespace korvana::shell {

/// Signing in to and out of the social network.
struct FacebookEventType {
    static constexpr Event<> FACEBOOK_AUTHENTICATED{"FacebookEventType.FACEBOOK_AUTHENTICATED"};
    static constexpr Event<> FACEBOOK_NOT_AUTHENTICATED{"FacebookEventType.FACEBOOK_NOT_AUTHENTICATED"};
    static constexpr Event<> FACEBOOK_PROFILE_LOADED{"FacebookEventType.FACEBOOK_PROFILE_LOADED"};
    /// Carries the player id of the social account's record.
    static constexpr Event<std::string> FB_ACCOUNT_REGISTERED{"FacebookEventType.FB_ACCOUNT_REGISTERED"};
    static constexpr Event<> NEW_FB_ACCOUNT{"FacebookEventType.NEW_FB_ACCOUNT"};
    static constexpr Event<> FB_CONNECT_REQ{"FacebookEventType.FB_CONNECT_REQ"};
    static constexpr Event<> FB_DISCONNECT_REQ{"FacebookEventType.FB_DISCONNECT_REQ"};
    /// Carries the picture's address, with "{0}" for its width and "{1}" for its height; empty when signed out.
    static constexpr Event<std::string> PROFILE_PIC_UPDATE{"FacebookEventType.PROFILE_PIC_UPDATE"};
    static constexpr Event<bool> FB_CONNECT_STATUS_UPDATE{"FacebookEventType.FB_CONNECT_STATUS_UPDATE"};
    static constexpr Event<> SHOW_SIGN_OUT_VIEW{"FacebookEventType.SHOW_SIGN_OUT_VIEW"};
    static constexpr Event<> HIDE_SIGN_OUT_VIEW{"FacebookEventType.HIDE_SIGN_OUT_VIEW"};
};

/// The login screen.
struct PlayerLoginEventType {
    static constexpr Event<> LOGIN_AS_GUEST{"PlayerLoginEventType.LOGIN_AS_GUEST"};
    static constexpr Event<> SHOW_REQ{"PlayerLoginEventType.SHOW_REQ"};
    static constexpr Event<> HIDE_REQ{"PlayerLoginEventType.HIDE_REQ"};
};

/// The question whether the device is to keep the social account's record.
struct MergeAccountsEventType {
    /// Carries the social profile's display name.
    static constexpr Event<std::string> MERGE_REQ{"MergeAccountsEventType.MERGE_REQ"};
    static constexpr Event<> MERGE_CONFIRM{"MergeAccountsEventType.MERGE_CONFIRM"};
    static constexpr Event<> MERGE_CANCEL{"MergeAccountsEventType.MERGE_CANCEL"};
    static constexpr Event<> MERGE_HIDE{"MergeAccountsEventType.MERGE_HIDE"};
};

struct PlayerDataEventType {
    /// The player's record is in the cache.
    static constexpr Event<> INITIALIZED{"PlayerDataEventType.INITIALIZED"};
};

struct BalanceEventType {
    static constexpr Event<double> UPDATE{"BalanceEvent.UPDATE"};
};

struct LevelEventType {
    static constexpr Event<int> UPDATE{"LevelEvent.UPDATE"};
    static constexpr Event<int> LEVEL_UP{"LevelEvent.LEVEL_UP"};
    static constexpr Event<> CHECK_LEVEL_UP{"LevelEvent.CHECK_LEVEL_UP"};
};

/// How far the player is on the way to the next level.
struct ProgressVO {
    /// In percent.
    double normalizedXP = 0;
    int xp = 0;
    int nextLevelUpXP = 0;
};

struct XPProgressEventType {
    /// The experience has changed.
    static constexpr Event<> UPDATE{"XPProgressEvent.UPDATE"};
};

struct XPEventType {
    static constexpr Event<ProgressVO> UPDATE{"XPEvent.UPDATE"};
};

/// The header's views ask for their first values with these.
struct HeaderEventType {
    static constexpr Event<> INIT_BALANCE{"HeaderEvent.INIT_BALANCE"};
    static constexpr Event<> INIT_LEVEL{"HeaderEvent.INIT_LEVEL"};
    static constexpr Event<> INIT_XP{"HeaderEvent.INIT_XP"};
    static constexpr Event<> INIT_FB_PROFILE_PIC{"HeaderEventType.INIT_FB_PROFILE_PIC"};
    static constexpr Event<> INIT_FB_CONNECT_STATUS{"HeaderEventType.INIT_FB_CONNECT_STATUS"};
};

struct UnlockEventType {
    static constexpr Event<> CHECK{"UnlockEvent.CHECK"};
    /// Carries the game's index.
    static constexpr Event<int> GAME_UNLOCKED{"UnlockEvent.GAME_UNLOCKED"};
};

} // namespace korvana::shell
