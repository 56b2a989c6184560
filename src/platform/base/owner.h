#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace korvana {

/// Tells whether an Owner still lives. Cheap to copy, and safe to ask from a worker thread.
class Lifetime {
public:
    /// A lifetime that is over.
    Lifetime() = default;

    bool alive() const { return alive_ && alive_->load(std::memory_order_relaxed); }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Owner;
    explicit Lifetime(std::shared_ptr<const std::atomic<bool>> alive) : alive_(std::move(alive)) {}

    std::shared_ptr<const std::atomic<bool>> alive_;
};

/// What pending work is tied to: listeners, tweens, delayed calls, loads and requests all name an owner, and none of
/// them calls back once it has ended. Views, mediators, commands, models and contexts are owners.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { endLifetime(); }

    Lifetime lifetime() const {
        if (!alive_ && !ended_)
            alive_ = std::make_shared<std::atomic<bool>>(true);
        return Lifetime(alive_);
    }

    bool hasEnded() const { return ended_; }

    /// Cancels all that is tied to this owner, and all that is tied to it later.
    void endLifetime() {
        ended_ = true;
        if (const auto alive = std::exchange(alive_, nullptr))
            alive->store(false, std::memory_order_relaxed);
    }

    /// Wraps a callback so that it does nothing once this owner has ended.
    template <class Callback>
    auto guard(Callback callback) const {
        return [lifetime = lifetime(), callback = std::move(callback)](auto&&... args) mutable {
            if (lifetime.alive())
                callback(std::forward<decltype(args)>(args)...);
        };
    }

private:
    friend class Activity;

    mutable std::shared_ptr<std::atomic<bool>> alive_;
    bool ended_ = false;
};

/// An owner kept as a member, for work that is stopped and started again, such as a blinking or a load.
class Activity : public Owner {
public:
    /// Cancels what was tied to this activity so far, and takes new work.
    void cancel() {
        endLifetime();
        ended_ = false;
    }
};

/// A pointer to an owner that turns null when the owner ends.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T& object) : object_(&object), lifetime_(object.lifetime()) {}

    T* get() const { return lifetime_.alive() ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return lifetime_.alive(); }
    void reset() { *this = {}; }

private:
    T* object_ = nullptr;
    Lifetime lifetime_;
};

} // namespace korvana
