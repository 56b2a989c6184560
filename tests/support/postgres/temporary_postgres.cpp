#include "tests/support/postgres/temporary_postgres.h"

#include <libpq-fe.h>
#include <pwd.h>
#include <unistd.h>

#include <thread>

namespace korvana::test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TemporaryPostgres::TemporaryPostgres() {
    if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        if (!nobody || chown(folder_.path().c_str(), nobody->pw_uid, nobody->pw_gid) != 0)
            throw std::runtime_error("Cannot hand a folder to the user \"nobody\"");
        user_ = {nobody->pw_uid, nobody->pw_gid};
    }
    ChildProcess initdb({program("initdb"), "--pgdata", folder_.path() / "data", "--username=korvana", "--auth=trust",
                         "--no-locale", "--encoding=UTF8", "--no-sync"},
                        user_);
    const std::string output = initdb.readToEnd();
    if (initdb.wait() != 0)
        throw std::runtime_error("initdb failed:\n" + output);
    start();
}

std::string TemporaryPostgres::program(const std::string& name) {
    std::error_code missing;
    for (const auto& version : fs::directory_iterator("/usr/lib/postgresql", missing)) {
        if (fs::exists(version.path() / "bin" / "initdb"))
            return version.path() / "bin" / name;
    }
    throw std::runtime_error("The package \"postgresql\" is not installed");
}

std::string TemporaryPostgres::address() const {
    return "postgresql://korvana@/postgres?host=" + folder_.path().string();
}

void TemporaryPostgres::start() {
    // Nobody reads its output while it runs, so it logs little.
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{program("postgres"), "-D", folder_.path() / "data", "-k", folder_.path(),
                                 "--listen_addresses=", "--log_min_messages=panic"},
        user_);
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (PQping(address().c_str()) != PQPING_OK) {
        if (std::chrono::steady_clock::now() > deadline) {
            server_->stop(SIGQUIT);
            throw std::runtime_error("PostgreSQL did not start:\n" + server_->readToEnd());
        }
        std::this_thread::sleep_for(10ms);
    }
}

void TemporaryPostgres::stop() {
    server_->stop(SIGQUIT);
}

} // namespace korvana::test
