/*
 * Wraps SQLite connections, statements and transactions so that failures come out as `Error`, and
 * moves damaged database files out of the way. Failed calls meet in `Database::fail`, which reads
 * the code, the words and the errno from the connection, so it must run before another call on
 * that connection replaces them. A `Statement` and a `Transaction` hold a reference to their
 * `Database`, which has to outlive them. The functions at the end work on files by name and throw
 * filesystem errors instead.
 */
#include "platform/sqlite/sqlite.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <system_error>
#include <utility>

namespace korvana::sqlite {

namespace fs = std::filesystem;

// For example, code 4874 is 10 + 19 * 256, so its primary code is 10, SQLITE_IOERR: with ENOSPC it
// counts as full, with EIO it does not.
bool Error::full() const {
    // The errno is that of the connection's last failed system call, which only a failure of the files' own tells.
    const bool ofFiles = primary() == SQLITE_IOERR || primary() == SQLITE_CANTOPEN;
    return primary() == SQLITE_FULL || (ofFiles && (systemError_ == ENOSPC || systemError_ == EDQUOT));
}

// The short read is compared by its whole code, because its primary code is shared by every other
// I/O error.
bool Error::damage() const {
    return primary() == SQLITE_CORRUPT || primary() == SQLITE_NOTADB || code_ == SQLITE_IOERR_SHORT_READ;
}

bool Error::busy() const {
    return primary() == SQLITE_BUSY;
}

bool Error::locked() const {
    return primary() == SQLITE_BUSY || primary() == SQLITE_LOCKED;
}

bool Error::readOnly() const {
    return primary() == SQLITE_READONLY;
}

// Needs the extended code: the primary SQLITE_CONSTRAINT would take in a missing value or a failed
// CHECK as well.
bool Error::conflict() const {
    return code_ == SQLITE_CONSTRAINT_PRIMARYKEY || code_ == SQLITE_CONSTRAINT_UNIQUE;
}

bool Error::missingValue() const {
    return code_ == SQLITE_CONSTRAINT_NOTNULL;
}

namespace {

int flagsOf(Database::Access access) {
    switch (access) {
    case Database::readWrite:
        return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    case Database::existing:
        return SQLITE_OPEN_READWRITE;
    case Database::readOnly:
        return SQLITE_OPEN_READONLY;
    }
    return SQLITE_OPEN_READONLY;
}

} // namespace

Database::Database(const fs::path& file, Access access) : file_(file) {
    const int flags = flagsOf(access);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
    handle_ = opened;
    if (result != SQLITE_OK) {
        // SQLite gives a handle even when it cannot open the file, to tell why; it goes with the error.
        try {
            // `handle_` is set by now, so `fail` can read the message from it. A constructor that
            // throws gets no destructor call, so the handle is closed here.
            fail(result);
        } catch (...) {
            sqlite3_close_v2(std::exchange(handle_, nullptr));
            throw;
        }
    }
}

Database::~Database() {
    sqlite3_close_v2(handle_);
}

// Takes several statements parted by semicolons and drops their rows. It stops at the first that
// fails; what ran before stays unless a transaction is open.
void Database::run(const char* sql) {
    if (const int result = sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr); result != SQLITE_OK)
        fail(result);
}

void Database::waitForLocks(int milliseconds) {
    sqlite3_busy_timeout(handle_, milliseconds);
}

std::int64_t Database::lastRow() const {
    return sqlite3_last_insert_rowid(handle_);
}

// Autocommit is off from BEGIN until COMMIT or ROLLBACK. SQLite turns it on again when an error
// makes it roll back by itself, so this stays right then too.
bool Database::inTransaction() const {
    return sqlite3_get_autocommit(handle_) == 0;
}

void Database::interrupt() {
    sqlite3_interrupt(handle_);
}

void Database::rollBack() noexcept {
    if (inTransaction())
        sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::keepLogOnClose() {
    if (const int result = sqlite3_db_config(handle_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        result != SQLITE_OK)
        fail(result);
}

void Database::fail(int result) const {
    // `result` may be the primary code alone, as 19 for a broken constraint, where the connection
    // knows 2067, the unique one that `conflict` looks for. `result` serves when there is no
    // handle or it has no error noted.
    const int precise = handle_ ? sqlite3_extended_errcode(handle_) : 0;
    throw Error(handle_ ? sqlite3_errmsg(handle_) : sqlite3_errstr(result), precise != 0 ? precise : result,
                handle_ ? sqlite3_system_errno(handle_) : 0);
}

// The length is passed, so `sql` needs no closing zero. Only the first statement in it is
// prepared.
Statement::Statement(Database& database, std::string_view sql) : database_(database) {
    if (const int result =
            sqlite3_prepare_v2(database.handle_, sql.data(), static_cast<int>(sql.size()), &handle_, nullptr);
        result != SQLITE_OK)
        database.fail(result);
}

Statement::~Statement() {
    sqlite3_finalize(handle_);
}

int Statement::placeOf(const std::string& name) const {
    return sqlite3_bind_parameter_index(handle_, name.c_str());
}

// SQLITE_TRANSIENT makes SQLite copy the text, so the view may end right after the call. A place
// that the statement lacks, such as the 0 from `placeOf`, throws.
Statement& Statement::bind(int place, std::string_view text) {
    if (const int result = sqlite3_bind_text64(handle_, place, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        result != SQLITE_OK)
        database_.fail(result);
    return *this;
}

Statement& Statement::bind(int place, std::int64_t number) {
    if (const int result = sqlite3_bind_int64(handle_, place, number); result != SQLITE_OK)
        database_.fail(result);
    return *this;
}

Statement& Statement::bind(int place, double number) {
    if (const int result = sqlite3_bind_double(handle_, place, number); result != SQLITE_OK)
        database_.fail(result);
    return *this;
}

Statement& Statement::bindNull(int place) {
    if (const int result = sqlite3_bind_null(handle_, place); result != SQLITE_OK)
        database_.fail(result);
    return *this;
}

bool Statement::step() {
    const int result = sqlite3_step(handle_);
    if (result == SQLITE_ROW)
        return true;
    if (result != SQLITE_DONE)
        database_.fail(result);
    return false;
}

void Statement::runOnce() {
    // The destructor resets on a throw too; the `Error` already holds its message by then.
    struct Reset {
        Statement& statement;
        ~Reset() { statement.reset(); }
    } const reset{*this};
    while (step()) {
    }
}

void Statement::reset() {
    sqlite3_reset(handle_);
    // A reset alone keeps the bound values. Clearing them makes a place that is not bound again
    // NULL instead of the last run's value.
    sqlite3_clear_bindings(handle_);
}

int Statement::columns() const {
    return sqlite3_column_count(handle_);
}

// NULL reads as 0 here, so only `isNull` tells them apart. Ask for the type before reading the
// value, since a conversion can leave the type undefined.
std::int64_t Statement::number(int column) const {
    return sqlite3_column_int64(handle_, column);
}

double Statement::real(int column) const {
    return sqlite3_column_double(handle_, column);
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(handle_, column) == SQLITE_NULL;
}

bool Statement::isText(int column) const {
    return sqlite3_column_type(handle_, column) == SQLITE_TEXT;
}

std::string Statement::text(int column) const {
    // The text is fetched before its size, because fetching may convert the value and change its
    // length. NULL gives an empty string.
    const auto* const bytes = reinterpret_cast<const char*>(sqlite3_column_text(handle_, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(handle_, column))) : "";
}

Transaction::Transaction(Database& database) : database_(database) {
    // Takes the write lock at once, so that a busy file shows here and not at the first change
    // halfway through. It fails inside an open transaction.
    database.run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (!done_)
        database_.rollBack();
}

void Transaction::commit() {
    database_.run("COMMIT");
    // Set only after COMMIT succeeded: when it throws, the destructor still rolls back.
    done_ = true;
}

void copy(Database& from, Database& to) {
    sqlite3_backup* const backup = sqlite3_backup_init(to.handle_, "main", from.handle_, "main");
    if (!backup)
        to.fail(sqlite3_errcode(to.handle_));
    // One step takes all the pages at one moment of `from`.
    const int stepped = sqlite3_backup_step(backup, -1);
    // Finishing comes before either throw, as it frees the backup. It does not repeat a step's
    // busy or locked result, so `stepped` is tested on its own.
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE)
        to.fail(stepped);
    if (finished != SQLITE_OK)
        to.fail(finished);
}

namespace {

std::string quoted(std::string name) {
    // Doubles each quote: in a"b the quote is at 1, one more goes in there, and the search goes on
    // at 3, past both, or it would find the same quote forever.
    for (std::size_t quote = 0; (quote = name.find('"', quote)) != std::string::npos; quote += 2)
        name.insert(quote, 1, '"');
    return '"' + name + '"';
}

} // namespace

std::string verdictOn(Database& database, Depth depth, std::string_view table) {
    std::string pragma = depth == Depth::Quick ? "PRAGMA quick_check" : "PRAGMA integrity_check";
    if (!table.empty())
        pragma += "(" + quoted(std::string(table)) + ")";
    Statement check(database, pragma);
    // The first of what is wrong is enough to tell.
    std::string verdict;
    // Runs on after the first row, so that an error in a later step still throws.
    while (check.step()) {
        if (verdict.empty())
            verdict = check.text(0);
    }
    return verdict;
}

void sync(const fs::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0 || ::fsync(descriptor) != 0) {
        // The errno is kept before `close`, which may change it.
        const std::error_code error(errno, std::generic_category());
        if (descriptor >= 0)
            ::close(descriptor);
        throw fs::filesystem_error("Cannot sync", path, error);
    }
    ::close(descriptor);
}

fs::path asideName(const fs::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "damaged-%Y%m%d-%H%M%S", &local);
    const auto named = [&](const std::string& word) {
        return file.parent_path() / (file.stem().string() + "." + word + file.extension().string());
    };
    fs::path aside = named(stamp);
    // When the name is taken, "records.damaged-20261230-001500-2.sqlite" is tried next, then "-3".
    for (int second = 2; fs::exists(aside); ++second)
        aside = named(std::string(stamp) + "-" + std::to_string(second));
    return aside;
}

void moveJournals(const fs::path& from, const fs::path& to) {
    for (const std::string_view journal : journals) {
        const fs::path at = fs::path(from).concat(journal);
        if (fs::exists(at))
            fs::rename(at, fs::path(to).concat(journal));
    }
}

// A journal "records.damaged-20261230-001500.sqlite-wal" loses its last 4 characters to give the
// database's name; if no such file exists, the move stopped between the two. A folder that cannot
// be opened gives nothing.
std::optional<fs::path> cutAside(const fs::path& file) {
    const std::string prefix = file.stem().string() + ".damaged-";
    const std::string extension = file.extension().string();
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix))
            continue;
        for (const std::string_view journal : journals) {
            const std::string ending = extension + std::string(journal);
            // Keeps prefix and ending from sharing characters: for a file without an extension,
            // "records.damaged-wal" has 19, fewer than 16 + 4, and is passed over.
            if (name.size() < prefix.size() + ending.size() || !name.ends_with(ending))
                continue;
            fs::path aside = file.parent_path() / name.substr(0, name.size() - journal.size());
            if (!fs::exists(aside, error))
                return aside;
        }
    }
    return std::nullopt;
}

fs::path setAside(const fs::path& file) {
    // An unfinished name is looked for only while the database is still in place.
    fs::path aside = (fs::exists(file) ? cutAside(file) : std::nullopt).value_or(asideName(file));
    setAside(file, aside);
    return aside;
}

void setAside(const fs::path& file, const fs::path& aside) {
    moveJournals(file, aside);
    if (fs::exists(file))
        fs::rename(file, aside);
    // The renames last through a power cut only once the folder is synced. Only the folder of
    // `file` is, so `aside` belongs in the same one.
    sync(file.parent_path());
}

} // namespace korvana::sqlite
