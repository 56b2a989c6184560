#pragma once

#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace korvana::bake {

/// Does lists of jobs on every core and shows how far it has got. A job that fails does not stop the others.
class Crew {
public:
    struct Job {
        std::string subject; ///< What a failure is reported under.
        std::function<void()> work;
    };

    Crew(std::ostream& progress, bool onTerminal) : progress_(progress), onTerminal_(onTerminal) {}

    /// Returns when all are done. Without a title it shows no progress.
    void run(const std::vector<Job>& jobs, const std::string& title = {});

    /// "SUBJECT: reason" for each job that has failed so far.
    const std::vector<std::string>& failures() const { return failures_; }

private:
    void show(const std::string& title, std::size_t done, std::size_t total);

    std::ostream& progress_;
    bool onTerminal_;
    std::mutex guard_;
    std::vector<std::string> failures_;
};

} // namespace korvana::bake
