#pragma once

#include <chrono>
#include <optional>
#include <utility>

namespace korvana::service {

/// Tells the calls made on this thread, for as long as it lives, when the request that they work for arrived. Each wait
/// for the database is bounded from then, so that the time that the request waited for a worker, and for the calls
/// before, counts against the same bound.
class Arrival {
public:
    using Clock = std::chrono::steady_clock;

    explicit Arrival(Clock::time_point at) : before_(std::exchange(current, at)) {}
    ~Arrival() { current = before_; }
    Arrival(const Arrival&) = delete;
    Arrival& operator=(const Arrival&) = delete;

    /// When the request under way on this thread arrived; now, when there is none.
    static Clock::time_point ofThisThread() { return current.value_or(Clock::now()); }

private:
    static inline thread_local std::optional<Clock::time_point> current;
    std::optional<Clock::time_point> before_;
};

} // namespace korvana::service
