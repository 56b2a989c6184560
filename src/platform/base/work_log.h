#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace korvana {

/// Names the heavy pieces of work that the game's thread does, for a tool that looks into its slow frames. The game
/// itself sets no listener, and then nothing is timed. For the game's thread only, and timed on it: what it hands to
/// the GL to be done later is not in the time.
class WorkLog {
public:
    using Listener = std::function<void(std::string_view what, double seconds)>;

    /// The one listener; an empty function takes it away.
    static void setListener(Listener listener);
    static bool isOn();
    static void tell(std::string_view what, double seconds);
};

/// Times the scope that it lives in, as "KIND NAME", when the log has a listener.
class TimedWork {
public:
    TimedWork(std::string_view kind, std::string_view name);
    TimedWork(const TimedWork&) = delete;
    TimedWork& operator=(const TimedWork&) = delete;
    ~TimedWork();

private:
    std::string what_;
    std::chrono::steady_clock::time_point start_;
};

} // namespace korvana
