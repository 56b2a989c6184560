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

/// The player records on the device are damaged, and the player is asked how to go on (see LocalRecords).
class DamagedRecordsError : public StartUpError {
public:
    DamagedRecordsError(const std::string& reason, DamagedRecords damage) : StartUpError(reason, {}), damage_(damage) {}
    const DamagedRecords& damage() const { return damage_; }

private:
    DamagedRecords damage_;
};

/// What the player may choose when the records are damaged.
enum class RecordsWayOn { BackToCopy, StartAnew };

/// The player records of the service in the game's own process. Empty when the deployment names a service.
struct LocalRecords {
    /// Makes them usable, when they are not yet: the first step of every start and of every try again. Throws a
    /// DamagedRecordsError when they are damaged, and a StartUpError that says what to do when they cannot be used
    /// otherwise.
    std::function<void()> open;
    /// Sets damaged records aside, and puts their last good copy in their place or leaves the place for new ones.
    /// The next open() uses what is there.
    std::function<void(RecordsWayOn)> mend;
};

/// What the player is told of an error that a step of the start threw.
StartUpFailure startUpFailureOf(const std::exception& error);

} // namespace korvana::shell
