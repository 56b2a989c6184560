/*
 * Runs blocking work on small thread pools, one for each lane, and brings the results back to the
 * game's thread. submit() puts a Task in tasks_, which keeps the order of the calls, and a pointer
 * to it in its pool's queue; serve() runs it on a worker and marks it finished. answerReady() or
 * answerOldest() then takes it off the list and calls back. The mutex guards the queues, the
 * progress and the finished marks, and is never held while work or a callback runs.
 */
#include "platform/runtime/work.h"

#include "platform/base/turn.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/files.h"
#include "platform/runtime/internal/state.h"

#include <SDL.h>

#include <algorithm>

namespace korvana::runtime {

struct Workers::Task final : Job {
    Task(Workers& workers, Lifetime lifetime, Work work)
        : workers(workers), lifetime(std::move(lifetime)), work(std::move(work)) {}

    // A write does not count as cancelled when its owner ends, only when the workers close.
    bool cancelled() const override { return workers.closing_ || (!work.isWrite && !lifetime.alive()); }

    void reportProgress(double done, double total) override {
        const std::lock_guard lock(workers.mutex_);
        progress = {done, total};
    }

    Workers& workers;
    const Lifetime lifetime;
    Work work;
    // The earliest moment at which answerOldest() may answer.
    double due = 0;
    std::exception_ptr error;
    // Under the mutex:
    std::optional<std::pair<double, double>> progress;
    bool finished = false;
};

Workers::Workers()
    : pools_{Pool{.limit = std::clamp(std::thread::hardware_concurrency(), 1U, 4U)}, // Compute
             Pool{.limit = 1},                                                       // Files
             Pool{.limit = 8},                                                       // Network
             Pool{.limit = 1}} {}                                                    // Saves

Workers::~Workers() {
    close();
}

void Workers::submit(Lifetime lifetime, Work work) {
    if (closing_)
        return;
    Pool& pool = poolOf(work.lane);
    Task& task = tasks_.emplace_back(*this, std::move(lifetime), std::move(work));
    // Never earlier than the task before it in the same pool. With a delay of 2 at time 10 a task
    // is due at 12; if the delay is then set to 0, one submitted at 11 is due at 12 too, and
    // cannot overtake it.
    task.due = pool.lastDue = std::max(pool.lastDue, realTime() + pool.delay);
    const std::lock_guard lock(mutex_);
    pool.queue.push_back(&task);
    // Threads are made on demand: with one idle and one task queued none is added, with two queued
    // a second is, up to the limit.
    if (pool.queue.size() > pool.idle && pool.threads.size() < pool.limit)
        pool.threads.emplace_back([this, &pool] {
            serve(pool);
            // SDL keeps its error text per thread, and frees it by itself only on threads of its own.
            SDL_TLSCleanup();
        });
    pool.wake.notify_one();
}

void Workers::serve(Pool& pool) {
    std::unique_lock lock(mutex_);
    while (true) {
        ++pool.idle;
        pool.wake.wait(lock, [&] { return closing_ || !pool.queue.empty(); });
        --pool.idle;
        // Leaves only with an empty queue, so when closing the worker still goes through what is
        // queued: writes are run, and other work is skipped by the check below.
        if (pool.queue.empty())
            return;
        Task& task = *pool.queue.front();
        pool.queue.pop_front();
        lock.unlock();
        try {
            if (task.work.isWrite || !task.cancelled())
                task.work.run(task);
        } catch (...) {
            task.error = std::current_exception();
        }
        lock.lock();
        // Set under the mutex, after the error was stored, so whoever sees it sees the error too.
        // The worker must not touch the task after this, since the game's thread may destroy it.
        task.finished = true;
        finished_.notify_one();
    }
}

void Workers::answerProgress(Task& task) {
    std::unique_lock lock(mutex_);
    const auto progress = std::exchange(task.progress, std::nullopt);
    // Unlocked before the callback, which may submit work and so need the mutex.
    lock.unlock();
    if (progress && task.work.progress && task.lifetime.alive())
        Turn::run([&] { task.work.progress(progress->first, progress->second); });
}

void Workers::answerEnd(Task& task) {
    // The last report goes out before the end. It may also end the owner, which is why the
    // lifetime is checked after it.
    answerProgress(task);
    if (!task.lifetime.alive())
        return;
    Turn::run([&] {
        // Thrown inside the turn, so that the error is dealt with there and not by whoever asked
        // for answers.
        if (task.error)
            std::rethrow_exception(task.error);
        if (task.work.done)
            task.work.done();
    });
}

void Workers::answerReady() {
    // Taken under one lock, so that work that ended in order is answered in order.
    std::list<Task> ended;
    {
        const std::lock_guard lock(mutex_);
        for (auto next = tasks_.begin(); next != tasks_.end();)
            if (const auto task = next++; task->finished)
                ended.splice(ended.end(), tasks_, task);
    }
    for (Task& task : tasks_)
        answerProgress(task);
    for (Task& task : ended)
        answerEnd(task);
}

bool Workers::answerOldest() {
    // Work that is not due is waited for too, so that it has its effect at the same moment in every run.
    const auto due = std::ranges::find_if(tasks_, [this](const Task& task) {
        std::unique_lock lock(mutex_);
        // Blocks until this task is finished, even when a later one is ready, which keeps answers
        // in the order of the calls among those that are due.
        finished_.wait(lock, [&] { return task.finished; });
        return task.due <= realTime();
    });
    if (due == tasks_.end())
        return false;
    std::list<Task> oldest;
    // Taken off the list before its callback runs, so that it no longer counts in isWriting() and
    // cannot be answered twice.
    oldest.splice(oldest.end(), tasks_, due);
    answerEnd(oldest.front());
    return true;
}

bool Workers::isWriting() const {
    return std::ranges::any_of(tasks_, [](const Task& task) { return task.work.isWrite; });
}

void Workers::close() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the mutex, so that a worker about to sleep cannot miss both the flag and the
        // wake-up.
        closing_ = true;
    }
    for (Pool& pool : pools_) {
        pool.wake.notify_all();
        for (std::thread& thread : std::exchange(pool.threads, {}))
            thread.join();
    }
    // Only after the joins, because the workers hold references to the tasks. A second call, as
    // from the destructor, finds no threads and no tasks.
    tasks_.clear();
}

void submit(const Owner& owner, Work work) {
    state().workers.submit(owner.lifetime(), std::move(work));
}

void attempt(const Owner& owner, Work work, Outcome outcome) {
    // Shared by both functions: the worker fills it, and the game's thread reads it once the task
    // is finished.
    const auto failure = std::make_shared<std::optional<Failure>>();
    // Catching here makes a failure an ordinary end, so `done` still runs and hands it on. Only
    // what is not a std::exception still ends as an uncaught error.
    work.run = [failure, run = std::move(work.run)](Job& job) {
        try {
            run(job);
        } catch (const std::exception& error) {
            *failure = Failure{.message = error.what(), .noRoom = isForWantOfRoom(error)};
        }
    };
    // With an empty outcome a failure is dropped silently, and `done` stays as the caller gave it.
    if (outcome)
        work.done = [failure, outcome = std::move(outcome)] { outcome(*failure); };
    submit(owner, std::move(work));
}

} // namespace korvana::runtime
