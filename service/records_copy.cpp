#include "service/records_copy.h"

#include "platform/sqlite/sqlite.h"
#include "service/service.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace korvana::service {
namespace {

namespace fs = std::filesystem;

/// How long a copy waits for the service's own writes to the records.
constexpr int busyMilliseconds = 5000;

fs::path besides(const fs::path& file, std::string_view suffix) {
    return fs::path(file).concat(suffix);
}

/// `records.sqlite` gives `records.WORD.sqlite`.
fs::path named(const fs::path& file, std::string_view word) {
    return file.parent_path() / fmt::format("{}.{}{}", file.stem().string(), word, file.extension().string());
}

std::unique_ptr<sqlite::Database> open(const fs::path& file, sqlite::Database::Access access) {
    try {
        auto database = std::make_unique<sqlite::Database>(file, access);
        database->waitForLocks(busyMilliseconds);
        return database;
    } catch (const sqlite::Error& error) {
        throw std::runtime_error(fmt::format("Cannot open {}: {}", file.string(), error.what()));
    }
}

/// In the words of the service's own check.
DamagedRecords damageIn(const fs::path& records, std::string_view verdict) {
    return DamagedRecords(fmt::format("Cannot use the player records in {}: the file is damaged ({}). Restore the "
                                      "file, or move it aside to start anew",
                                      records.string(), verdict));
}

[[noreturn]] void refuseCopy(const fs::path& records, const sqlite::Error& error) {
    if (error.damage())
        throw damageIn(records, error.what());
    throw std::runtime_error(fmt::format("Cannot copy {}: {}", records.string(), error.what()));
}

/// "ok", or the first thing that the full check of every table and index finds wrong. Throws std::runtime_error when
/// the check cannot be made for another reason than damage.
std::string verdictOn(sqlite::Database& database, const fs::path& file) {
    try {
        return sqlite::verdictOn(database, sqlite::Depth::Full);
    } catch (const sqlite::Error& error) {
        if (error.damage())
            return error.what();
        throw std::runtime_error(fmt::format("Cannot check {}: {}", file.string(), error.what()));
    }
}

void removeWithJournals(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
    for (const std::string_view journal : sqlite::journals)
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

} // namespace

RecordsCopy::RecordsCopy(fs::path records) : records_(std::move(records)), copy_(named(records_, "last-good")) {}

fs::path RecordsCopy::draft() const {
    return besides(copy_, ".new");
}

void RecordsCopy::prepare() const {
    Scratch made{draft()};
    removeWithJournals(made.path); // What a killed start left.
    {
        const auto source = open(records_, sqlite::Database::existing);
        const auto target = open(made.path, sqlite::Database::readWrite);
        try {
            // keep() syncs the copy once it is whole; the start does not wait for the disk meanwhile.
            target->run("PRAGMA synchronous = OFF");
            sqlite::copy(*source, *target);
            // The copy is a file on its own, with no journal beside it to be lost when it is renamed.
            target->run("PRAGMA journal_mode = DELETE");
        } catch (const sqlite::Error& error) {
            refuseCopy(records_, error);
        }
        if (const std::string verdict = verdictOn(*target, made.path); verdict != "ok")
            throw damageIn(records_, verdict);
    }
    made.path.clear(); // It stays for keep().
}

void RecordsCopy::keep() const {
    const Scratch made{draft()};
    sqlite::sync(made.path);
    fs::rename(made.path, copy_);
    sqlite::sync(copy_.parent_path());
}

std::optional<RecordsCopy::Time> RecordsCopy::lastGood() const {
    std::error_code missing;
    const fs::file_time_type made = fs::last_write_time(copy_, missing);
    if (missing)
        return std::nullopt;
    try {
        if (verdictOn(*open(copy_, sqlite::Database::readOnly), copy_) != "ok")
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
    sqlite::sync(restored.path);
    const fs::path aside = sqlite::asideName(records_);
    sqlite::moveJournals(records_, aside);
    if (fs::exists(records_)) {
        // A second name first, so that the records' own is taken over in one step.
        std::error_code unlinkable;
        fs::create_hard_link(records_, aside, unlinkable);
        if (unlinkable)
            fs::copy_file(records_, aside);
    }
    fs::rename(restored.path, records_);
    sqlite::sync(records_.parent_path());
}

fs::path RecordsCopy::asideName() const {
    return sqlite::asideName(records_);
}

void RecordsCopy::setAside(const std::optional<std::filesystem::path>& as) const {
    sqlite::setAside(records_, as.value_or(asideName()));
}

} // namespace korvana::service
