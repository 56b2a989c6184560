#pragma once

#include "platform/mvc/command.h"
#include "shell/events/session_events.h"

#include <exception>

namespace korvana::shell {

/// A step of the start, or of a new session. One that fails, now or when its answer comes, stops the steps there and
/// says so with ApplicationEventType::START_UP_FAILED, on which the shell offers to try again: never a dead screen.
class StartUpStep : public mvc::Command {
protected:
    void fail(std::exception_ptr error) override;
};

/// What the player is told of an error that a step of the start threw.
StartUpFailure startUpFailureOf(const std::exception& error);

} // namespace korvana::shell
