#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <iterator>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace korvana::service {

/// A few places, such as connections to a database, that callers take in the order in which they came: a place that
/// is given back goes to the caller that has waited longest, and one that comes later never passes it. Any thread may
/// call.
template <typename Place>
class Turns {
public:
    using Clock = std::chrono::steady_clock;

    /// Prefers no free place to another.
    struct AnyPlace {
        bool operator()(const Place&) const { return false; }
    };

    /// Of the free places, one that is `ready` is handed out before one that is not.
    explicit Turns(std::vector<Place> places, std::function<bool(const Place&)> ready = {})
        : free_(std::move(places)), count_(free_.size()), ready_(std::move(ready)) {}

    /// Waits behind those that came before, until `deadline` at most. Nothing when the deadline passes first, or had
    /// passed already. When places are free, one that is ready and `preferred` goes before the other ready ones; a
    /// caller that waits takes the place that is given back, whatever it is.
    template <typename Prefer = AnyPlace>
    std::optional<Place> take(Clock::time_point deadline, const Prefer& preferred = {}) {
        std::unique_lock lock(mutex_);
        if (Clock::now() >= deadline)
            return std::nullopt;
        if (waiting_.empty() && !free_.empty())
            return takeFree(false, preferred);
        Waiter waiter;
        waiting_.push_back(&waiter);
        const auto handed = [&] { return waiter.place.has_value(); };
        if (deadline == Clock::time_point::max())
            waiter.handed.wait(lock, handed);
        else if (!waiter.handed.wait_until(lock, deadline, handed)) {
            std::erase(waiting_, &waiter);
            return std::nullopt;
        }
        return std::move(waiter.place);
    }

    /// Takes a free place that is ready, only when nobody waits for one, a `preferred` one first.
    template <typename Prefer = AnyPlace>
    std::optional<Place> takeIfFree(const Prefer& preferred = {}) {
        const std::lock_guard lock(mutex_);
        if (!waiting_.empty())
            return std::nullopt;
        return takeFree(true, preferred);
    }

    /// Gives back a place that was taken at `since`: how long it was held counts toward expectedWait().
    void giveBack(Place place, Clock::time_point since) {
        {
            const std::lock_guard lock(mutex_);
            held_ += (Clock::now() - since - held_) / heldWeight;
        }
        giveBack(std::move(place));
    }

    void giveBack(Place place) {
        const std::lock_guard lock(mutex_);
        if (waiting_.empty()) {
            free_.push_back(std::move(place));
            return;
        }
        Waiter* const first = waiting_.front();
        waiting_.pop_front();
        first->place.emplace(std::move(place));
        // Under the lock: the waiter, and its condition with it, may be gone the moment the lock is let go.
        first->handed.notify_one();
    }

    /// How many callers hold a place or wait for one.
    std::size_t taken() const {
        const std::lock_guard lock(mutex_);
        return count_ - free_.size() + waiting_.size();
    }

    /// How long a caller that came now would wait for a place, going by how long places have been held of late: the
    /// callers ahead of it have the places in rounds.
    Clock::duration expectedWait() const {
        const std::lock_guard lock(mutex_);
        const std::size_t ahead = count_ - free_.size() + waiting_.size();
        return held_ * static_cast<Clock::rep>(ahead / count_);
    }

private:
    /// The last hold counts for this share of the mean.
    static constexpr int heldWeight = 8;

    struct Waiter {
        std::condition_variable handed;
        std::optional<Place> place;
    };

    /// Under the lock, with a place free.
    template <typename Prefer>
    std::optional<Place> takeFree(bool onlyReady, const Prefer& preferred) {
        // From the last given back, which is the likeliest to be ready.
        auto chosen = free_.end();
        for (auto place = free_.rbegin(); place != free_.rend(); ++place) {
            if (ready_ && !ready_(*place))
                continue;
            if (chosen == free_.end())
                chosen = std::prev(place.base());
            if (preferred(*place)) {
                chosen = std::prev(place.base());
                break;
            }
        }
        if (chosen == free_.end()) {
            if (onlyReady || free_.empty())
                return std::nullopt;
            chosen = free_.end() - 1;
        }
        std::optional<Place> place(std::move(*chosen));
        free_.erase(chosen);
        return place;
    }

    mutable std::mutex mutex_;
    std::deque<Waiter*> waiting_;
    std::vector<Place> free_;
    std::size_t count_;
    std::function<bool(const Place&)> ready_;
    /// A running mean of how long the places given back with their times were held.
    Clock::duration held_{};
};

} // namespace korvana::service
