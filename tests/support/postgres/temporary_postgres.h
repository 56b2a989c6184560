#pragma once

#include "tests/support/process/child_process.h"
#include "tests/support/runtime/test_runtime.h"

#include <memory>

namespace korvana::test {

/// A real PostgreSQL server from the system's package, in a temporary folder and on a socket there.
class TemporaryPostgres {
public:
    /// Throws std::runtime_error when the package is missing or the server does not start. `onLoopback` has it listen
    /// on 127.0.0.1 too, at a free port.
    explicit TemporaryPostgres(bool onLoopback = false);
    ~TemporaryPostgres() { stop(); }

    /// The path of one of the package's programs.
    static std::string program(const std::string& name);

    /// As "postgresql://...".
    std::string address() const;
    /// As "postgresql://...@localhost:PORT/...", which names the host, when it listens on the loopback.
    std::string addressByName() const;

    void start();
    /// As a crash would: only what is durable is there at the next start.
    void stop();

    /// Stops every process of the server where it stands, and goes on with them: to its clients it is then as a server
    /// behind a network that has gone quiet without resetting anything.
    void freeze();
    void thaw();

private:
    TempFolder folder_;
    /// Where it listens on the loopback, or 0.
    int port_ = 0;
    /// The server refuses to run as root.
    std::optional<ChildProcess::User> user_;
    std::unique_ptr<ChildProcess> server_;
    bool frozen_ = false;
};

} // namespace korvana::test
