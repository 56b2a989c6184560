#pragma once

#include "service/refusal.h"

#include <boost/asio/any_io_executor.hpp>

#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace korvana::service {

using SqlNull = std::monostate;
using SqlValue = std::variant<SqlNull, double, std::string>;
using SqlRow = std::vector<SqlValue>;

/// A statement that would have given a unique key a second row. It changed nothing, and nor did the transaction that it
/// was part of, unless that goes back to a savepoint and goes on.
class SqlConflict : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A statement that would have left a row without a value where its column needs one. It changed nothing, and nor did
/// the transaction that it was part of, unless that goes back to a savepoint and goes on.
class SqlMissingValue : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A statement that needed more room than the database's disk has left. It changed nothing.
class SqlNoRoom : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A database that cannot be reached: its server refuses or drops the connection, is not there, or is too busy to take
/// one. It is answered as a database that has not answered in time is, and tells the reason to whoever reads it.
class DatabaseUnreachable : public Refusal {
public:
    DatabaseUnreachable(std::string reason, int retryAfter)
        : Refusal(Refusal::unavailable(retryAfter)), reason_(std::move(reason)) {}
    const char* what() const noexcept override { return reason_.c_str(); }

private:
    std::string reason_;
};

/// A statement or transaction that the server undid so that others could go on: a deadlock among them, or changes
/// that it could not put in one order. It changed nothing and may be run again at once; a request that cannot have it
/// run again is answered as one whose database did not answer in time.
class SqlUndone : public Refusal {
public:
    explicit SqlUndone(std::string reason) : Refusal(Refusal::unavailable(1)), reason_(std::move(reason)) {}
    const char* what() const noexcept override { return reason_.c_str(); }

private:
    std::string reason_;
};

/// How long a request waits for the database, for a worker, for a connection and for its statements together, unless
/// told otherwise. It is counted from the request's Arrival.
inline constexpr std::chrono::seconds defaultDatabaseBound{3};

/// A connection that one thread has to itself for a while.
class SqlConnection {
public:
    /// Runs a statement, with the values for $1, $2 and so on, and gives its first row. The statement is prepared on
    /// its first use, so its text must be a constant. Throws SqlConflict, SqlMissingValue, SqlNoRoom, or else
    /// std::runtime_error.
    virtual std::optional<SqlRow> run(const std::string& sql, const SqlRow& values) = 0;

    /// Runs statements that take no values and give no rows, such as those that make tables.
    virtual void execute(const std::string& script) = 0;

protected:
    ~SqlConnection() = default;
};

/// Where the service keeps all that it knows. Any thread may call, and a change is durable when the call returns.
/// A call that cannot have a connection, or an answer to its statements, within the database's bound from the Arrival
/// of its request throws Refusal::unavailable, and one whose server cannot be reached DatabaseUnreachable; what it
/// changed is then either undone or done whole. Calls have their connections in the order in which they asked.
class Database {
public:
    using Work = std::function<void(SqlConnection&)>;
    /// Takes a statement's first row, or else what SqlConnection::run() would have thrown.
    using StatementDone = std::function<void(std::exception_ptr failure, std::optional<SqlRow> row)>;

    virtual ~Database() = default;

    /// Makes or upgrades the tables, as one transaction that no other instance of the service overlaps, and that
    /// waits as long as it takes.
    virtual void setUp(const Work& work) = 0;

    /// Each statement of `work` stands alone.
    virtual void use(const Work& work) = 0;

    /// The statements of `work` take effect together, or not at all when it throws.
    virtual void transact(const Work& work) = 0;

    /// Runs one statement that stands alone, as use() would, but with no thread waiting for the server: when a
    /// connection is free at once and no call waits for one, the statement is sent, and `done` is called on `executor`
    /// once it is answered or the database's bound is over. `executor` runs one handler at a time, as a strand does,
    /// and `sql` is a constant that outlives the call. Gives false, having done nothing, when the statement would have
    /// to wait for a connection, or the database cannot wait for its answers so; use() then has it, in its turn.
    virtual bool runWithoutWaiting(const std::string& /*sql*/, const SqlRow& /*values*/,
                                   const boost::asio::any_io_executor& /*executor*/, StatementDone /*done*/) {
        return false;
    }

    /// How many calls, and statements run without waiting, hold a connection or wait for one.
    virtual std::size_t waiting() const = 0;

    /// Whether a statement's WITH may change tables, as in PostgreSQL, and not only read them, as in SQLite.
    virtual bool changesInWith() const = 0;
};

/// Makes the file if it is missing. A call waits at most `bound` for another instance's hold on the file. Throws
/// std::runtime_error.
std::unique_ptr<Database> openSqlite(const std::filesystem::path& file,
                                     std::chrono::milliseconds bound = defaultDatabaseBound);

} // namespace korvana::service
