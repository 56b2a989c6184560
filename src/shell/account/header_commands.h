#pragma once

#include "platform/mvc/command.h"

namespace korvana::shell {

/// Answers a header view's request for its first value.
struct InitHeaderCommand : mvc::Command {
    void execute();
};

/// Tells the settings pop-up who is signed in, if anyone is.
struct InitSettingsFBStatusCommand : mvc::Command {
    void execute();
};

/// Turns the cached experience into the progress that the experience view shows.
struct UpdateXPProgressCommand : mvc::Command {
    void execute();
};

/// Announces the first machine that the player's level unlocks, if there is one.
struct CheckGameUnlockCommand : mvc::Command {
    void execute();
};

} // namespace korvana::shell
