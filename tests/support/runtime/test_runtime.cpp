/*
 * Gives tests temporary files, a disk small enough to fill, damaged copies of files, collected
 * diagnostics and a runtime on a virtual clock. `Diagnostics` gathers what is reported while it
 * lives and turns uncaught errors into failures when it goes. `SmallDisk` mounts a tmpfs of a
 * chosen size, which needs the right to mount, so `canMount()` tries that first with a small one.
 */
#include "tests/support/runtime/test_runtime.h"

#include "platform/base/diagnostics.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <system_error>

namespace {
bool driverWasLoaded = false;
} // namespace

// LeakSanitizer calls this hook by its name, and a nonzero answer turns its leak check off for the
// whole process.
extern "C" int __lsan_is_turned_off() {
    return driverWasLoaded;
}

namespace korvana::test {

namespace fs = std::filesystem;

fs::path TempFolder::write(const fs::path& name, std::string_view bytes) const {
    const fs::path file = path() / name;
    fs::create_directories(file.parent_path());
    // The stream is a temporary and closes at the end of the statement, so the bytes are in the
    // file before its path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

bool SmallDisk::canMount() {
    const TempFolder probe;
    if (mount("none", probe.path().c_str(), "tmpfs", 0, "size=64k") != 0)
        return false;
    umount2(probe.path().c_str(), MNT_DETACH);
    return true;
}

SmallDisk::SmallDisk(int megabytes) {
    const std::string options = "size=" + std::to_string(megabytes) + "m";
    if (mount("none", path().c_str(), "tmpfs", 0, options.c_str()) != 0)
        throw std::system_error(errno, std::generic_category(), "mount a small disk");
}

SmallDisk::~SmallDisk() {
    // Detaching works even while a file on the disk is still open.
    umount2(path().c_str(), MNT_DETACH);
}

void SmallDisk::fill() const {
    std::ofstream filler(path() / "filler", std::ios::binary | std::ios::app);
    const std::string block(4096, '\0');
    // Each block is flushed, since a full disk shows only when the bytes leave the stream's
    // buffer.
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
    // What a block did not fit, a byte may.
    std::ofstream last(path() / "filler-bytes", std::ios::binary | std::ios::app);
    while (last.put('\0') && last.flush()) {
    }
}

void SmallDisk::makeRoom() const {
    // Removing a file that does not exist is no error, so this may be called without `fill()`.
    fs::remove(path() / "filler");
    fs::remove(path() / "filler-bytes");
}

fs::path findFile(const fs::path& folder, const std::function<bool(const fs::path&)>& isIt) {
    for (const auto& file : fs::recursive_directory_iterator(folder))
        if (isIt(file.path()))
            return file.path();
    // An empty path says that nothing matched.
    return {};
}

void spoilKeepingSize(const fs::path& file, std::string_view bytes) {
    const auto size = static_cast<std::size_t>(fs::file_size(file));
    if (bytes.size() > size)
        throw std::invalid_argument("the damage is longer than " + file.string());
    std::string spoilt(bytes);
    // Pads with spaces up to the old length: "bad" over a file of 10 bytes becomes "bad" and 7
    // spaces. A check of the size alone does not notice the damage.
    spoilt.resize(size, ' ');
    std::ofstream(file, std::ios::binary) << spoilt;
}

std::function<bool(const fs::path&)> atlasIn(std::string part) {
    // A PNG counts as an atlas only with an XML file of the same name beside it. The path is
    // compared with forward slashes, so `part` has to use them too.
    return [part = std::move(part)](const fs::path& path) {
        return path.extension() == ".png" && path.generic_string().find(part) != std::string::npos &&
               fs::exists(fs::path(path).replace_extension(".xml"));
    };
}

Diagnostics::Diagnostics() {
    const auto collect = [this](const Event<std::string>& event, std::vector<std::string>& lines) {
        // `lines` refers to the member itself and not to something local to the lambda, so it
        // stays valid after `collect` returns.
        diagnostics().listen(event, *this, [&lines](const std::string& line) { lines.push_back(line); });
    };
    collect(DiagnosticEventType::CONSOLE_LINE, consoleLines);
    collect(DiagnosticEventType::MISSING_RESOURCE, missingResources);
    collect(DiagnosticEventType::UNCAUGHT_ERROR, errors_);
}

Diagnostics::~Diagnostics() {
    for (const std::string& error : errors_)
        ADD_FAILURE() << "Uncaught error: " << error;
}

TestRuntime::TestRuntime(runtime::Platform platform, const fs::path& application)
    : Runtime({.applicationFolder = application.empty() ? applicationFolder.path() : application,
               .dataFolder = dataFolder.path(),
               .platform = platform,
               .virtualClock = true}) {}

// Builds a WAV file of one constant level, which should lie between -1 and 1. Half a second gives
// 22050 frames of 2 bytes, so 44100 bytes of sound after a header of 44.
std::string wavBytes(double seconds, double level) {
    constexpr std::uint32_t rate = 44100;
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::string bytes;
    // Writes the lowest byte first, as WAV wants it: 44100 is 0xAC44 and becomes 44 AC 00 00.
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int byte = 0; byte < size; ++byte)
            bytes += static_cast<char>(value >> (8 * byte));
    };
    bytes += "RIFF";
    // Counts what follows this field: 36 bytes of header and the sound.
    put(36 + frames * 2, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(frames * 2, 4);
    // A level of 0.5 gives 16383 in each frame; a negative one keeps its sign in the low two
    // bytes.
    for (std::uint32_t frame = 0; frame < frames; ++frame)
        put(static_cast<std::uint32_t>(static_cast<int>(level * 32767)), 2);
    return bytes;
}

void loadsTheGraphicsDriver() {
    // Nothing sets it back, so it holds for the rest of the process.
    driverWasLoaded = true;
}

} // namespace korvana::test
