#pragma once

#include "platform/runtime/work.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace korvana::runtime {

/// The worker threads, started as they are needed, and the work that has not been answered yet.
class Workers {
public:
    Workers();
    ~Workers();

    void submit(Lifetime lifetime, Work work);

    /// Gives the progress and the answers that are ready.
    void answerReady();
    /// Waits for the oldest work that is due and answers it. False when there is none.
    bool answerOldest();
    /// How long after it is asked for a lane's work is due. Within a lane it stays due in call order.
    void setDelay(Lane lane, double seconds) { poolOf(lane).delay = seconds; }
    bool isWriting() const;

    /// Cancels all work, waits for the threads and drops the answers.
    void close();

private:
    struct Task;
    struct Pool {
        std::size_t limit;
        std::size_t idle = 0;
        double delay = 0;
        double lastDue = 0;
        std::deque<Task*> queue;
        std::vector<std::thread> threads;
        std::condition_variable wake;
    };

    Pool& poolOf(Lane lane) { return pools_.at(static_cast<std::size_t>(lane)); }
    void serve(Pool& pool);
    void answerProgress(Task& task);
    void answerEnd(Task& task);

    std::mutex mutex_;
    std::condition_variable finished_;
    std::atomic<bool> closing_ = false;
    std::array<Pool, 4> pools_;
    /// In call order. Only the game's thread changes the list, and so only it destroys a callback.
    std::list<Task> tasks_;
};

} // namespace korvana::runtime
