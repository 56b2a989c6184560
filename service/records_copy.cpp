#include "service/records_copy.h"

#include "service/service.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

namespace korvana::service {
namespace {

namespace fs = std::filesystem;

struct Close {
    void operator()(sqlite3* handle) const { sqlite3_close(handle); }
};
using Handle = std::unique_ptr<sqlite3, Close>;

/// How long a copy waits for the service's own writes to the records.
constexpr int busyMilliseconds = 5000;

/// The files that SQLite keeps beside a database, which belong to it.
constexpr std::string_view journals[] = {"-wal", "-shm", "-journal"};

fs::path besides(const fs::path& file, std::string_view suffix) {
    return fs::path(file).concat(suffix);
}

/// `records.sqlite` gives `records.WORD.sqlite`.
fs::path named(const fs::path& file, std::string_view word) {
    return file.parent_path() / fmt::format("{}.{}{}", file.stem().string(), word, file.extension().string());
}

Handle open(const fs::path& file, int flags) {
    sqlite3* made = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &made, flags, nullptr);
    Handle handle(made);
    if (result != SQLITE_OK)
        throw std::runtime_error(fmt::format("Cannot open {}: {}", file.string(), sqlite3_errmsg(made)));
    sqlite3_busy_timeout(made, busyMilliseconds);
    return handle;
}

/// In the words of the service's own check.
DamagedRecords damageIn(const fs::path& records, std::string_view verdict) {
    return DamagedRecords(fmt::format("Cannot use the player records in {}: the file is damaged ({}). Restore the "
                                      "file, or move it aside to start anew",
                                      records.string(), verdict));
}

bool isDamage(int result) {
    return (result & 0xff) == SQLITE_CORRUPT || (result & 0xff) == SQLITE_NOTADB;
}

[[noreturn]] void refuseCopy(const fs::path& records, sqlite3* handle, int result) {
    if (isDamage(result))
        throw damageIn(records, sqlite3_errmsg(handle));
    throw std::runtime_error(fmt::format("Cannot copy {}: {}", records.string(), sqlite3_errmsg(handle)));
}

/// "ok", or the first thing that the full check of every table and index finds wrong. Throws std::runtime_error when
/// the check cannot be made for another reason than damage.
std::string verdictOn(sqlite3* handle, const fs::path& file) {
    sqlite3_stmt* made = nullptr;
    int result = sqlite3_prepare_v2(handle, "PRAGMA integrity_check", -1, &made, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(made, &sqlite3_finalize);
    std::string verdict;
    if (result == SQLITE_OK) {
        while ((result = sqlite3_step(made)) == SQLITE_ROW) {
            if (verdict.empty())
                verdict = reinterpret_cast<const char*>(sqlite3_column_text(made, 0));
        }
    }
    if (result == SQLITE_DONE)
        return verdict;
    if (isDamage(result))
        return sqlite3_errmsg(handle);
    throw std::runtime_error(fmt::format("Cannot check {}: {}", file.string(), sqlite3_errmsg(handle)));
}

void sync(const fs::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0 || fsync(descriptor) != 0) {
        const std::error_code error(errno, std::generic_category());
        if (descriptor >= 0)
            ::close(descriptor);
        throw fs::filesystem_error("Cannot sync", path, error);
    }
    ::close(descriptor);
}

void removeWithJournals(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
    for (const std::string_view journal : journals)
        fs::remove(besides(file, journal), ignored);
}

/// Removes a file, with its journals, when it goes out of scope.
struct Scratch {
    fs::path path;
    ~Scratch() {
        if (!path.empty())
            removeWithJournals(path);
    }
};

/// A name for the damaged records that no earlier one has, with the local time.
fs::path asideName(const fs::path& records) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "damaged-%Y%m%d-%H%M%S", &local);
    fs::path aside = named(records, stamp);
    for (int second = 2; fs::exists(aside); ++second)
        aside = named(records, fmt::format("{}-{}", stamp, second));
    return aside;
}

/// The journals go first, so that nothing of them is ever read with another file of that name.
void moveJournals(const fs::path& from, const fs::path& to) {
    for (const std::string_view journal : journals) {
        if (fs::exists(besides(from, journal)))
            fs::rename(besides(from, journal), besides(to, journal));
    }
}

} // namespace

RecordsCopy::RecordsCopy(fs::path records) : records_(std::move(records)), copy_(named(records_, "last-good")) {}

fs::path RecordsCopy::draft() const {
    return besides(copy_, ".new");
}

void RecordsCopy::prepare() const {
    Scratch made{draft()};
    removeWithJournals(made.path); // What a killed start left.
    {
        const Handle source = open(records_, SQLITE_OPEN_READWRITE);
        const Handle target = open(made.path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        const auto execute = [&](const char* sql) {
            if (const int result = sqlite3_exec(target.get(), sql, nullptr, nullptr, nullptr); result != SQLITE_OK)
                refuseCopy(records_, target.get(), result);
        };
        // keep() syncs the copy once it is whole; the start does not wait for the disk meanwhile.
        execute("PRAGMA synchronous = OFF");
        sqlite3_backup* const backup = sqlite3_backup_init(target.get(), "main", source.get(), "main");
        if (!backup)
            refuseCopy(records_, target.get(), sqlite3_errcode(target.get()));
        // One step takes all the pages at one moment of the records.
        const int stepped = sqlite3_backup_step(backup, -1);
        const int finished = sqlite3_backup_finish(backup);
        if (stepped != SQLITE_DONE)
            refuseCopy(records_, target.get(), stepped);
        if (finished != SQLITE_OK)
            refuseCopy(records_, target.get(), finished);
        // The copy is a file on its own, with no journal beside it to be lost when it is renamed.
        execute("PRAGMA journal_mode = DELETE");
        if (const std::string verdict = verdictOn(target.get(), made.path); verdict != "ok")
            throw damageIn(records_, verdict);
    }
    made.path.clear(); // It stays for keep().
}

void RecordsCopy::keep() const {
    const Scratch made{draft()};
    sync(made.path);
    fs::rename(made.path, copy_);
    sync(copy_.parent_path());
}

std::optional<RecordsCopy::Time> RecordsCopy::lastGood() const {
    std::error_code missing;
    const fs::file_time_type made = fs::last_write_time(copy_, missing);
    if (missing)
        return std::nullopt;
    try {
        if (verdictOn(open(copy_, SQLITE_OPEN_READONLY).get(), copy_) != "ok")
            return std::nullopt;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    return std::chrono::time_point_cast<Time::duration>(std::chrono::file_clock::to_sys(made));
}

void RecordsCopy::goBack() const {
    if (!lastGood())
        throw std::runtime_error(fmt::format("There is no sound copy of {} to go back to", records_.string()));
    const Scratch restored{besides(records_, ".restoring")};
    fs::copy_file(copy_, restored.path, fs::copy_options::overwrite_existing);
    sync(restored.path);
    const fs::path aside = asideName(records_);
    moveJournals(records_, aside);
    if (fs::exists(records_)) {
        // A second name first, so that the records' own is taken over in one step.
        std::error_code unlinkable;
        fs::create_hard_link(records_, aside, unlinkable);
        if (unlinkable)
            fs::copy_file(records_, aside);
    }
    fs::rename(restored.path, records_);
    sync(records_.parent_path());
}

void RecordsCopy::setAside() const {
    const fs::path aside = asideName(records_);
    moveJournals(records_, aside);
    if (fs::exists(records_))
        fs::rename(records_, aside);
    sync(records_.parent_path());
}

} // namespace korvana::service
