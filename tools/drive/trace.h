#pragma once

#include "platform/base/event.h"

#include <functional>
#include <string>
#include <vector>

namespace korvana::drive {

struct TracedEvent {
    /// Since the game started.
    double seconds;
    std::string type;
    std::string payload;
};

/// Every event of every context and of the module bus, in the order sent. There is one at a time.
class Trace {
public:
    /// `onEvent` sees each event before its listeners do.
    explicit Trace(std::function<void(const TracedEvent&)> onEvent);
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;
    ~Trace();

    /// Sees each event before anyone else does.
    std::function<void(const TracedEvent&)> observer;

    const std::vector<TracedEvent>& events() const { return events_; }
    std::size_t count(const EventType& type) const { return payloads(type).size(); }
    std::vector<std::string> payloads(const EventType& type) const;
    /// The types that begin with one of the prefixes, in the order sent.
    std::vector<std::string> types(const std::vector<std::string_view>& prefixes = {""}) const;

    /// Looks for an event among those that are new, and if it is there, all up to it are old from then on.
    bool takeNew(std::string_view type);
    void markAllOld() { firstNew_ = events_.size(); }
    /// Forgets every event and frees what the record held.
    void clear();

private:
    std::vector<TracedEvent> events_;
    std::size_t firstNew_ = 0;
};

} // namespace korvana::drive
