/*
 * Counts the open turns and keeps two queues, tasks and garbage, which the destructor of the
 * outermost turn empties. Each task goes through run, so one that throws is reported and the next
 * still gets its chance. Counter and queues are plain statics without a lock, so one thread has to
 * own them.
 */
#include "platform/base/turn.h"

#include "platform/base/diagnostics.h"

#include <deque>
#include <exception>

namespace korvana {
namespace {

struct Garbage {
    void* object;
    void (*destroy)(void*);
};

struct PutOff {
    std::deque<std::function<void()>> tasks;
    std::deque<Garbage> garbage;
};

int depth = 0;

/// Never destroyed, because static objects let go of their handles while the process exits.
PutOff& putOff() {
    static auto* const instance = new PutOff;
    return *instance;
}

template <class T>
T takeFront(std::deque<T>& queue) {
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

} // namespace

Turn::Turn() {
    ++depth;
}

Turn::~Turn() {
    // Depth stays 1 while the queues drain, so a turn opened by a task or a destructor counts as
    // nested and only appends; this loop then picks up what it added.
    if (depth == 1) {
        auto& [tasks, garbage] = putOff();
        while (!tasks.empty() || !garbage.empty()) {
            if (!tasks.empty()) {
                run(takeFront(tasks));
            } else {
                const auto [object, destroy] = takeFront(garbage);
                destroy(object);
            }
        }
    }
    --depth;
}

void Turn::atEnd(std::function<void()> task) {
    // Outside a turn this one is the outermost, so its end runs the task before the call returns.
    const Turn turn;
    putOff().tasks.push_back(std::move(task));
}

void Turn::freeAtEnd(void* object, void (*destroy)(void*)) {
    const Turn turn;
    putOff().garbage.push_back({object, destroy});
}

void Turn::reportCurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        reportUncaughtError(error.what());
    } catch (...) {
        reportUncaughtError("unknown error");
    }
}

} // namespace korvana
