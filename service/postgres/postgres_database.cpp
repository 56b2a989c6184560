#include "service/postgres/postgres_database.h"

#include <fmt/format.h>
#include <libpq-fe.h>
#include <poll.h>

#include <charconv>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace korvana::service {
namespace {

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

constexpr Oid textType = 25;

/// Any number will do, as long as every instance takes the same.
constexpr long setUpLock = 0x6b6f7276;

SqlRow readRow(const PGresult* result) {
    SqlRow row;
    for (int column = 0; column < PQnfields(result); ++column) {
        const std::string_view text(PQgetvalue(result, 0, column), PQgetlength(result, 0, column));
        if (PQgetisnull(result, 0, column)) {
            row.emplace_back();
        } else if (PQftype(result, column) == textType) {
            row.emplace_back(std::string(text));
        } else {
            double number = 0;
            std::from_chars(text.data(), text.data() + text.size(), number);
            row.emplace_back(number);
        }
    }
    return row;
}

std::optional<SqlRow> firstRow(const Result& result) {
    if (PQntuples(result.get()) == 0)
        return std::nullopt;
    return readRow(result.get());
}

/// Only the first line of a message: those after it may quote values.
std::string firstLine(const std::string& message) {
    return message.substr(0, message.find('\n'));
}

/// The error of a statement that failed.
[[noreturn]] void failWith(const PGresult* result) {
    const std::string message = "PostgreSQL: " + firstLine(PQresultErrorMessage(result));
    const char* code = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    if (code && std::string_view(code) == "23505") // unique_violation
        throw SqlConflict(message);
    throw std::runtime_error(message);
}

/// The values of a statement as the texts that the server reads.
struct Parameters {
    explicit Parameters(const SqlRow& values) : numbers(values.size()), texts(values.size()) {
        for (std::size_t index = 0; index < values.size(); ++index) {
            if (const auto* text = std::get_if<std::string>(&values[index]))
                texts[index] = text->c_str();
            else if (const auto* number = std::get_if<double>(&values[index]))
                texts[index] = (numbers[index] = fmt::to_string(*number)).c_str();
        }
    }

    int count() const { return static_cast<int>(texts.size()); }

    std::vector<std::string> numbers;
    std::vector<const char*> texts;
};

/// A connection with the statements that have been prepared on it.
class Connection final : public SqlConnection {
public:
    explicit Connection(const std::string& address) : handle_(connect(address), &PQfinish) {
        if (PQstatus(handle_.get()) != CONNECTION_OK)
            fail();
        execute("SET synchronous_commit = on; SET extra_float_digits = 3; SET client_min_messages = warning");
    }

    std::optional<SqlRow> run(const std::string& sql, const SqlRow& values) override {
        const Parameters parameters(values);
        return firstRow(check(PQexecPrepared(handle_.get(), prepared(sql).c_str(), parameters.count(),
                                             parameters.texts.data(), nullptr, nullptr, 0)));
    }

    void execute(const std::string& script) { check(PQexec(handle_.get(), script.c_str())); }

    void rollBack() { PQclear(PQexec(handle_.get(), "ROLLBACK")); }

    /// A server says nothing to an idle connection but goodbye.
    bool isUsable() const {
        pollfd socket{.fd = PQsocket(handle_.get()), .events = POLLIN};
        return PQtransactionStatus(handle_.get()) == PQTRANS_IDLE && poll(&socket, 1, 0) == 0;
    }

private:
    static PGconn* connect(const std::string& address) {
        // What the address says comes last, and so overrides these defaults.
        const char* const keys[] = {"connect_timeout", "fallback_application_name", "dbname", nullptr};
        const char* const values[] = {"5", "korvana-service", address.c_str(), nullptr};
        return PQconnectdbParams(keys, values, 1);
    }

    const std::string& prepared(const std::string& sql) {
        if (const auto known = names_.find(sql); known != names_.end())
            return known->second;
        const std::string name = fmt::format("s{}", names_.size());
        check(PQprepare(handle_.get(), name.c_str(), sql.c_str(), 0, nullptr));
        return names_[sql] = name;
    }

    Result check(PGresult* answer) const {
        Result result(answer, &PQclear);
        if (!answer)
            fail();
        if (const auto status = PQresultStatus(answer); status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            failWith(answer);
        return result;
    }

    [[noreturn]] void fail() const {
        throw std::runtime_error("PostgreSQL: " + firstLine(PQerrorMessage(handle_.get())));
    }

    std::unique_ptr<PGconn, decltype(&PQfinish)> handle_;
    std::unordered_map<std::string, std::string> names_;
};

class PostgresDatabase final : public Database {
public:
    PostgresDatabase(std::string address, int connections) : address_(std::move(address)), idle_(connections) {}

    void setUp(const std::string& script) override {
        // The statements of one query string are one transaction.
        Lease(*this).connection().execute(fmt::format("SELECT pg_advisory_xact_lock({}); {}", setUpLock, script));
    }

    void use(const Work& work) override { work(Lease(*this).connection()); }

    bool changesInWith() const override { return true; }

    void transact(const Work& work) override {
        Lease lease(*this);
        Connection& connection = lease.connection();
        connection.execute("BEGIN");
        try {
            work(connection);
            connection.execute("COMMIT");
        } catch (...) {
            connection.rollBack();
            throw;
        }
    }

private:
    /// One place of the pool, held for as long as this lives.
    class Lease {
    public:
        explicit Lease(PostgresDatabase& pool) : pool_(pool) {
            std::unique_lock lock(pool.mutex_);
            pool.returned_.wait(lock, [&] { return !pool.idle_.empty(); });
            connection_ = std::move(pool.idle_.back());
            pool.idle_.pop_back();
        }

        ~Lease() {
            {
                const std::lock_guard lock(pool_.mutex_);
                pool_.idle_.push_back(std::move(connection_));
            }
            pool_.returned_.notify_one();
        }

        Connection& connection() {
            if (!connection_ || !connection_->isUsable())
                connection_ = std::make_unique<Connection>(pool_.address_);
            return *connection_;
        }

    private:
        PostgresDatabase& pool_;
        std::unique_ptr<Connection> connection_;
    };

    std::string address_;
    std::mutex mutex_;
    std::condition_variable returned_;
    /// A place that has not been connected yet is null.
    std::vector<std::unique_ptr<Connection>> idle_;
};

} // namespace

bool isPostgresAddress(std::string_view text) {
    return text.starts_with("postgresql://") || text.starts_with("postgres://");
}

std::unique_ptr<Database> openPostgres(const std::string& address, int connections) {
    // The library's own complaint would quote the address, password and all.
    PQconninfoOption* parsed = PQconninfoParse(address.c_str(), nullptr);
    if (!parsed)
        throw std::runtime_error("The PostgreSQL address is not well formed");
    PQconninfoFree(parsed);
    return std::make_unique<PostgresDatabase>(address, connections);
}

} // namespace korvana::service
