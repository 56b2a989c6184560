/*
 * Keeps each command alive from begin until finish drops it, or until release or dispose if it is
 * held, and counts how many are nested on the call stack.
 */
#include "platform/mvc/command.h"

namespace korvana::mvc {
namespace {

/// For the game's thread only, as all commands are.
int running = 0;

} // namespace

Command::Running::Running() {
    ++running;
}

Command::Running::~Running() {
    --running;
}

bool Command::Running::isOutermost() const {
    return running == 1;
}

void Command::release() {
    held_ = false;
    // This may free the command, so nothing here may touch it afterwards.
    map_->drop(*this);
}

void CommandMap::dispose() {
    endLifetime();
    // The list is emptied first, so a drop during the loop cannot disturb it.
    for (const auto& command : std::exchange(living_, {}))
        command->endLifetime();
}

void CommandMap::begin(std::shared_ptr<Command> command, const EventType& event) {
    command->event_ = event;
    command->map_ = this;
    living_.push_back(std::move(command));
}

void CommandMap::finish(Command& command) {
    if (!command.held_)
        drop(command);
}

void CommandMap::drop(Command& command) {
    command.endLifetime();
    std::erase_if(living_, [&](const auto& living) { return living.get() == &command; });
}

} // namespace korvana::mvc
