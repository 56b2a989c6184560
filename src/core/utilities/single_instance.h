#pragma once

#include <stdexcept>
#include <string>

namespace korvana::core {

/// The base of a process-wide manager: `T::instance()` is the one object for as long as its owner keeps it, so a test
/// can run one game after another. `T::CLASS_NAME` names it in errors.
template <class T>
class SingleInstance {
public:
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    static T& instance() {
        if (!current_)
            throw std::logic_error(std::string(T::CLASS_NAME) + " has not been set up");
        return static_cast<T&>(*current_);
    }

protected:
    SingleInstance() {
        if (current_)
            throw std::logic_error("Error: Instantiation failed: Use " + std::string(T::CLASS_NAME) +
                                   " instance instead of new.");
        current_ = this;
    }
    ~SingleInstance() { current_ = nullptr; }

private:
    static inline SingleInstance* current_ = nullptr;
};

} // namespace korvana::core
