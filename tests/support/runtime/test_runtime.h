#pragma once

#include "platform/runtime/runtime.h"
#include "platform/runtime/temporary_folder.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvana::test {

/// A fresh folder that goes, with all in it, when this does.
struct TempFolder : runtime::TemporaryFolder {
    /// Writes a file below the folder, making the folders on the way, and gives its path.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view bytes) const;
};

/// A fresh folder on a volume of its own, of a few megabytes, which a test can fill to the last byte and empty again.
/// It needs the right to mount (root, or CAP_SYS_ADMIN): `canMount()` says whether this process has it.
class SmallDisk : public TempFolder {
public:
    static bool canMount();

    explicit SmallDisk(int megabytes);
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk();

    /// Takes every byte that is left.
    void fill() const;
    /// Gives back what `fill` took.
    void makeRoom() const;
};

/// Collects what `diagnostics()` announces. Uncaught errors that nobody took fail the test when this goes.
class Diagnostics : public Owner {
public:
    Diagnostics();
    ~Diagnostics();

    std::vector<std::string> consoleLines;
    std::vector<std::string> missingResources;

    /// Gives the uncaught errors so far, for a test that expects them.
    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }

private:
    std::vector<std::string> errors_;
};

struct TestFolders {
    TempFolder applicationFolder;
    TempFolder dataFolder;
};

/// A runtime for tests, without window or sound: the virtual clock, over temporary folders. Declare it before all that
/// uses it, and move time with `advance(seconds)`, `step()` and `settle()`.
class TestRuntime : public TestFolders, public Diagnostics, public runtime::Runtime {
public:
    /// "app:/" is the given folder, or else the empty `applicationFolder`.
    explicit TestRuntime(runtime::Platform platform = runtime::Platform::Android,
                         const std::filesystem::path& application = {});
};

/// The first file below `folder` that `isIt` picks, or an empty path.
std::filesystem::path findFile(const std::filesystem::path& folder,
                               const std::function<bool(const std::filesystem::path&)>& isIt);

/// Picks a picture of an atlas (a PNG with its XML beside it) whose path holds `part`.
std::function<bool(const std::filesystem::path&)> atlasIn(std::string part);

/// The start of a PNG file, and then nothing of a picture: what a download cut short might leave.
constexpr std::string_view garbledPicture = "\x89PNG\r\n\x1a\n and then nothing of a picture";

/// Writes the bytes over the file, padded with spaces to its size: damage that only a look at what the file holds
/// finds. Throws when they are longer than the file.
void spoilKeepingSize(const std::filesystem::path& file, std::string_view bytes);

/// The bytes of a WAV file that holds one level (from -1 to 1) for so long.
std::string wavBytes(double seconds, double level = 0.5);

/// For a test that draws: the graphics driver leaves memory behind when it is unloaded, and by then no suppression can
/// name it, so the leak check is off for a process that has loaded it. Each test runs in a process of its own.
void loadsTheGraphicsDriver();

} // namespace korvana::test
