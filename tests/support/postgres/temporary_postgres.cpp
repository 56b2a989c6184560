/*
 * Runs a PostgreSQL server of its own for a test. The constructor makes a database with `initdb`
 * in a temporary folder and then calls `start()`, which returns once the server accepts
 * connections. `stop()` and `start()` can alternate on the same data, and `freeze()` and `thaw()`
 * signal the server and its direct children, which are found through /proc. Clients reach it
 * through a socket in the folder and, if asked for, through a loopback port that is chosen once
 * and kept over restarts.
 */
#include "tests/support/postgres/temporary_postgres.h"

#include <arpa/inet.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>

namespace korvana::test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

/// The server and the processes that it has started. Processes of the machine come and go meanwhile, so one whose
/// file cannot be read is passed over.
std::vector<pid_t> processesOf(pid_t server) {
    std::vector<pid_t> processes{server};
    std::error_code error;
    for (fs::directory_iterator entry("/proc", error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        // Only folders named by a number are processes.
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // "PID (NAME) STATE PARENT ...", where the name may hold spaces but not the last ')'.
        std::FILE* file = std::fopen((entry->path() / "stat").c_str(), "r");
        if (!file)
            continue;
        // Filled with zeros and read one byte short, so the text always ends in a zero, as
        // `strrchr` and `sscanf` need.
        char stat[512] = {};
        const std::size_t size = std::fread(stat, 1, sizeof stat - 1, file);
        std::fclose(file);
        // For "57 (io worker) S 42 ..." the scan starts after the ')' and gives state S and parent
        // 42, so process 57 is taken when the server is 42.
        const char* nameEnd = std::strrchr(stat, ')');
        char state = 0;
        pid_t parent = 0;
        if (size > 0 && nameEnd && std::sscanf(nameEnd + 1, " %c %d", &state, &parent) == 2 && parent == server)
            processes.push_back(std::stoi(name));
    }
    return processes;
}

} // namespace

/// A port of the loopback that nothing listens on now.
int freePort() {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays 0, which has the kernel pick a free one at `bind`; `getsockname` then tells
    // which.
    sockaddr_in address{.sin_family = AF_INET};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    const bool found = probe >= 0 && bind(probe, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                       getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    if (probe >= 0)
        close(probe);
    if (!found)
        throw std::runtime_error("Cannot find a free port on the loopback");
    return ntohs(address.sin_port);
}

TemporaryPostgres::TemporaryPostgres(bool onLoopback) : port_(onLoopback ? freePort() : 0) {
    // `initdb` and the server refuse to run as root, so both run as "nobody". The folder has to
    // change hands first, or they could not write in it.
    if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        if (!nobody || chown(folder_.path().c_str(), nobody->pw_uid, nobody->pw_gid) != 0)
            throw std::runtime_error("Cannot hand a folder to the user \"nobody\"");
        user_ = {nobody->pw_uid, nobody->pw_gid};
    }
    ChildProcess initdb({program("initdb"), "--pgdata", folder_.path() / "data", "--username=korvana", "--auth=trust",
                         "--no-locale", "--encoding=UTF8", "--no-sync"},
                        user_);
    // Read before waiting: a child that fills the pipe blocks until somebody reads, and waiting
    // first could then last forever.
    const std::string output = initdb.readToEnd();
    if (initdb.wait() != 0)
        throw std::runtime_error("initdb failed:\n" + output);
    start();
}

std::string TemporaryPostgres::program(const std::string& name) {
    // With the error code, a missing folder gives an empty iteration and so ends in the exception
    // below.
    std::error_code missing;
    for (const auto& version : fs::directory_iterator("/usr/lib/postgresql", missing)) {
        // Looks for `initdb` whichever program is asked for; the program named is not checked
        // itself.
        if (fs::exists(version.path() / "bin" / "initdb"))
            return version.path() / "bin" / name;
    }
    throw std::runtime_error("The package \"postgresql\" is not installed");
}

std::string TemporaryPostgres::address() const {
    // A `host` that is a path means a socket folder to libpq. The port belongs here as well, since
    // it is part of the socket file's name; at 0 it is left out and libpq's default applies.
    return "postgresql://korvana@/postgres?host=" + folder_.path().string() +
           (port_ ? "&port=" + std::to_string(port_) : "");
}

// Makes sense only for a server made with `onLoopback`, as `port_` is 0 otherwise.
std::string TemporaryPostgres::addressByName() const {
    return "postgresql://korvana@localhost:" + std::to_string(port_) + "/postgres";
}

void TemporaryPostgres::start() {
    // Nobody reads its output while it runs, so it logs little.
    std::vector<std::string> command{program("postgres"),       "-D", folder_.path() / "data", "-k", folder_.path(),
                                     "--log_min_messages=panic"};
    // An empty list of listen addresses turns TCP off and leaves only the socket.
    if (port_)
        command.insert(command.end(), {"-p", std::to_string(port_), "--listen_addresses=127.0.0.1"});
    else
        command.emplace_back("--listen_addresses=");
    server_ = std::make_unique<ChildProcess>(command, user_);
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (PQping(address().c_str()) != PQPING_OK) {
        if (std::chrono::steady_clock::now() > deadline) {
            // Stopped before its output is read, because reading ends only when the server has
            // closed its end of the pipe.
            server_->stop(SIGQUIT);
            throw std::runtime_error("PostgreSQL did not start:\n" + server_->readToEnd());
        }
        std::this_thread::sleep_for(10ms);
    }
}

void TemporaryPostgres::stop() {
    // A server that was left frozen would never take the signal.
    if (frozen_)
        thaw();
    // SIGQUIT makes PostgreSQL quit without a checkpoint, so the next start recovers from its log.
    // A second call, as from the destructor, finds no child and sends nothing.
    server_->stop(SIGQUIT);
}

void TemporaryPostgres::freeze() {
    // The server first, so that it starts nobody after the others have been counted.
    for (const pid_t process : processesOf(server_->id()))
        kill(process, SIGSTOP);
    // Tells `stop()` that it has to thaw the server first.
    frozen_ = true;
}

void TemporaryPostgres::thaw() {
    // Stopped processes keep their parent, so the same search finds them again.
    for (const pid_t process : processesOf(server_->id()))
        kill(process, SIGCONT);
    frozen_ = false;
}

} // namespace korvana::test
