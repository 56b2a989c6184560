/*
 * Turns addresses into paths inside three folders and reads, writes, moves and deletes what is
 * there. Whole files are written under a scratch name and then renamed into place, so a reader
 * meets the old content or the new. Asynchronous changes claim their path on the calling thread
 * and release it when their job on the Files lane is done. Reads and writes that work at once wait
 * for that release, which keeps the operations on a path in call order. Deleting renames first and
 * leaves the slow removal to the lane.
 */
#include "platform/runtime/files.h"

#include "platform/runtime/internal/state.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace korvana::runtime {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view applicationScheme = "app:/";

/// An open file whose failures are exceptions that name it.
class File {
public:
    // `path_` has to be declared before `stream_`, because opening the stream uses it.
    File(fs::path path, const char* mode) : path_(std::move(path)), stream_(std::fopen(path_.c_str(), mode), &close) {
        check(stream_ != nullptr);
    }

    // The size is asked first and exactly that much must arrive. An empty file gives an empty
    // string.
    std::string read() {
        std::string bytes(fs::file_size(path_), '\0');
        check(std::fread(bytes.data(), 1, bytes.size(), stream_.get()) == bytes.size());
        return bytes;
    }

    void write(std::string_view bytes, Flush flush) {
        // For no bytes `fwrite` returns 0 even when all is well, hence the separate test.
        check(bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream_.get()) == 1);
        // `fsync` sees only what has left the stream's buffer, so this comes first. It also means
        // that closing has nothing left to write.
        check(std::fflush(stream_.get()) == 0);
        if (flush == Flush::Yes)
            check(fsync(fileno(stream_.get())) == 0);
    }

private:
    static void close(std::FILE* stream) { std::fclose(stream); }

    // Reads `errno`, so it has to follow the failed call directly.
    void check(bool succeeded) const {
        if (!succeeded)
            throw std::system_error(errno, std::generic_category(), path_.string());
    }

    fs::path path_;
    std::unique_ptr<std::FILE, decltype(&close)> stream_;
};

/// Removes what is at a path when it goes out of scope.
struct Scratch {
    fs::path path;
    // After a successful rename nothing is left at the path and this does nothing. The error code
    // keeps a failed removal from throwing during another exception.
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

/// The desktop's convention. A volume without extended attributes just keeps no mark.
void markExcluded(const fs::path& path) {
    constexpr std::string_view value = "false";
    setxattr(path.c_str(), "user.xdg.robots.backup", value.data(), value.size(), 0);
}

/// Waits until the folder's list of names is on the disk: a file renamed into it is there after a power cut only then.
void syncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = descriptor >= 0 && ::fsync(descriptor) == 0;
    // Kept here because `close` may overwrite it.
    const int error = errno;
    if (descriptor >= 0)
        ::close(descriptor);
    if (!synced)
        throw std::system_error(error, std::generic_category(), folder.string());
}

// Until the rename the old file stays untouched, and any exception before it leaves only the
// scratch file, which `scratch` removes. The rename replaces in one step because both names are on
// one volume.
void replaceContent(Storage& storage, const fs::path& path, std::string_view bytes, Flush flush, Backup backup) {
    const Scratch scratch{storage.scratchPath()};
    File file(scratch.path, "wb");
    storage.checkRoom(scratch.path, bytes.size());
    // Set before the first byte is written, so that the content is at no moment readable by other
    // users.
    fs::permissions(scratch.path, fs::perms::owner_read | fs::perms::owner_write);
    file.write(bytes, flush);
    if (backup == Backup::Excluded)
        markExcluded(scratch.path);
    fs::create_directories(path.parent_path());
    fs::rename(scratch.path, path);
    // Else the file's bytes outlast a power cut, and the name that they were renamed to may not.
    if (flush == Flush::Yes)
        syncFolder(path.parent_path());
}

// Puts `from` in the place of `to`. A file over a file is one rename. When either is a folder, the
// old `to` first goes to a scratch name, comes back if the second rename fails, and is otherwise
// removed at the end by `old`.
void moveOver(Storage& storage, const fs::path& from, const fs::path& to) {
    fs::create_directories(to.parent_path());
    // A folder cannot be renamed over, and deleting it in place could leave half of it.
    const Scratch old{storage.scratchPath()};
    const bool setAside = fs::exists(to) && (fs::is_directory(to) || fs::is_directory(from));
    if (setAside)
        fs::rename(to, old.path);
    try {
        fs::rename(from, to);
    } catch (const fs::filesystem_error&) {
        if (setAside)
            fs::rename(old.path, to);
        throw;
    }
}

/// Does `change` to the file at an address on the Files lane. A bad address is a failure like any other.
void changeAsync(const Owner& owner, std::string_view address, std::function<void(Storage&, const fs::path&)> change,
                 Outcome outcome) {
    Storage& storage = state().storage;
    Work work{.lane = Lane::Files, .isWrite = true};
    try {
        const fs::path path = storage.resolveWritable(address);
        // Claimed during the call and not in the job, so that a read that follows at once already
        // waits for this change.
        storage.claim(path);
        work.run = [&storage, path, change = std::move(change)](Job&) {
            // A shared pointer calls its deleter even for null, so the path is released when the
            // job ends, by an exception too.
            const std::shared_ptr<void> release(nullptr, [&](void*) { storage.release(path); });
            change(storage, path);
        };
    } catch (const std::invalid_argument&) {
        // The job throws the exception again, so it reaches `outcome` on the same way as a failure
        // of the disk.
        work.run = [error = std::current_exception()](Job&) { std::rethrow_exception(error); };
    }
    attempt(owner, std::move(work), std::move(outcome));
}

/// The path of a file that is to be written at once, when earlier work on it is done.
fs::path inTurn(std::string_view address) {
    fs::path path = state().storage.resolveWritable(address);
    // A job that holds the claim on this path must not come here: it would wait for its own end.
    state().storage.waitUntilReleased(path);
    return path;
}

} // namespace

// Compares whole parts of the path, so "a..b" passes, and "a/../b" is refused although it would
// end up inside.
bool staysInside(const fs::path& relative) {
    return relative.is_relative() &&
           std::none_of(relative.begin(), relative.end(), [](auto& at) { return at == ".."; });
}

std::optional<fs::path> pathWithin(const fs::path& file, const fs::path& folder) {
    // For the folder "/d/x/", the file "/d/x/a/b" gives "a/b". "/d/y" gives "../y" and "/d/x"
    // gives ".", which both count as elsewhere.
    fs::path base = folder.lexically_normal();
    // A trailing separator leaves an empty last part, which would spoil the comparison.
    if (!base.has_filename())
        base = base.parent_path();
    if (base.empty())
        return std::nullopt;
    fs::path relative = file.lexically_normal().lexically_relative(base);
    if (relative.empty() || relative == "." || !staysInside(relative))
        return std::nullopt;
    return relative;
}

Storage::Storage(const fs::path& applicationFolder, const fs::path& dataFolder) : application_(applicationFolder) {
    try {
        storage_ = fs::absolute(dataFolder) / "storage";
        documents_ = fs::absolute(dataFolder) / "documents";
        fs::create_directories(storage_);
        fs::create_directories(documents_);
        // An empty file is written and removed again, so that a folder without write access shows
        // at the start and not at the first save.
        const Scratch probe{storage_ / ".probe"};
        File(probe.path, "wb").write("", Flush::No);
        // Takes away what a process that ended midway has left behind, deletions that were set
        // aside but not finished included.
        fs::remove_all(documents_ / ".scratch");
        fs::create_directory(documents_ / ".scratch");
    } catch (const std::system_error& error) {
        throw std::runtime_error("The data folder " + dataFolder.string() +
                                 " cannot be written: " + error.code().message() + ".");
    }
}

fs::path Storage::resolve(std::string_view address) const {
    const std::pair<std::string_view, const fs::path*> schemes[] = {
        {applicationScheme, &application_}, {"app-storage:/", &storage_}, {"documents:/", &documents_}};
    for (const auto& [scheme, folder] : schemes) {
        if (!address.starts_with(scheme))
            continue;
        // Dropping leading slashes matters: joining a folder with an absolute path would give the
        // absolute path alone.
        const fs::path relative = fs::path(address.substr(scheme.size())).relative_path();
        if (!staysInside(relative))
            break;
        const fs::path path = (*folder / relative).lexically_normal();
        // "saves/" and "saves" become the same path, as claims are compared by path.
        return path.has_filename() ? path : path.parent_path();
    }
    throw std::invalid_argument("Not the address of one of the game's files: " + std::string(address));
}

fs::path Storage::resolveWritable(std::string_view address) const {
    // Refuses the application's folder and the root of the other two: "documents:/" alone would
    // stand for the whole folder.
    fs::path path = resolve(address);
    if (address.starts_with(applicationScheme) || path == resolve(address.substr(0, address.find('/') + 1)))
        throw std::invalid_argument("This address cannot be written: " + std::string(address));
    return path;
}

// With `full` set, a write of at least one byte fails with the code of a volume without room,
// which `isForWantOfRoom()` recognizes.
void Storage::checkRoom(const fs::path& path, std::size_t bytes) const {
    if (full && bytes > 0)
        throw std::system_error(std::make_error_code(std::errc::no_space_on_device), path.string());
}

// The process number and a running count make the name, as in "812-1" and "812-2". The lock is
// needed because callers and jobs both ask for names.
fs::path Storage::scratchPath() {
    const std::lock_guard lock(mutex_);
    return documents_ / ".scratch" / (std::to_string(getpid()) + "-" + std::to_string(++scratchCount_));
}

void Storage::claim(const fs::path& path) {
    const std::lock_guard lock(mutex_);
    claimed_.insert(path);
}

void Storage::release(const fs::path& path) {
    const std::lock_guard lock(mutex_);
    // Drops one claim, not all on this path: after two queued writes it stays claimed until the
    // second is done.
    claimed_.erase(claimed_.find(path));
    released_.notify_all();
}

bool Storage::isClaimed(const fs::path& path) {
    const std::lock_guard lock(mutex_);
    return claimed_.contains(path);
}

void Storage::waitUntilReleased(const fs::path& path) {
    std::unique_lock lock(mutex_);
    released_.wait(lock, [&] { return !claimed_.contains(path); });
}

fs::path resolve(std::string_view address) {
    return state().storage.resolve(address);
}

bool exists(std::string_view address) {
    try {
        std::error_code ignored;
        return fs::exists(resolve(address), ignored);
    } catch (const std::invalid_argument&) {
        return false;
    }
}

// A used-up quota has no name in `std::errc`, so it is compared by number and category. Both must
// match, and `File` throws with the generic category.
bool isForWantOfRoom(const std::exception& error) {
    const auto* const failure = dynamic_cast<const std::system_error*>(&error);
    return failure && (failure->code() == std::errc::no_space_on_device ||
                       failure->code() == std::error_code(EDQUOT, std::generic_category()));
}

double spaceAvailable() {
    if (state().storage.full)
        return 0;
    // When the volume cannot be asked, the answer is 0, as if it were full.
    std::error_code error;
    const fs::space_info space = fs::space(resolve("app-storage:/"), error);
    return error ? 0 : static_cast<double>(space.available);
}

std::string readPath(const fs::path& path) {
    return File(path, "rb").read();
}

std::string readFile(std::string_view address) {
    const fs::path path = resolve(address);
    state().storage.waitUntilReleased(path);
    return readPath(path);
}

void writeFile(std::string_view address, std::string_view bytes, Flush flush) {
    replaceContent(state().storage, inTurn(address), bytes, flush, Backup::Included);
}

void appendToFile(std::string_view address, std::string_view bytes) {
    const fs::path path = inTurn(address);
    fs::create_directories(path.parent_path());
    // Appends in place without a scratch file, so unlike a whole-file write this can stop halfway.
    // The bytes are handed to the system but not awaited on the disk.
    File file(path, "ab");
    state().storage.checkRoom(path, bytes.size());
    file.write(bytes, Flush::No);
}

void excludeFromBackup(std::string_view address) {
    markExcluded(resolve(address));
}

void writeFileAsync(const Owner& owner, std::string_view address, std::string bytes, Outcome outcome, Backup backup) {
    auto write = [bytes = std::move(bytes), backup](Storage& storage, const fs::path& path) {
        // Waiting for the disk holds up the lane here, not the caller.
        replaceContent(storage, path, bytes, Flush::Yes, backup);
    };
    changeAsync(owner, address, std::move(write), std::move(outcome));
}

void moveAsync(const Owner& owner, std::string_view from, std::string_view to, Outcome outcome) {
    auto move = [from = std::string(from)](Storage& storage, const fs::path& path) {
        // A bad `from` is found only in the job, where its exception is a failure of the move.
        moveOver(storage, storage.resolveWritable(from), path);
    };
    changeAsync(owner, to, std::move(move), std::move(outcome));
}

void deleteAsync(std::string_view address) {
    Storage& storage = state().storage;
    // Ends with this call, which does not stop the work.
    const Owner nobody;
    const auto setAside = [&storage](const fs::path& path) {
        const fs::path aside = storage.scratchPath();
        std::error_code error;
        fs::rename(path, aside, error);
        // When the rename fails, the thing is deleted where it is.
        return error ? path : aside;
    };
    fs::path path;
    try {
        path = storage.resolveWritable(address);
    } catch (const std::invalid_argument&) {
        return;
    }
    if (storage.isClaimed(path)) {
        // Earlier work may still put something at the path, so setting aside has to wait its turn
        // in the job.
        changeAsync(nobody, address, [setAside](Storage&, const fs::path& at) { fs::remove_all(setAside(at)); }, {});
    } else if (exists(address)) {
        attempt(nobody,
                {.lane = Lane::Files, .isWrite = true, .run = [at = setAside(path)](Job&) { fs::remove_all(at); }}, {});
    }
}

FolderLock::FolderLock(const fs::path& folder) {
    fs::create_directories(folder);
    // The lock belongs to this open descriptor, so a second FolderLock on the folder is refused
    // within the same process too. Closing on exec keeps a started program from holding on to it.
    descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot open the folder " + folder.string());
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0)
        return;
    // The destructor does not run for a constructor that throws, so the descriptor is closed by
    // hand, after its error is kept.
    const int error = errno;
    ::close(descriptor_);
    if (error == EWOULDBLOCK)
        throw FolderInUse("The folder " + folder.string() + " is in use by another program");
    throw std::system_error(error, std::generic_category(), "Cannot lock the folder " + folder.string());
}

FolderLock::~FolderLock() {
    ::close(descriptor_);
}

} // namespace korvana::runtime
