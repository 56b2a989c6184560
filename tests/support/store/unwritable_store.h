#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace korvana::test {

/// A way in which the device's store of unanswered saves cannot be written for a while, and is made writable again.
struct UnwritableStore {
    const char* name;
    /// Made so before the store is opened, rather than while it is in use.
    bool beforeOpen;
    /// False where this machine does not allow it, or where it would not stop this process (root writes any file).
    std::function<bool(const std::filesystem::path& store)> block;
    std::function<void(const std::filesystem::path& store)> unblock;
    /// What the player is told that they can do.
    const char* advice;
};

/// Each way, as a player or another program on the device may cause it.
std::vector<UnwritableStore> unwritableStores();

/// The way's name as a test's: its words run together, each with a capital.
std::string testNameOf(const UnwritableStore& way);

/// Under the immutable flag not even root may write a file. False where this process may not set it (it takes
/// CAP_LINUX_IMMUTABLE), or the file system has no such flag.
bool setImmutable(const std::filesystem::path& file, bool immutable);

} // namespace korvana::test
