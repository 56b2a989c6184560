#pragma once

#include "platform/base/owner.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace korvana::runtime {

/// Why a file operation, an unpacking or a transfer failed.
struct Failure {
    std::string message;
    /// The volume had no room left for it (isForWantOfRoom).
    bool noRoom = false;
};

/// Hears how something ended: with a failure, or with none.
using Outcome = std::function<void(const std::optional<Failure>& failure)>;

/// Hears how much of how much is done. The total is 0 while unknown. Reports that queue up are merged into the last.
using Progress = std::function<void(double done, double total)>;

/// What work on a worker thread knows of the game.
class Job {
public:
    /// The owner has ended or the runtime is closing, so nobody waits for the result.
    virtual bool cancelled() const = 0;
    virtual void reportProgress(double done, double total) = 0;

protected:
    ~Job() = default;
};

/// Which threads do a piece of work. Files is one thread, so its work is done in call order, and so is Saves, on which
/// the device's unanswered saves wait for the disk behind nothing else.
enum class Lane { Compute, Files, Network, Saves };

/// Blocking work and what follows it. The functions are all destroyed on the game's thread.
struct Work {
    Lane lane = Lane::Compute;
    /// A write is carried through although its owner ends, and a normal quit waits for it.
    bool isWrite = false;
    /// On a worker thread. An exception is reported as an uncaught error, in place of `done`.
    std::function<void(Job&)> run;
    /// On the game's thread, in later turns, while the owner lives.
    Progress progress;
    std::function<void()> done;
};

void submit(const Owner& owner, Work work);

/// Runs `work()` on a worker thread, and then `done(result)` in a later turn.
template <class Compute, class Done>
void inBackground(const Owner& owner, Compute work, Done done) {
    const auto result = std::make_shared<std::optional<std::invoke_result_t<Compute&>>>();
    submit(owner, {.run = [result, work = std::move(work)](Job&) mutable { result->emplace(work()); },
                   .done = [result, done = std::move(done)]() mutable { done(std::move(**result)); }});
}

/// Like `submit`, for work that fails by throwing: `outcome`, which may be empty, hears the exception's text.
void attempt(const Owner& owner, Work work, Outcome outcome);

} // namespace korvana::runtime
