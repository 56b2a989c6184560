#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace korvana {

/// One uninterrupted run of game code: a tap, a timer, an answer of a service. Turns nest, and whatever was put off
/// happens when the outermost one ends. That is what lets a button dispose its own screen inside its handler.
/// For the game's thread only.
class Turn {
public:
    Turn();
    ~Turn();
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

    /// Runs `work` as a turn. An exception ends it and is reported as an uncaught error; it does not reach the caller.
    template <class Work>
    static void run(Work&& work) {
        const Turn turn;
        try {
            work();
        } catch (...) {
            reportCurrentException();
        }
    }

    /// Runs `task` when the outermost turn ends, before anything is freed; at once outside a turn.
    static void atEnd(std::function<void()> task);

    /// Deletes `object` when the outermost turn ends; at once outside a turn.
    template <class T>
    static void freeAtEnd(T* object) {
        freeAtEnd(object, [](void* pointer) { delete static_cast<T*>(pointer); });
    }

private:
    static void freeAtEnd(void* object, void (*destroy)(void*));
    static void reportCurrentException();
};

/// Makes an object whose memory outlasts the turn in which its last handle goes. Views, contexts, mediators and
/// commands are made this way, so a reference to one is good for the whole of a turn.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    return std::shared_ptr<T>(new T(std::forward<Args>(args)...), [](T* object) { Turn::freeAtEnd(object); });
}

} // namespace korvana
