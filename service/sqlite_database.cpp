#include "service/database.h"

#include "service/arrival.h"
#include "service/refusal.h"
#include "service/service.h"
#include "service/turns.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <variant>

namespace korvana::service {
namespace {

template <auto release>
struct Release {
    void operator()(auto* handle) const { release(handle); }
};
using Handle = std::unique_ptr<sqlite3, Release<sqlite3_close>>;
using Statement = std::unique_ptr<sqlite3_stmt, Release<sqlite3_finalize>>;
using ResetOnExit = std::unique_ptr<sqlite3_stmt, Release<sqlite3_reset>>;
using Clock = std::chrono::steady_clock;

/// How long the start waits for another instance that opens or sets up the same file.
constexpr int busyMilliseconds = 5000;

/// The table that is checked while the file is in use, as it holds many rows that are kept only for a while.
constexpr std::string_view checkedLater = "Writes";

SqlRow readRow(sqlite3_stmt* statement) {
    SqlRow row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const int type = sqlite3_column_type(statement, column);
        if (type == SQLITE_NULL)
            row.emplace_back();
        else if (type == SQLITE_TEXT)
            row.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
        else
            row.emplace_back(sqlite3_column_double(statement, column));
    }
    return row;
}

/// One connection that the threads take in turn: SQLite has one writer at a time anyway. A call waits for its turn,
/// and then for another instance's lock on the file, until its deadline.
class SqliteDatabase final : public Database, private SqlConnection {
public:
    SqliteDatabase(std::filesystem::path file, std::chrono::milliseconds bound)
        : file_(std::move(file)), bound_(bound) {
        std::error_code ignored; // Opening reports it.
        std::filesystem::create_directories(file_.parent_path(), ignored);
        sqlite3* handle = nullptr;
        const int result = sqlite3_open(file_.c_str(), &handle);
        handle_.reset(handle);
        check(result);
        sqlite3_busy_timeout(handle, busyMilliseconds);
        // Two instances that open one new file at once contend for the change of journal, and SQLite reports that
        // contention at once, without waiting as it does for a lock.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(busyMilliseconds);
        int opened;
        while ((opened = sqlite3_exec(handle, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr)) == SQLITE_BUSY &&
               std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        check(opened);
        execute("PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
        checkIntegrity();
        checkWriteIdsLater();
    }

    void setUp(const Work& work) override {
        const Turn turn(*this, std::nullopt);
        inTransaction(work);
    }

    void use(const Work& work) override {
        const Turn turn(*this, Arrival::ofThisThread() + bound_);
        work(*this);
    }

    void transact(const Work& work) override {
        const Turn turn(*this, Arrival::ofThisThread() + bound_);
        inTransaction(work);
    }

    std::size_t waiting() const override { return turns_.taken(); }

    bool changesInWith() const override { return false; }

private:
    /// The connection, held by one call for as long as this lives. It is waited for in turn until the deadline, and
    /// SQLite then waits for another instance's lock on the file for as long as is left; without a deadline, as at the
    /// start, both wait as long as it takes. A file found damaged is refused here.
    class Turn {
    public:
        Turn(SqliteDatabase& database, std::optional<Clock::time_point> deadline) : database_(database) {
            if (!database.turns_.take(deadline.value_or(Clock::time_point::max())))
                database.unavailable();
            since_ = Clock::now();
            {
                const std::lock_guard lock(database.mutex_);
                if (!database.damage_.empty()) {
                    database.turns_.giveBack({});
                    database.fail(database.damage_, true);
                }
            }
            database.bounded_ = deadline.has_value();
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline.value_or(Clock::now() + std::chrono::milliseconds(busyMilliseconds)) - Clock::now());
            sqlite3_busy_timeout(database.handle_.get(), static_cast<int>(std::max<long long>(left.count(), 1)));
        }
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

        ~Turn() { database_.turns_.giveBack({}, since_); }

    private:
        SqliteDatabase& database_;
        Clock::time_point since_;
    };

    void inTransaction(const Work& work) {
        execute("BEGIN IMMEDIATE");
        try {
            work(*this);
            execute("COMMIT");
        } catch (...) {
            sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    /// The file is expected to be free once the calls ahead have had their turns, as long as turns have taken of late.
    [[noreturn]] void unavailable() const { throw Refusal::unavailableFor(turns_.expectedWait()); }

    void execute(const std::string& script) override { execute(script.c_str()); }

    std::optional<SqlRow> run(const std::string& sql, const SqlRow& values) override {
        const ResetOnExit statement(prepared(sql));
        for (std::size_t index = 0; index < values.size(); ++index)
            bind(statement.get(), index + 1, values[index]);

        // A change is committed by the last step, not by the one that gives its row.
        std::optional<SqlRow> first;
        int result;
        while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
            if (!first)
                first = readRow(statement.get());
        }
        if (result != SQLITE_DONE)
            check(result);
        return first;
    }

    sqlite3_stmt* prepared(const std::string& sql) {
        Statement& statement = statements_[sql];
        if (!statement) {
            sqlite3_stmt* made = nullptr;
            check(sqlite3_prepare_v2(handle_.get(), sql.c_str(), -1, &made, nullptr));
            statement.reset(made);
        }
        return statement.get();
    }

    void bind(sqlite3_stmt* statement, std::size_t number, const SqlValue& value) {
        // To SQLite "$2" is a name, and its place is that of its first appearance.
        const int place = sqlite3_bind_parameter_index(statement, fmt::format("${}", number).c_str());
        if (const auto* text = std::get_if<std::string>(&value))
            check(sqlite3_bind_text64(statement, place, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8));
        else if (const auto* real = std::get_if<double>(&value))
            check(sqlite3_bind_double(statement, place, *real));
        else
            check(sqlite3_bind_null(statement, place));
    }

    void execute(const char* script) { check(sqlite3_exec(handle_.get(), script, nullptr, nullptr, nullptr)); }

    /// A damaged page can read as a well-formed one, such as an index that has lost its entries: a record, a proof or a
    /// purchase would then be missed, and made again under the same key. So every table is checked with its indexes
    /// before the file is used, which takes about 0.06 s for 100,000 players, but for the write ids: they can be
    /// millions, and take half a minute.
    void checkIntegrity() {
        std::vector<std::string> tables;
        const ResetOnExit listed(prepared(fmt::format(R"(SELECT "name" FROM "sqlite_schema"
            WHERE "type" = 'table' AND "name" NOT LIKE 'sqlite_%' AND "name" <> '{}')",
                                                      checkedLater)));
        int result;
        while ((result = sqlite3_step(listed.get())) == SQLITE_ROW)
            tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(listed.get(), 0)));
        if (result != SQLITE_DONE)
            check(result);
        for (const std::string& table : tables) {
            if (const auto verdict = checkTable(handle_.get(), table); verdict != "ok")
                fail(damageOf(verdict.value_or(sqlite3_errmsg(handle_.get()))), true);
        }
    }

    /// The write ids are checked on a connection of their own while the file is in use. A damaged one makes a repeated
    /// save count twice, so damage there ends the use of the file as well.
    void checkWriteIdsLater() {
        checker_ = std::jthread([this](const std::stop_token& stop) {
            sqlite3* opened = nullptr;
            const int result = sqlite3_open_v2(file_.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
            const Handle handle(opened);
            if (result != SQLITE_OK)
                return;
            std::optional<std::string> verdict;
            {
                const std::stop_callback interrupt(stop, [opened] { sqlite3_interrupt(opened); });
                verdict = checkTable(opened, std::string(checkedLater));
            }
            // A table that is not there yet, or a check that was stopped, has found nothing.
            if (verdict == "ok" || (!verdict && (sqlite3_errcode(opened) & 0xff) != SQLITE_CORRUPT))
                return;
            const std::lock_guard lock(mutex_);
            damage_ = damageOf(verdict.value_or(sqlite3_errmsg(opened)));
        });
    }

    /// Gives "ok", or the first thing that is wrong; nothing when the check did not run to its end.
    static std::optional<std::string> checkTable(sqlite3* handle, const std::string& table) {
        sqlite3_stmt* made = nullptr;
        const std::string pragma = fmt::format(R"(PRAGMA integrity_check("{}"))", quoted(table));
        if (sqlite3_prepare_v2(handle, pragma.c_str(), -1, &made, nullptr) != SQLITE_OK)
            return std::nullopt;
        const Statement statement(made);
        // The first of what is wrong is enough to tell.
        std::optional<std::string> verdict;
        int result;
        while ((result = sqlite3_step(made)) == SQLITE_ROW) {
            if (!verdict)
                verdict = reinterpret_cast<const char*>(sqlite3_column_text(made, 0));
        }
        return result == SQLITE_DONE ? verdict : std::nullopt;
    }

    static std::string quoted(std::string name) {
        for (std::size_t quote = 0; (quote = name.find('"', quote)) != std::string::npos; quote += 2)
            name.insert(quote, 1, '"');
        return name;
    }

    static std::string damageOf(std::string verdict) {
        // Below a line that names the database.
        if (verdict.starts_with("***"))
            verdict.erase(0, verdict.find('\n') + 1);
        std::ranges::replace(verdict, '\n', ' ');
        return "the file is damaged (" + verdict + ")";
    }

    void check(int result) const {
        if (result == SQLITE_OK)
            return;
        const int precise = sqlite3_extended_errcode(handle_.get());
        if (precise == SQLITE_CONSTRAINT_PRIMARYKEY || precise == SQLITE_CONSTRAINT_UNIQUE)
            throw SqlConflict(sqlite3_errmsg(handle_.get()));
        if (precise == SQLITE_CONSTRAINT_NOTNULL)
            throw SqlMissingValue(sqlite3_errmsg(handle_.get()));
        const int primary = result & 0xff;
        if (primary == SQLITE_FULL)
            throw SqlNoRoom(fmt::format("Cannot change the player records in {}: {}", file_.string(),
                                        sqlite3_errmsg(handle_.get())));
        // Another instance has held the file for longer than the call may wait, and this call has changed nothing.
        if (primary == SQLITE_BUSY && bounded_ && sqlite3_get_autocommit(handle_.get()))
            unavailable();
        fail(sqlite3_errmsg(handle_.get()), primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT);
    }

    [[noreturn]] void fail(std::string_view reason, bool damaged) const {
        const std::string message = fmt::format("Cannot use the player records in {}: {}", file_.string(), reason);
        if (damaged)
            throw DamagedRecords(message + ". Restore the file, or move it aside to start anew");
        throw std::runtime_error(message);
    }

    std::filesystem::path file_;
    std::chrono::milliseconds bound_;
    /// The one turn at the connection. What follows belongs to the call that has it, but for `damage_`.
    Turns<std::monostate> turns_{std::vector<std::monostate>(1)};
    /// Guards `damage_`.
    std::mutex mutex_;
    /// Whether the call that holds the connection waits no longer than `bound_`.
    bool bounded_ = false;
    Handle handle_;
    std::unordered_map<std::string, Statement> statements_;
    /// What the later check found wrong; empty while nothing is.
    std::string damage_;
    /// Last, so that it has stopped before the rest goes.
    std::jthread checker_;
};

} // namespace

std::unique_ptr<Database> openSqlite(const std::filesystem::path& file, std::chrono::milliseconds bound) {
    return std::make_unique<SqliteDatabase>(file, bound);
}

} // namespace korvana::service
