/*
 * Answers the views' requests by reading the cache, the social profile and the app's
 * configuration, and dispatching what they hold as update events. The commands change none of
 * these models. Experience takes two steps: InitHeaderCommand sends the bare progress event, and
 * UpdateXPProgressCommand, which is mapped to it, works out the figures and sends them on.
 */
#include "shell/account/header_commands.h"

#include "core/interfaces/app_config.h"
#include "core/interfaces/player.h"
#include "platform/base/numbers.h"
#include "shell/account/levels.h"
#include "shell/account/social_profile.h"
#include "shell/events/settings_events.h"

#include <algorithm>

namespace korvana::shell {

using core::IAppConfigModel;
using core::IPlayerCacheModel;

void InitHeaderCommand::execute() {
    const auto& cache = injector().get<IPlayerCacheModel>();
    if (event() == HeaderEventType::INIT_BALANCE)
        dispatch(BalanceEventType::UPDATE, cache.balance());
    else if (event() == HeaderEventType::INIT_LEVEL)
        dispatch(LevelEventType::UPDATE, cache.level());
    else if (event() == HeaderEventType::INIT_XP)
        dispatch(XPProgressEventType::UPDATE);
    else if (event() == HeaderEventType::INIT_FB_PROFILE_PIC)
        dispatch(FacebookEventType::PROFILE_PIC_UPDATE, injector().get<FbModel>().profilePicUrl());
    else
        dispatch(FacebookEventType::FB_CONNECT_STATUS_UPDATE,
                 injector().get<FbConnectService>().isFacebookAuthenticated());
}

void InitSettingsFBStatusCommand::execute() {
    const auto& profile = injector().get<FbModel>();
    // The picture's address alone decides: without one the answer is "not connected", whatever the
    // id and name hold.
    if (profile.profilePicUrl().empty())
        dispatch(SettingsEventType::FB_STATUS_NOT_CONNECTED);
    else
        dispatch(SettingsEventType::FB_STATUS_CONNECTED, {profile.id(), profile.name(), profile.profilePicUrl()});
}

void UpdateXPProgressCommand::execute() {
    const auto& cache = injector().get<IPlayerCacheModel>();
    dispatch(XPEventType::UPDATE,
             progressFor(cache.experience(), cache.level(), injector().get<IAppConfigModel>().xpNeeded()));
}

void CheckGameUnlockCommand::execute() {
    const auto& minLevels = injector().get<IAppConfigModel>().minLevelsForUnlock();
    // The position in the list is what gets announced: with entries 1, 3, 5 and level 3, the
    // second entry matches and 1 is sent. Only an exact match counts, so level 4 announces
    // nothing, and of equal entries the first is taken.
    const auto game = std::ranges::find(minLevels, injector().get<IPlayerCacheModel>().level(), toInt32);
    if (game != minLevels.end())
        dispatch(UnlockEventType::GAME_UNLOCKED, static_cast<int>(game - minLevels.begin()));
}

} // namespace korvana::shell
