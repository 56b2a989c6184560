#pragma once

#include "platform/mvc/injector.h"

#include <exception>

namespace korvana::mvc {

class CommandMap;

/// One rule of the game, made afresh for each event. It takes what it needs from an `Injector&` in its constructor and
/// has an `execute()` or an `execute(payload)`.
class Command : public Actor {
protected:
    /// The event that this command runs for; tells several apart.
    const EventType& event() const { return event_; }

    /// Keeps this command, and the work that it owns, alive after `execute`: until `release` or the context's end.
    void hold() { held_ = true; }
    void release();

    /// Runs what follows an answer, in a later turn, under the rule that `execute` runs under: an error that escapes
    /// it, from this command or from any that its events set off, goes to the `fail` of the outermost command that is
    /// running.
    template <class Part>
    void resume(Part&& part) {
        const Running running;
        try {
            part();
        } catch (...) {
            if (!running.isOutermost())
                throw;
            fail(std::current_exception());
        }
    }

    /// Hears an error that escaped this command, or a command that it set off, while no command further out was
    /// running. The events that led there have gone no further. Without an override, the error ends the turn.
    virtual void fail(std::exception_ptr error) { std::rethrow_exception(error); }

private:
    friend class CommandMap;

    /// Counts the commands whose work is on the call stack.
    struct Running {
        Running();
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
        bool isOutermost() const;
    };

    EventType event_{""};
    CommandMap* map_ = nullptr;
    bool held_ = false;
};

/// A context's table from events to commands. Its rows are listeners like any other, heard in order of registration.
class CommandMap : public Owner {
public:
    explicit CommandMap(Injector& injector) : injector_(injector) {}

    /// Runs a new `C` for each of the given events.
    template <class C, class... Payloads>
    void map(const Event<Payloads>&... events) {
        (mapWith<C>(events), ...);
    }

    /// Like `map`, and hands copies of `args` to the command's constructor, after the injector.
    template <class C, class Payload, class... Args>
    void mapWith(const Event<Payload>& event, Args... args) {
        injector_.events().listen(event, *this, [this, event, args...](const Payload& payload) {
            const std::shared_ptr<C> command = injector_.instantiate<C>(args...);
            begin(command, event);
            command->resume([&] {
                if constexpr (requires { command->execute(payload); })
                    command->execute(payload);
                else
                    command->execute();
            });
            finish(*command);
        });
    }

    /// Unmaps everything and ends the commands that are running or held.
    void dispose();

private:
    friend class Command;

    void begin(std::shared_ptr<Command> command, const EventType& event);
    void finish(Command& command);
    void drop(Command& command);

    Injector& injector_;
    std::vector<std::shared_ptr<Command>> living_;
};

} // namespace korvana::mvc
