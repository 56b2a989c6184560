#pragma once

#include "app/options.h"
#include "platform/runtime/files.h"
#include "shell/host/start_up.h"

#include <functional>
#include <memory>
#include <string>

namespace korvana::app {

class Main;

/// Another game plays on the data folder.
struct DataFolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One run of the whole game: the runtime, the window, the service when the deployment names none, and Main.
class Application {
public:
    /// Headless needs no display and runs on the virtual clock, which its caller moves.
    enum class Mode { Window, Headless };

    /// Throws, with a line for the player, when the game cannot start: DataFolderInUse, having touched nothing in the
    /// data folder, when another game plays on it.
    Application(const Options& options, Mode mode);
    /// A normal quit: the writes that are under way are finished.
    ~Application();

    /// Plays until the window is closed.
    void run();

    runtime::Runtime& runtime() { return runtime_; }
    Main& main() { return *main_; }
    /// Without a display it is made when it is first asked for.
    runtime::Window& window();

private:
    /// When its records could not be used, the service in the game's own process holds their address without them,
    /// and tries them again at each start of the shell's steps, on the same address. Throws shell::StartUpError, and
    /// shell::DamagedRecordsError when they are damaged.
    void openLocalRecords();
    /// The player's way on from damaged records, which the next openLocalRecords() then uses.
    void mendLocalRecords(shell::RecordsWayOn way);

    struct LocalService;

    /// One game on a data folder at a time: taken before anything in it is opened.
    std::unique_ptr<runtime::FolderLock> folderLock_;
    runtime::WindowOptions windowOptions_;
    /// Goes after the runtime, whose open connections it would otherwise wait for.
    std::unique_ptr<LocalService> localService_;
    runtime::Runtime runtime_;
    std::unique_ptr<runtime::Window> window_;
    std::unique_ptr<Main> main_;
};

/// Says why the game cannot start, to a player who may have started it from a desktop.
using StartUpProblemTeller = std::function<void(const std::string& problem)>;

/// Plays in a window until it is closed, on the default data folder unless the options name one. A start that cannot
/// go on is told to `tell` before it is thrown on: a game started from a desktop has nobody to read its errors.
void playInWindow(Options options, const StartUpProblemTeller& tell);

} // namespace korvana::app
