#include "service/database.h"

#include "platform/sqlite/sqlite.h"
#include "service/arrival.h"
#include "service/refusal.h"
#include "service/service.h"
#include "service/turns.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <variant>

namespace korvana::service {
namespace {

using Clock = std::chrono::steady_clock;

/// How long the start waits for another instance that opens or sets up the same file.
constexpr int busyMilliseconds = 5000;

/// The table that is checked while the file is in use, as it holds many rows that are kept only for a while.
constexpr std::string_view checkedLater = "Writes";

SqlRow readRow(const sqlite::Statement& statement) {
    SqlRow row;
    for (int column = 0; column < statement.columns(); ++column) {
        if (statement.isNull(column))
            row.emplace_back();
        else if (statement.isText(column))
            row.emplace_back(statement.text(column));
        else
            row.emplace_back(statement.real(column));
    }
    return row;
}

/// Ready for new values when it goes out of scope.
struct ResetOnExit {
    sqlite::Statement& statement;
    ~ResetOnExit() { statement.reset(); }
};

/// One connection that the threads take in turn: SQLite has one writer at a time anyway. A call waits for its turn,
/// and then for another instance's lock on the file, until its deadline.
class SqliteDatabase final : public Database, private SqlConnection {
public:
    SqliteDatabase(std::filesystem::path file, std::chrono::milliseconds bound)
        : file_(std::move(file)), bound_(bound) {
        std::error_code ignored; // Opening reports it.
        std::filesystem::create_directories(file_.parent_path(), ignored);
        try {
            database_ = std::make_unique<sqlite::Database>(file_);
        } catch (const sqlite::Error& error) {
            raise(error);
        }
        database_->waitForLocks(busyMilliseconds);
        useLog();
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
            database.database_->waitForLocks(static_cast<int>(std::max<long long>(left.count(), 1)));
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
            database_->rollBack();
            throw;
        }
    }

    /// Two instances that open one new file at once contend for the change of journal, and SQLite reports that
    /// contention at once, without waiting as it does for a lock.
    void useLog() {
        const auto giveUp = Clock::now() + std::chrono::milliseconds(busyMilliseconds);
        for (;;) {
            try {
                return database_->run("PRAGMA journal_mode = WAL");
            } catch (const sqlite::Error& error) {
                if (!error.busy() || Clock::now() >= giveUp)
                    raise(error);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    /// The file is expected to be free once the calls ahead have had their turns, as long as turns have taken of late.
    [[noreturn]] void unavailable() const { throw Refusal::unavailableFor(turns_.expectedWait()); }

    void execute(const std::string& script) override { execute(script.c_str()); }

    std::optional<SqlRow> run(const std::string& sql, const SqlRow& values) override {
        try {
            sqlite::Statement& statement = prepared(sql);
            const ResetOnExit reset{statement};
            for (std::size_t index = 0; index < values.size(); ++index)
                bind(statement, index + 1, values[index]);

            // A change is committed by the last step, not by the one that gives its row.
            std::optional<SqlRow> first;
            while (statement.step()) {
                if (!first)
                    first = readRow(statement);
            }
            return first;
        } catch (const sqlite::Error& error) {
            raise(error);
        }
    }

    sqlite::Statement& prepared(const std::string& sql) {
        std::unique_ptr<sqlite::Statement>& statement = statements_[sql];
        if (!statement)
            statement = std::make_unique<sqlite::Statement>(*database_, sql);
        return *statement;
    }

    static void bind(sqlite::Statement& statement, std::size_t number, const SqlValue& value) {
        // To SQLite "$2" is a name, and its place is that of its first appearance.
        const int place = statement.placeOf(fmt::format("${}", number));
        if (const auto* text = std::get_if<std::string>(&value))
            statement.bind(place, *text);
        else if (const auto* real = std::get_if<double>(&value))
            statement.bind(place, *real);
        else
            statement.bindNull(place);
    }

    void execute(const char* script) {
        try {
            database_->run(script);
        } catch (const sqlite::Error& error) {
            raise(error);
        }
    }

    /// A damaged page can read as a well-formed one, such as an index that has lost its entries: a record, a proof or a
    /// purchase would then be missed, and made again under the same key. So every table is checked with its indexes
    /// before the file is used, which takes about 0.06 s for 100,000 players, but for the write ids: they can be
    /// millions, and take half a minute.
    void checkIntegrity() {
        std::vector<std::string> tables;
        try {
            sqlite::Statement listed(*database_, fmt::format(R"(SELECT "name" FROM "sqlite_schema"
            WHERE "type" = 'table' AND "name" NOT LIKE 'sqlite_%' AND "name" <> '{}')",
                                                             checkedLater));
            while (listed.step())
                tables.push_back(listed.text(0));
        } catch (const sqlite::Error& error) {
            raise(error);
        }
        for (const std::string& table : tables) {
            if (const auto verdict = checkTable(*database_, table); !isSound(verdict))
                fail(damageOf(verdict), true);
        }
    }

    /// The write ids are checked on a connection of their own while the file is in use. A damaged one makes a repeated
    /// save count twice, so damage there ends the use of the file as well.
    void checkWriteIdsLater() {
        checker_ = std::jthread([this](const std::stop_token& stop) {
            std::optional<sqlite::Database> opened;
            try {
                opened.emplace(file_, sqlite::Database::readOnly);
            } catch (const sqlite::Error&) {
                return;
            }
            Verdict verdict;
            {
                const std::stop_callback interrupt(stop, [&database = *opened] { database.interrupt(); });
                verdict = checkTable(*opened, std::string(checkedLater));
            }
            // A table that is not there yet, or a check that was stopped, has found nothing.
            if (const auto* failed = std::get_if<sqlite::Error>(&verdict);
                isSound(verdict) || (failed && !failed->damage()))
                return;
            const std::lock_guard lock(mutex_);
            damage_ = damageOf(verdict);
        });
    }

    /// "ok", or the first thing that is wrong; or why the check did not run to its end.
    using Verdict = std::variant<std::string, sqlite::Error>;

    static Verdict checkTable(sqlite::Database& database, const std::string& table) {
        try {
            return sqlite::verdictOn(database, sqlite::Depth::Full, table);
        } catch (const sqlite::Error& error) {
            return error;
        }
    }

    static bool isSound(const Verdict& verdict) {
        const auto* found = std::get_if<std::string>(&verdict);
        return found && *found == "ok";
    }

    static std::string damageOf(const Verdict& verdict) {
        const auto* found = std::get_if<std::string>(&verdict);
        return damageOf(found ? *found : std::get<sqlite::Error>(verdict).what());
    }

    static std::string damageOf(std::string verdict) {
        // Below a line that names the database.
        if (verdict.starts_with("***"))
            verdict.erase(0, verdict.find('\n') + 1);
        std::ranges::replace(verdict, '\n', ' ');
        return "the file is damaged (" + verdict + ")";
    }

    [[noreturn]] void raise(const sqlite::Error& error) const {
        if (error.conflict())
            throw SqlConflict(error.what());
        if (error.missingValue())
            throw SqlMissingValue(error.what());
        // A full disk is often only "a disk I/O error" to SQLite, and the system's errno tells it.
        if (error.full())
            throw SqlNoRoom(fmt::format("Cannot change the player records in {}: {}", file_.string(), error.what()));
        // Another instance has held the file for longer than the call may wait, and this call has changed nothing.
        if (error.busy() && bounded_ && database_ && !database_->inTransaction())
            unavailable();
        fail(error.what(), error.damage());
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
    std::unique_ptr<sqlite::Database> database_;
    std::unordered_map<std::string, std::unique_ptr<sqlite::Statement>> statements_;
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
