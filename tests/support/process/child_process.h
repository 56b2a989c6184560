#pragma once

#include <sys/types.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace korvana::test {

/// Another program, which does not outlive this object or the thread that made it.
class ChildProcess {
public:
    struct User {
        uid_t id;
        gid_t group;
    };

    /// The first word is the program's path. Only root can name a user. `input` is a file that the child reads as its
    /// standard input; without one it reads this program's.
    explicit ChildProcess(std::vector<std::string> command, std::optional<User> user = {},
                          const std::filesystem::path& input = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// The next line of its output and its errors; none once it has closed them.
    std::optional<std::string> readLine();
    std::string readToEnd();

    /// Gives its exit status, or -1 when a signal ended it.
    int wait();
    int stop(int signal = SIGTERM);

    pid_t id() const { return id_; }

private:
    pid_t id_ = 0;
    int status_ = -1;
    std::FILE* output_ = nullptr;
};

} // namespace korvana::test
