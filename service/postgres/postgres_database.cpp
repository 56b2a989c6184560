#include "service/postgres/postgres_database.h"

#include "service/arrival.h"
#include "service/refusal.h"
#include "service/turns.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/query.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <libpq-fe.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <future>
#include <stdexcept>
#include <unordered_map>

namespace korvana::service {
namespace {

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;
using Clock = std::chrono::steady_clock;

/// How long making a connection may take when nothing sooner bounds it, as at the start.
constexpr std::chrono::seconds connectWait{5};

constexpr Oid textType = 25;

/// How many times a statement or transaction that the server undid is run, within the request's bound, before the
/// request is told that the database is busy.
constexpr int timesUndone = 3;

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

/// A request that the server did not answer in time. Whatever it asked may still be done, once: every change that can
/// come again carries what makes it count once. The pool tells the client when it expects the server back.
class Unanswered : public Refusal {
public:
    Unanswered() : Refusal(Refusal::unavailable(1)) {}
};

/// What a request whose connection broke is told: the next connects anew at once.
constexpr int retryBroken = 1;

/// The error of a statement that failed.
[[noreturn]] void failWith(const PGresult* result) {
    const std::string message = "PostgreSQL: " + firstLine(PQresultErrorMessage(result));
    const char* field = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    const std::string_view code = field ? field : "";
    if (code == "23505") // unique_violation
        throw SqlConflict(message);
    if (code == "23502") // not_null_violation
        throw SqlMissingValue(message);
    if (code == "57014") // query_canceled, as by the statement_timeout
        throw Unanswered();
    if (code == "40001" || code == "40P01") // serialization_failure, deadlock_detected
        throw SqlUndone(message);
    if (code == "53100") // disk_full
        throw SqlNoRoom(message);
    // A connection that failed or was ended, a server that shuts down or starts, or one that has no room for more
    // connections: the database is away for a while.
    if (code.starts_with("08") || code.starts_with("57P") || code == "53300")
        throw DatabaseUnreachable(message, retryBroken);
    throw std::runtime_error(message);
}

/// The server's host names, looked up where no thread waits for them past a request's bound: libpq would look a name
/// up itself, blocking for as long as the system's resolver takes. libpq is given each address of each name as
/// "hostaddr", beside the name, and tries them in turn as it would have.
class HostNames {
public:
    /// Nothing to look up where the address names no host, only sockets or numbers, or gives "hostaddr" itself.
    explicit HostNames(const std::string& address) {
        std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> options(PQconninfoParse(address.c_str(), nullptr),
                                                                             &PQconninfoFree);
        std::string hosts, ports;
        for (const PQconninfoOption* option = options.get(); option && option->keyword; ++option) {
            const std::string value = option->val ? option->val : "";
            if (option->keyword == std::string_view("hostaddr") && !value.empty())
                return;
            if (option->keyword == std::string_view("host"))
                hosts = value;
            else if (option->keyword == std::string_view("port"))
                ports = value;
        }
        hosts_ = split(hosts);
        ports_ = split(ports);
        lookUp_ = std::ranges::any_of(hosts_, &HostNames::isName);
    }

    /// What libpq is given beside the address: nothing, or the names, their addresses and their ports, one for each
    /// address. Throws Unanswered when a name is not found by `deadline`, and DatabaseUnreachable when it has no
    /// address.
    std::vector<std::pair<const char*, std::string>> connectionOptions(Clock::time_point deadline) {
        if (!lookUp_)
            return {};
        std::vector<std::string> hosts, addresses, ports;
        for (std::size_t index = 0; index < hosts_.size(); ++index) {
            const std::string& host = hosts_[index];
            const std::string port = ports_.size() == hosts_.size() ? ports_[index] : "";
            if (!isName(host)) {
                hosts.push_back(host);
                addresses.emplace_back();
                ports.push_back(port);
                continue;
            }
            for (const auto& found : lookUp(host, deadline)) {
                hosts.push_back(host);
                addresses.push_back(found.endpoint().address().to_string());
                ports.push_back(port);
            }
        }
        std::vector<std::pair<const char*, std::string>> options{{"host", join(hosts)}, {"hostaddr", join(addresses)}};
        if (ports_.size() == hosts_.size())
            options.emplace_back("port", join(ports));
        return options;
    }

private:
    using Found = boost::asio::ip::tcp::resolver::results_type;

    static bool isName(const std::string& host) {
        boost::system::error_code notNumeric;
        boost::asio::ip::make_address(host, notNumeric);
        return !host.empty() && host.front() != '/' && host.front() != '@' && notNumeric;
    }

    Found lookUp(const std::string& host, Clock::time_point deadline) {
        // The look-up may outlast the wait for it, so what it needs lives with its handler.
        auto resolver = std::make_shared<boost::asio::ip::tcp::resolver>(lookUps_);
        auto answer = std::make_shared<std::promise<Found>>();
        std::future<Found> found = answer->get_future();
        resolver->async_resolve(host, "", [resolver, answer](boost::system::error_code error, Found results) {
            if (error)
                answer->set_exception(std::make_exception_ptr(boost::system::system_error(error)));
            else
                answer->set_value(std::move(results));
        });
        if (found.wait_until(deadline) != std::future_status::ready)
            throw Unanswered();
        try {
            Found results = found.get();
            if (!results.empty())
                return results;
        } catch (const boost::system::system_error& error) {
            throw DatabaseUnreachable(
                fmt::format("PostgreSQL: cannot find the server {}: {}", host, error.code().message()), retryBroken);
        }
        throw DatabaseUnreachable(fmt::format("PostgreSQL: the server {} has no address", host), retryBroken);
    }

    static std::vector<std::string> split(const std::string& list) {
        std::vector<std::string> items;
        for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1)
            items.push_back(list.substr(start, (end = list.find(',', start)) - start));
        return items;
    }

    static std::string join(const std::vector<std::string>& items) { return fmt::format("{}", fmt::join(items, ",")); }

    std::vector<std::string> hosts_;
    std::vector<std::string> ports_;
    bool lookUp_ = false;
    /// One thread, where the resolver's own looks the names up.
    boost::asio::thread_pool lookUps_{1};
};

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

/// A connection with the statements that have been prepared on it. It waits for the server until a deadline, and one
/// that has waited in vain is lost: what the server makes of its last request is not known, so it is used no more.
class Connection final : public SqlConnection {
public:
    /// `options` override what the address says.
    Connection(const std::string& address, const std::vector<std::pair<const char*, std::string>>& options,
               Clock::time_point deadline, std::chrono::milliseconds bound)
        : handle_(connect(address, options), &PQfinish), deadline_(std::min(deadline, Clock::now() + connectWait)) {
        if (!handle_ || PQstatus(handle_.get()) == CONNECTION_BAD)
            fail();
        // As the library asks: wait to write first, and then for whatever each step wants.
        for (PostgresPollingStatusType status = PGRES_POLLING_WRITING; status != PGRES_POLLING_OK;
             status = PQconnectPoll(handle_.get())) {
            if (status == PGRES_POLLING_FAILED)
                fail();
            await(status == PGRES_POLLING_READING ? POLLIN : POLLOUT);
        }
        if (PQsetnonblocking(handle_.get(), 1) != 0)
            fail();
        deadline_ = deadline;
        // The server's own limit frees what a statement holds there when its client is gone.
        execute(fmt::format("SET synchronous_commit = on; SET extra_float_digits = 3; SET client_min_messages = "
                            "warning; SET statement_timeout = {}",
                            bound.count()));
    }

    /// Until when the statements that follow may wait for the server.
    void waitUntil(Clock::time_point deadline) { deadline_ = deadline; }

    std::optional<SqlRow> run(const std::string& sql, const SqlRow& values) override {
        const Parameters parameters(values);
        for (int undone = 0;;) {
            try {
                const bool statement = queue(sql, parameters);
                Result result = wait();
                if (statement)
                    return firstRow(result);
            } catch (const SqlUndone&) {
                // A statement that stands alone is run again; one in a transaction takes the transaction with it.
                if (++undone == timesUndone || PQtransactionStatus(handle_.get()) != PQTRANS_IDLE)
                    throw;
            }
        }
    }

    void execute(const std::string& script) override {
        begin([&] { return PQsendQuery(handle_.get(), script.c_str()); });
        wait();
    }

    /// Only a connection that is not lost: the server ends the transaction of one that is closed.
    void rollBack() {
        if (!lost_)
            execute("ROLLBACK");
    }

    /// Whether it can be handed on as it stands: not lost, and in no transaction.
    bool isIdle() const { return !lost_ && PQtransactionStatus(handle_.get()) == PQTRANS_IDLE; }

    /// What an exchange waits for.
    enum class Want { nothing, read, readOrWrite };

    /// A server says nothing to an idle connection but goodbye.
    bool isUsable() const { return isIdle() && !hasInput(); }

    /// Queues the next exchange of a statement: its preparation, on its first use on this connection, and then the
    /// statement itself. Gives whether it is the statement's.
    bool queue(const std::string& sql, const Parameters& parameters) {
        if (const auto known = names_.find(sql); known != names_.end()) {
            begin([&] {
                return PQsendQueryPrepared(handle_.get(), known->second.c_str(), parameters.count(),
                                           parameters.texts.data(), nullptr, nullptr, 0);
            });
            return true;
        }
        std::string name = fmt::format("s{}", names_.size());
        begin([&] { return PQsendPrepare(handle_.get(), name.c_str(), sql.c_str(), 0, nullptr); });
        preparing_.emplace(sql, std::move(name));
        return false;
    }

    /// Queues what `send` does, as the start of an exchange.
    template <typename Send>
    void begin(const Send& send) {
        if (!send())
            fail();
        flushing_ = true;
        last_.reset();
        failed_.reset();
    }

    /// Takes the exchange on as far as it goes without waiting, having first read what came when `readable`. Gives
    /// what the socket must be ready for before the next step, or nothing once the server has answered it all.
    Want advance(bool readable) {
        if (readable)
            consume();
        // The server may have to be read before it takes more.
        if (!flush())
            return Want::readOrWrite;
        while (!PQisBusy(handle_.get())) {
            Result result(PQgetResult(handle_.get()), &PQclear);
            if (!result)
                return Want::nothing;
            if (const auto status = PQresultStatus(result.get());
                status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && !failed_)
                failed_ = std::move(result);
            else
                last_ = std::move(result);
        }
        return Want::read;
    }

    /// The result of the last statement of an exchange that is over, or what it failed with.
    Result finish() {
        auto prepared = std::exchange(preparing_, std::nullopt);
        if (failed_)
            failWith(failed_.get());
        if (!last_)
            fail();
        if (prepared)
            names_.insert(std::move(*prepared));
        return std::move(last_);
    }

    /// Reads all that has come, and sends what is left to send. Gives whether the exchange can be taken on without a
    /// wait. A read takes what the library's buffer has room for, and a wait sees only what comes after it, so the
    /// socket is read until it has nothing more.
    bool canGoOn() {
        if (flushing_) {
            consume();
            return flush();
        }
        do
            consume();
        while (PQisBusy(handle_.get()) && hasInput());
        return !PQisBusy(handle_.get());
    }

    /// Marks a connection whose server has not answered in time, when the caller waited for it itself.
    void lose() { lost_ = true; }

    /// Who uses it: a thread, or a loop that runs its statements without one. Set while it is held.
    void useBy(const void* user) { user_ = user; }
    bool wasUsedBy(const void* user) const { return user_ == user; }

    int socket() const { return PQsocket(handle_.get()); }

private:
    static PGconn* connect(const std::string& address,
                           const std::vector<std::pair<const char*, std::string>>& options) {
        // What the address says overrides the default before it, and the options after it override the address.
        std::vector<const char*> keys{"fallback_application_name", "dbname"};
        std::vector<const char*> values{"korvana-service", address.c_str()};
        for (const auto& [key, value] : options) {
            keys.push_back(key);
            values.push_back(value.c_str());
        }
        keys.push_back(nullptr);
        values.push_back(nullptr);
        return PQconnectStartParams(keys.data(), values.data(), 1);
    }

    /// Waits for the answer to the exchange under way, and gives the result of its last statement.
    Result wait() {
        for (Want want = advance(false); want != Want::nothing;)
            want = advance(await(want == Want::read ? POLLIN : POLLIN | POLLOUT) & POLLIN);
        return finish();
    }

    void consume() {
        if (!PQconsumeInput(handle_.get()))
            fail();
    }

    /// Sends what is left to send of the exchange, as far as the socket takes it. Gives whether it is all sent.
    bool flush() {
        if (!flushing_)
            return true;
        const int unsent = PQflush(handle_.get());
        if (unsent < 0)
            fail();
        flushing_ = unsent > 0;
        return !flushing_;
    }

    bool hasInput() const {
        pollfd socket{.fd = PQsocket(handle_.get()), .events = POLLIN};
        return poll(&socket, 1, 0) > 0;
    }

    /// Waits until the socket is ready for one of `events`, and gives those it is ready for.
    short await(short events) {
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now());
            pollfd socket{.fd = PQsocket(handle_.get()), .events = events};
            const int ready = poll(&socket, 1, static_cast<int>(std::clamp<long long>(left.count(), 0, 1 << 30)));
            if (ready > 0)
                return socket.revents & (POLLERR | POLLHUP) ? events : socket.revents;
            if (ready == 0 && Clock::now() >= deadline_) {
                lost_ = true;
                throw Unanswered();
            }
            if (ready < 0 && errno != EINTR)
                fail();
        }
    }

    /// The library fails a call only for the connection's sake: it could not be made, or it broke.
    [[noreturn]] void fail() const {
        throw DatabaseUnreachable("PostgreSQL: " + firstLine(PQerrorMessage(handle_.get())), retryBroken);
    }

    std::unique_ptr<PGconn, decltype(&PQfinish)> handle_;
    /// The exchange under way: whether what it sends is still to be flushed, and the results that have come.
    bool flushing_ = false;
    Result last_{nullptr, &PQclear};
    Result failed_{nullptr, &PQclear};
    /// The statement whose preparation is under way, and the name that it is given.
    std::optional<std::pair<std::string, std::string>> preparing_;
    Clock::time_point deadline_;
    bool lost_ = false;
    std::unordered_map<std::string, std::string> names_;
    const void* user_ = nullptr;
};

class PostgresDatabase final : public Database {
public:
    PostgresDatabase(std::string address, int connections, std::chrono::milliseconds bound)
        : address_(std::move(address)),
          bound_(bound),
          places_(std::vector<std::unique_ptr<Connection>>(connections),
                  [](const std::unique_ptr<Connection>& connection) { return connection != nullptr; }) {}

    /// Waits as long as it takes once connected: another instance may be changing the tables.
    void setUp(const Work& work) override {
        try {
            Lease lease(*this, Clock::time_point::max());
            Connection& connection = lease.connection();
            // Only this transaction may take its time.
            inTransaction(connection, [&](SqlConnection&) {
                connection.execute(
                    fmt::format("SET LOCAL statement_timeout = 0; SELECT pg_advisory_xact_lock({})", setUpLock));
                work(connection);
            });
        } catch (const DatabaseUnreachable& unreachable) {
            throw std::runtime_error(unreachable.what());
        } catch (const Refusal&) {
            // Only the connection has a bound here, and the start has no client to ask again.
            throw std::runtime_error(
                fmt::format("PostgreSQL: the server did not answer within {} s", connectWait.count()));
        }
    }

    void use(const Work& work) override {
        answered([&] {
            Lease lease(*this, Arrival::ofThisThread() + bound_);
            work(lease.connection());
        });
    }

    void transact(const Work& work) override {
        answered([&] {
            Lease lease(*this, Arrival::ofThisThread() + bound_);
            for (int undone = 0;;) {
                try {
                    return inTransaction(lease.connection(), work);
                } catch (const SqlUndone&) {
                    if (++undone == timesUndone)
                        throw;
                }
            }
        });
    }

    std::size_t waiting() const override { return places_.taken(); }

    bool changesInWith() const override { return true; }

    bool runWithoutWaiting(const std::string& sql, const SqlRow& values, const boost::asio::any_io_executor& executor,
                           StatementDone done) override;

private:
    class Exchange;

    /// When the pool tries again a server that refused to connect: at once while it takes connections, and after a
    /// refusal in a second, then twice as long after each refused try that follows, up to `longest`. A connection that
    /// is asked for before then is refused at once, with the time until the next try.
    class Reconnects {
    public:
        static constexpr std::chrono::seconds longest{16};

        void requireDue() const {
            const std::lock_guard lock(mutex_);
            if (Clock::now() < due_)
                throw DatabaseUnreachable(reason_, secondsUntilDue());
        }

        /// Gives what the refusal of a try is answered with.
        DatabaseUnreachable refused(const DatabaseUnreachable& refusal) {
            const std::lock_guard lock(mutex_);
            // Tries that were due together count as one.
            if (Clock::now() >= due_) {
                wait_ = std::clamp<Clock::duration>(wait_ * 2, std::chrono::seconds(1), longest);
                due_ = Clock::now() + wait_;
                reason_ = refusal.what();
            }
            return {reason_, secondsUntilDue()};
        }

        void connected() {
            const std::lock_guard lock(mutex_);
            wait_ = {};
            due_ = {};
        }

        Clock::duration untilDue() const {
            const std::lock_guard lock(mutex_);
            return due_ - Clock::now();
        }

    private:
        /// Under the lock.
        int secondsUntilDue() const { return Refusal::unavailableFor(due_ - Clock::now()).retryAfter; }

        mutable std::mutex mutex_;
        Clock::time_point due_;
        Clock::duration wait_{};
        std::string reason_;
    };

    /// When a request that comes now may expect the server to answer it: once the pool tries it again, when it has
    /// refused to connect, and once the calls ahead have had their connections, as long as they have held them of
    /// late.
    Clock::duration expectedBack() const { return std::max(reconnects_.untilDue(), places_.expectedWait()); }

    /// Runs `call`, telling a request that the server did not answer in time when to ask again.
    template <typename Call>
    void answered(const Call& call) {
        try {
            call();
        } catch (const Unanswered&) {
            throw Refusal::unavailableFor(expectedBack());
        }
    }

    /// Hands a connection taken at `since` on to the next in turn, or its place when it is not fit to be handed on: a
    /// rollback may have failed as well, so the transaction is checked too.
    void giveBack(std::unique_ptr<Connection> connection, Clock::time_point since) {
        if (connection && !connection->isIdle())
            connection.reset();
        places_.giveBack(std::move(connection), since);
    }

    static void inTransaction(Connection& connection, const Work& work) {
        connection.execute("BEGIN");
        try {
            work(connection);
            connection.execute("COMMIT");
        } catch (...) {
            connection.rollBack();
            throw;
        }
    }

    /// Picks a free connection that `user` had last. A server's process for a connection stays near the cores of the
    /// thread that it answers, with what it works on in their caches; handed from thread to thread, it follows each
    /// one across the machine, and on a busy machine each statement then costs it about twice the time.
    static auto usedBy(const void* user) {
        return
            [user](const std::unique_ptr<Connection>& connection) { return connection && connection->wasUsedBy(user); };
    }

    /// One place of the pool, held for as long as this lives, and the deadline of what is done with it.
    class Lease {
    public:
        Lease(PostgresDatabase& pool, Clock::time_point deadline) : pool_(pool), deadline_(deadline) {
            auto place = pool.places_.take(deadline, usedBy(thisThread()));
            if (!place)
                throw Unanswered();
            connection_ = std::move(*place);
            since_ = Clock::now();
        }

        ~Lease() { pool_.giveBack(std::move(connection_), since_); }

        Connection& connection() {
            if (!connection_ || !connection_->isUsable()) {
                connection_.reset();
                pool_.reconnects_.requireDue();
                try {
                    const auto deadline = std::min(deadline_, Clock::now() + connectWait);
                    connection_ = std::make_unique<Connection>(
                        pool_.address_, pool_.hostNames_.connectionOptions(deadline), deadline, pool_.bound_);
                } catch (const DatabaseUnreachable& refusal) {
                    throw pool_.reconnects_.refused(refusal);
                }
                pool_.reconnects_.connected();
            }
            connection_->waitUntil(deadline_);
            connection_->useBy(thisThread());
            return *connection_;
        }

    private:
        PostgresDatabase& pool_;
        Clock::time_point deadline_;
        Clock::time_point since_;
        std::unique_ptr<Connection> connection_;

        static const void* thisThread() {
            static thread_local const char thread = 0;
            return &thread;
        }
    };

    std::string address_;
    std::chrono::milliseconds bound_;
    /// A place that has not been connected yet, or whose connection was lost, is null.
    Turns<std::unique_ptr<Connection>> places_;
    Reconnects reconnects_;
    HostNames hostNames_{address_};
};

/// A statement that runs with no thread waiting for it: each step on the executor, once the connection's socket is
/// ready for it, until the server has answered or the pool's bound is over.
class PostgresDatabase::Exchange : public std::enable_shared_from_this<Exchange> {
public:
    /// Watches `socket`, a copy of the connection's own.
    Exchange(PostgresDatabase& pool, std::unique_ptr<Connection> connection,
             boost::asio::posix::stream_descriptor socket, const std::string& sql, const SqlRow& values,
             const boost::asio::any_io_executor& executor, StatementDone done)
        : pool_(pool),
          connection_(std::move(connection)),
          sql_(sql),
          values_(values),
          parameters_(values_),
          socket_(std::move(socket)),
          deadline_(executor, Arrival::ofThisThread() + pool.bound_),
          done_(std::move(done)) {}

    /// Without an end, as when the service stops, the connection is not handed on in the middle of an exchange.
    ~Exchange() { giveBack(); }

    void start() {
        boost::asio::dispatch(socket_.get_executor(), [self = shared_from_this()] {
            self->deadline_.async_wait([self](boost::system::error_code error) {
                if (error || self->over_)
                    return;
                self->connection_->lose();
                self->end(std::make_exception_ptr(Unanswered()), std::nullopt);
            });
            try {
                self->statement_ = self->connection_->queue(self->sql_, self->parameters_);
            } catch (...) {
                return self->end(std::current_exception(), std::nullopt);
            }
            self->proceed(false);
        });
    }

private:
    using Want = Connection::Want;

    /// Takes the exchange as far as it goes, having first read what came when `readable`: to the end, or to a wait.
    /// What the caller is told is told outside the tries, so that what it throws is not taken for the exchange's.
    void proceed(bool readable) {
        Want want = Want::nothing;
        std::optional<SqlRow> row;
        try {
            while ((want = connection_->advance(readable)) == Want::nothing) {
                Result result = connection_->finish();
                if (statement_) {
                    row = firstRow(result);
                    break;
                }
                // That was its preparation.
                statement_ = connection_->queue(sql_, parameters_);
                readable = false;
            }
        } catch (...) {
            return end(std::current_exception(), std::nullopt);
        }
        if (want != Want::nothing)
            return await(want);
        end(nullptr, std::move(row));
    }

    /// A wait sees only what happens once it is queued, so what came before is looked for once it is. What is sent
    /// is small, so a wait to send more needs no read beside it: the server has nothing to say until it is all in.
    void await(Want want) {
        const auto turn = ++turns_;
        socket_.async_wait(want == Want::read ? socket_.wait_read : socket_.wait_write,
                           [self = shared_from_this(), turn](boost::system::error_code error) {
                               if (self->over_ || turn != self->turns_)
                                   return;
                               if (error)
                                   return self->end(
                                       std::make_exception_ptr(DatabaseUnreachable(
                                           "PostgreSQL: the connection failed: " + error.message(), retryBroken)),
                                       std::nullopt);
                               self->proceed(true);
                           });
        try {
            if (!connection_->canGoOn())
                return;
        } catch (...) {
            return end(std::current_exception(), std::nullopt);
        }
        ++turns_; // The wait is left to end as nothing.
        boost::system::error_code ignored;
        socket_.cancel(ignored);
        proceed(false);
    }

    void end(std::exception_ptr failure, std::optional<SqlRow> row) {
        over_ = true;
        deadline_.cancel();
        giveBack();
        try {
            if (failure)
                std::rethrow_exception(failure);
        } catch (const Unanswered&) {
            failure = std::make_exception_ptr(Refusal::unavailableFor(pool_.expectedBack()));
        } catch (...) {
            // Told as it is.
        }
        done_(std::move(failure), std::move(row));
    }

    void giveBack() {
        if (!connection_)
            return;
        boost::system::error_code ignored;
        socket_.close(ignored);
        pool_.giveBack(std::move(connection_), since_);
    }

    PostgresDatabase& pool_;
    std::unique_ptr<Connection> connection_;
    const std::string& sql_;
    const SqlRow values_;
    /// Points into `values_`.
    const Parameters parameters_;
    boost::asio::posix::stream_descriptor socket_;
    boost::asio::steady_timer deadline_;
    StatementDone done_;
    /// Whether the exchange under way is the statement's, and not its preparation.
    bool statement_ = false;
    bool over_ = false;
    /// When the connection was taken.
    Clock::time_point since_ = Clock::now();
    /// Counts the waits, so that one that has been given up ends as nothing.
    unsigned turns_ = 0;
};

/// A copy of the connection's socket, watched by the executor's loop, or nothing where none can be had.
std::optional<boost::asio::posix::stream_descriptor> watchOf(const Connection& connection,
                                                             const boost::asio::any_io_executor& executor) {
    const int copy = fcntl(connection.socket(), F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return std::nullopt;
    try {
        return boost::asio::posix::stream_descriptor(executor, copy);
    } catch (const boost::system::system_error&) {
        ::close(copy);
        return std::nullopt;
    }
}

bool PostgresDatabase::runWithoutWaiting(const std::string& sql, const SqlRow& values,
                                         const boost::asio::any_io_executor& executor, StatementDone done) {
    // The executor's loop runs the statements of all its connections on one thread.
    const void* const loop = &boost::asio::query(executor, boost::asio::execution::context);
    auto place = places_.takeIfFree(usedBy(loop));
    if (!place)
        return false;
    std::unique_ptr<Connection> connection = std::move(*place);
    if (!connection->isUsable()) {
        // Made again by the next that may wait for it.
        giveBack(std::move(connection), Clock::now());
        return false;
    }
    // The exchange watches a copy of the connection's socket, its own to close: the library closes the connection's
    // own when the server goes, and by the time that the exchange ended, its number could be another's, whose events
    // the loop would no longer be told of. Where no copy can be had, as when the process has no file left, the
    // statement is left to a thread that waits for it.
    auto socket = watchOf(*connection, executor);
    if (!socket) {
        giveBack(std::move(connection), Clock::now());
        return false;
    }
    connection->useBy(loop);
    std::make_shared<Exchange>(*this, std::move(connection), std::move(*socket), sql, values, executor, std::move(done))
        ->start();
    return true;
}

} // namespace

bool isPostgresAddress(std::string_view text) {
    return text.starts_with("postgresql://") || text.starts_with("postgres://");
}

std::unique_ptr<Database> openPostgres(const std::string& address, int connections, std::chrono::milliseconds bound) {
    // The library's own complaint would quote the address, password and all.
    PQconninfoOption* parsed = PQconninfoParse(address.c_str(), nullptr);
    if (!parsed)
        throw std::runtime_error("The PostgreSQL address is not well formed");
    PQconninfoFree(parsed);
    return std::make_unique<PostgresDatabase>(address, connections, bound);
}

} // namespace korvana::service
