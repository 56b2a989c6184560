#include "tests/support/postgres/temporary_postgres.h"

#include <libpq-fe.h>
#include <pwd.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace korvana::test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

/// The server and the processes that it has started: one for each connection, and its helpers.
std::vector<pid_t> processesOf(pid_t server) {
    std::vector<pid_t> processes{server};
    for (const auto& entry : fs::directory_iterator("/proc")) {
        pid_t process = 0;
        try {
            process = std::stoi(entry.path().filename());
        } catch (const std::logic_error&) {
            continue;
        }
        // "PID (NAME) STATE PARENT ...", where the name may hold spaces but not the last ')'.
        std::ifstream file(entry.path() / "stat");
        const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const std::size_t end = stat.rfind(')');
        if (end == std::string::npos)
            continue;
        char state = 0;
        pid_t parent = 0;
        std::istringstream(stat.substr(end + 1)) >> state >> parent;
        if (parent == server)
            processes.push_back(process);
    }
    return processes;
}

} // namespace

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
    // A server that was left frozen would never take the signal.
    thaw();
    server_->stop(SIGQUIT);
}

void TemporaryPostgres::freeze() {
    // The server first, so that it starts nobody after the others have been counted.
    for (const pid_t process : processesOf(server_->id()))
        kill(process, SIGSTOP);
}

void TemporaryPostgres::thaw() {
    for (const pid_t process : processesOf(server_->id()))
        kill(process, SIGCONT);
}

} // namespace korvana::test
