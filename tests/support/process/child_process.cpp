/*
 * Starts a program with its output and errors joined in one pipe, which the parent reads by lines.
 * `id_` is the child's process until `wait()` has collected it and 0 from then on, which lets
 * `stop()`, `wait()` and the destructor follow one another in any order.
 */
#include "tests/support/process/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace korvana::test {

ChildProcess::ChildProcess(std::vector<std::string> command, std::optional<User> user,
                           const std::filesystem::path& input) {
    std::vector<char*> words;
    for (std::string& word : command)
        words.push_back(word.data());
    // `execv` finds the end of the arguments by this null.
    words.push_back(nullptr);

    int ends[2];
    // Both ends close at `execv`, while the copies that `dup2` makes stay open.
    if (pipe2(ends, O_CLOEXEC) != 0 || (id_ = fork()) < 0)
        throw std::runtime_error("Cannot start " + command.front());
    if (id_ == 0) {
        if (!input.empty()) {
            const int file = open(input.c_str(), O_RDONLY | O_CLOEXEC);
            if (file < 0 || dup2(file, STDIN_FILENO) < 0)
                _exit(127);
        }
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        // The group goes first, since a process that has given up root may no longer change it.
        if (!user || (setgid(user->group) == 0 && setuid(user->id) == 0 && chdir("/") == 0)) {
            // Set after the change of user, which would clear it.
            prctl(PR_SET_PDEATHSIG, SIGQUIT);
            execv(words.front(), words.data());
        }
        // Leaves without running the parent's exit handlers or flushing its copied buffers.
        _exit(127);
    }
    // While the parent held this end, reading would never come to an end.
    close(ends[1]);
    output_ = fdopen(ends[0], "r");
}

ChildProcess::~ChildProcess() {
    stop(SIGKILL);
    std::fclose(output_);
}

std::optional<std::string> ChildProcess::readLine() {
    std::string line;
    for (int character; (character = std::fgetc(output_)) != '\n'; line += static_cast<char>(character)) {
        if (character == EOF)
            return line.empty() ? std::nullopt : std::optional(line);
    }
    return line;
}

std::string ChildProcess::readToEnd() {
    std::string text;
    while (const auto line = readLine())
        text += *line + '\n';
    return text;
}

int ChildProcess::wait() {
    // Clearing `id_` keeps a later `stop()` from signalling a number that the system may have
    // given to another process.
    if (int status = 0; id_ != 0 && waitpid(std::exchange(id_, 0), &status, 0) > 0 && WIFEXITED(status))
        status_ = WEXITSTATUS(status);
    return status_;
}

int ChildProcess::stop(int signal) {
    if (id_ != 0)
        kill(id_, signal);
    return wait();
}

} // namespace korvana::test
