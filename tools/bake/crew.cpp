/*
 * Spreads a list of jobs over at most one thread per core. The workers draw job numbers from a
 * shared atomic counter, while they touch the finished count, the failures and the progress stream
 * only under one lock. Failures gather over all runs of a Crew, and equal messages are kept once.
 */
#include "tools/bake/crew.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace korvana::bake {

void Crew::run(const std::vector<Job>& jobs, const std::string& title) {
    std::atomic<std::size_t> next = 0;
    std::size_t done = 0;
    const auto work = [&] {
        for (std::size_t index; (index = next++) < jobs.size();) {
            std::string failure;
            try {
                jobs[index].work();
            } catch (const std::exception& error) {
                failure = jobs[index].subject + ": " + error.what();
            }
            const std::lock_guard lock(guard_);
            if (!failure.empty() && std::ranges::count(failures_, failure) == 0)
                failures_.push_back(failure);
            if (!title.empty())
                show(title, ++done, jobs.size());
        }
    };
    // Declared last, so its destructor joins the threads before the counters and the lambda they
    // use go away.
    std::vector<std::jthread> workers;
    while (workers.size() < std::min<std::size_t>(jobs.size(), std::max(1u, std::thread::hardware_concurrency())))
        workers.emplace_back(work);
}

void Crew::show(const std::string& title, std::size_t done, std::size_t total) {
    constexpr std::size_t barLength = 30, jobsToALogLine = 200;
    // With 50 of 100 jobs done, 50 * 30 / 100 fills 15 of the bar's 30 places.
    if (onTerminal_)
        progress_ << fmt::format("\r{} [{:{}}] {}/{}{}", title, std::string(done * barLength / total, '#'), barLength,
                                 done, total, done == total ? "\n" : "");
    else if (done == total || done % jobsToALogLine == 0)
        progress_ << fmt::format("{} {}/{}\n", title, done, total);
    progress_.flush();
}

} // namespace korvana::bake
