#pragma once

#include "platform/mvc/command.h"
#include "shell/events/session_events.h"

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

namespace korvana::shell {

/// A step of the start, or of a new session. One that fails, now or when its answer comes, stops the steps there and
/// says so with ApplicationEventType::START_UP_FAILED, on which the shell offers to try again: never a dead screen.
class StartUpStep : public mvc::Command {
protected:
    void fail(std::exception_ptr error) override;
};

/// An error that comes with words for the player, who is shown them as they stand, with the way to try again.
class StartUpError : public std::runtime_error {
public:
    StartUpError(const std::string& reason, std::string forPlayer)
        : std::runtime_error(reason), forPlayer_(std::move(forPlayer)) {}
    const std::string& forPlayer() const { return forPlayer_; }

private:
    std::string forPlayer_;
};

/// Makes the player records of the service in the game's own process usable, when they are not yet: the first step of
/// every start and of every try again. Throws a StartUpError that says what to do when they cannot be used. Empty when
/// the deployment names a service.
struct LocalRecords {
    std::function<void()> open;
};

/// What the player is told of an error that a step of the start threw.
StartUpFailure startUpFailureOf(const std::exception& error);

} // namespace korvana::shell
