#include "tools/drive/trace.h"

#include "platform/base/event_dispatcher.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/runtime.h"

#include <algorithm>

namespace korvana::drive {

Trace::Trace(std::function<void(const TracedEvent&)> onEvent) {
    EventDispatcher::setTracer([this, onEvent = std::move(onEvent)](std::string_view type, const auto& payload) {
        // The driver's own input would bury the game's events.
        if (type == runtime::RuntimeEventType::POINTER.name())
            return;
        const TracedEvent event{runtime::realTime(), std::string(type), payload()};
        events_.push_back(event);
        if (observer)
            observer(event);
        onEvent(event);
    });
}

Trace::~Trace() {
    EventDispatcher::setTracer({});
}

std::vector<std::string> Trace::payloads(const EventType& type) const {
    std::vector<std::string> found;
    for (const TracedEvent& event : events_)
        if (event.type == type.name())
            found.push_back(event.payload);
    return found;
}

std::vector<std::string> Trace::types(const std::vector<std::string_view>& prefixes) const {
    std::vector<std::string> found;
    for (const TracedEvent& event : events_)
        if (std::ranges::any_of(prefixes, [&](std::string_view prefix) { return event.type.starts_with(prefix); }))
            found.push_back(event.type);
    return found;
}

bool Trace::takeNew(std::string_view type) {
    // One event's string ends in blanks, which a script cannot write.
    const auto trimmed = [](std::string_view text) { return text.substr(0, text.find_last_not_of(' ') + 1); };
    for (std::size_t index = firstNew_; index < events_.size(); ++index) {
        if (trimmed(events_[index].type) == trimmed(type)) {
            firstNew_ = index + 1;
            return true;
        }
    }
    return false;
}

void Trace::clear() {
    // Gives the storage back as well. Kept, the buffer that the record last grew into stays wherever the allocator put
    // it, often on top of the game's heap, and then nothing the game frees below it can go back to the system.
    std::vector<TracedEvent>().swap(events_);
    firstNew_ = 0;
}

} // namespace korvana::drive
