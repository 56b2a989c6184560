/*
 * Supplies the ways of blocking writes to a store file that tests run through, each a pair of
 * functions: one blocks the store and reports whether that worked here, the other lifts the block.
 * They rest on a SQLite lock, the file system's immutable flag and the file's permissions. A test
 * names its case with `testNameOf`, and `beforeOpen` tells it when to block.
 */
#include "tests/support/store/unwritable_store.h"

#include "platform/sqlite/sqlite.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cctype>
#include <memory>
#include <optional>

namespace korvana::test {
namespace {

namespace fs = std::filesystem;

/// The store and its log; not the index of the log, which SQLite maps into memory, where a write that the system
/// refuses ends the process.
bool setStoreImmutable(const fs::path& store, bool immutable) {
    const fs::path log = fs::path(store).concat("-wal");
    // A store without a log counts as done, and a refusal on the store leaves the log untouched.
    return setImmutable(store, immutable) && (!fs::exists(log) || setImmutable(log, immutable));
}

} // namespace

bool setImmutable(const fs::path& file, bool immutable) {
    // Reading is enough to change flags, and a file that is already immutable could not be opened
    // for writing.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        // Only the one bit changes, so the file's other flags stay as they were read.
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(descriptor);
    return done;
}

std::vector<UnwritableStore> unwritableStores() {
    constexpr auto mayNotWrite =
        "This game is not allowed to change the file where it keeps your coins on this device: give it permission.";
    const auto immutable = [](const fs::path& store) { return setStoreImmutable(store, true); };
    const auto mutableAgain = [](const fs::path& store) { setStoreImmutable(store, false); };
    // Both functions of the lock share this connection: the lock lasts from `emplace` until
    // `reset` destroys it. The pointer is shared because `std::function` takes only what can be
    // copied.
    const auto other = std::make_shared<std::optional<sqlite::Database>>();
    return {
        {"locked by another program", false,
         [other](const fs::path& store) {
             // A write transaction of another connection holds the store's one write lock.
             other->emplace(store).run("BEGIN EXCLUSIVE");
             return true;
         },
         [other](const fs::path&) { other->reset(); },
         "Another program is using the file where this device keeps your coins: close that program."},
        {"made immutable while in use", false, immutable, mutableAgain, mayNotWrite},
        // SQLite then opens it for reading only, and the connection stays so.
        {"immutable when opened", true, immutable, mutableAgain, mayNotWrite},
        {"without leave to write when opened", true,
         [](const fs::path& store) {
             fs::permissions(store, fs::perms::owner_read);
             // Root passes this check whatever the permissions say, and the way is then reported
             // as not working.
             return ::access(store.c_str(), W_OK) != 0;
         },
         [](const fs::path& store) { fs::permissions(store, fs::perms::owner_read | fs::perms::owner_write); },
         mayNotWrite},
    };
}

std::string testNameOf(const UnwritableStore& way) {
    std::string name;
    bool startsWord = true;
    for (const char c : std::string(way.name)) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            startsWord = true;
            continue;
        }
        // "locked by another program" becomes "LockedByAnotherProgram".
        name += startsWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        startsWord = false;
    }
    return name;
}

} // namespace korvana::test
