#pragma once

#include "platform/base/event_dispatcher.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace korvana::runtime {

class Window;

/// What the mouse's first button or the first finger did, in pixels of the frame (see Window::frameSize).
struct PointerInput {
    enum class Phase { Began, Moved, Ended, Cancelled };
    Phase phase;
    double x = 0;
    double y = 0;
};

/// What `events()` announces.
struct RuntimeEventType {
    static constexpr Event<> ACTIVATE{"RuntimeEventType.ACTIVATE"};
    static constexpr Event<> DEACTIVATE{"RuntimeEventType.DEACTIVATE"};
    /// The player quits. Writes that are started now, or are under way, are still carried through.
    static constexpr Event<> EXITING{"RuntimeEventType.EXITING"};
    /// Moved comes only between Began and Ended or Cancelled.
    static constexpr Event<PointerInput> POINTER{"RuntimeEventType.POINTER"};
    /// Carries the sound's name.
    static constexpr Event<std::string> SOUND_STARTED{"RuntimeEventType.SOUND_STARTED"};
};

enum class Platform { Android, IOS };

struct RuntimeOptions {
    /// What "app:/" stands for.
    std::filesystem::path applicationFolder;
    /// Holds "app-storage:/" and "documents:/". It is made when missing.
    std::filesystem::path dataFolder;
    Platform platform = Platform::Android;
    /// Time moves only by `step()`, and no sound device is opened.
    bool virtualClock = false;
};

/// The loop and all that it serves: clocks, workers, files, network and sound. While one lives, the free functions of
/// this room reach it. There is one at a time, and its thread is the game's thread.
class Runtime {
public:
    static constexpr int framesPerSecond = 60;

    /// Throws std::runtime_error with a line for the player when the data folder cannot be written.
    explicit Runtime(RuntimeOptions options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Drops what is pending without calling back. File writes that were asked for are done first.
    ~Runtime();

    /// Runs in real time until the window is closed, calling `draw` after each tick, and sleeps between frames.
    void run(Window& window, const std::function<void()>& draw);

    /// Virtual clock: settles, lets one frame's time pass, and settles again.
    void step();
    /// Virtual clock: as many steps as cover the time.
    void advance(double seconds);
    /// Gives the answers of all work under way, and of the work that those start, in the order in which it was asked
    /// for. No time passes.
    void settle();
    /// With false, `settle()` gives only the answers that are ready, so that a test can look at a transfer under way.
    void setWaitsForWork(bool waits);
    /// Virtual clock: work that is asked for from now on is not answered before so many seconds have passed.
    void setAnswerDelays(double networkSeconds, double deviceSeconds);

    /// Virtual clock: from now on the storage's volume has no room left, or has room again. Writes of bytes fail as on
    /// a full disk, and `spaceAvailable()` gives 0.
    void setStorageFull(bool full);

    /// Sends the application to the background or brings it back, as minimising the window does.
    void setActive(bool active);

    /// Announces EXITING, then goes on answering until no file write or POST is under way, for a few seconds at most.
    void finishWrites();

    struct State;

private:
    std::unique_ptr<State> state_;
};

EventDispatcher& events();

bool isActive();

/// Calls back at once when the application is active, and otherwise when it next becomes so.
void whenActive(const Owner& owner, std::function<void()> callback);

/// Whether timeouts go on while the application is inactive. Work under way is answered in any case.
void setExecuteInBackground(bool execute);
bool executesInBackground();

/// Contains "Android" or "iOS".
std::string manufacturer();
std::string operatingSystem();

/// The folder of the running program's file.
std::filesystem::path executableFolder();

} // namespace korvana::runtime
