/*
 * Keeps listeners in one list in order of registration and calls those whose event hash matches
 * and whose owner lives. Handlers may add, remove or dispatch during a dispatch, so removal only
 * marks an entry dead, and the dead are erased by a later `add` outside any dispatch.
 */
#include "platform/base/event_dispatcher.h"

#include "platform/base/turn.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace korvana {
namespace {

EventDispatcher::Tracer tracer;

// Counts running dispatches, and counts down again even when a handler throws; a count left too
// high would keep dead entries for good.
class Nesting {
public:
    explicit Nesting(int& depth) : depth_(++depth) {}
    ~Nesting() { --depth_; }

private:
    int& depth_;
};

} // namespace

std::string describe(double number) {
    std::array<char, 400> text{};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed).ptr};
}

struct EventDispatcher::Listener {
    const std::type_info& payloadType;
    Lifetime lifetime;
    Identity identity;
    Call call;
};

EventDispatcher::EventDispatcher() : EventDispatcher(Tracing::Off) {}
EventDispatcher::EventDispatcher(Tracing tracing) : tracing_(tracing) {}
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::setTracer(Tracer newTracer) {
    tracer = std::move(newTracer);
}

void EventDispatcher::add(const EventType& event, const std::type_info& payloadType, Lifetime lifetime,
                          Identity identity, Call call) {
    const auto isSame = [&](const Entry& entry) {
        return entry.hash == event.hash() && entry.listener->identity == identity &&
               entry.listener->lifetime == lifetime;
    };
    // An all-zero identity marks a handler that is no member function; such handlers are never
    // matched, so adding one twice calls it twice.
    if (identity != Identity{} && std::ranges::any_of(entries_, isSame))
        return;
    // Dispatch walks the list by index, so the dead are only taken out between dispatches.
    if (dispatching_ == 0)
        std::erase_if(entries_, [](const Entry& entry) { return !entry.listener->lifetime.alive(); });
    // Each listener has its own allocation because a handler that adds listeners may move the
    // entries while `deliver` holds a reference to the running one.
    entries_.push_back({event.hash(), std::make_unique<Listener>(
                                          Listener{payloadType, std::move(lifetime), identity, std::move(call)})});
}

void EventDispatcher::unlisten(const EventType& event, const Owner& owner) {
    const Lifetime lifetime = owner.lifetime();
    for (const Entry& entry : entries_) {
        if (entry.hash == event.hash() && entry.listener->lifetime == lifetime)
            entry.listener->lifetime = {};
    }
}

bool EventDispatcher::hasListener(const EventType& event) const {
    return std::ranges::any_of(
        entries_, [&](const Entry& entry) { return entry.hash == event.hash() && entry.listener->lifetime.alive(); });
}

void EventDispatcher::deliver(const EventType& event, const std::type_info& payloadType, const void* payload,
                              std::string (*describePayload)(const void*)) {
    const Turn turn;
    const Nesting nesting(dispatching_);
    if (tracing_ == Tracing::On && tracer)
        tracer(event.name(), [&] { return describePayload(payload); });

    // The count is taken once: with three entries, a fourth added by a handler waits, though a
    // nested dispatch already reaches it.
    for (std::size_t index = 0, count = entries_.size(); index < count; ++index) {
        if (entries_[index].hash != event.hash())
            continue;
        Listener& listener = *entries_[index].listener;
        if (!listener.lifetime.alive())
            continue;
        // The payload travels as a bare pointer that the adapted call casts back, so the types
        // must agree before the call.
        if (listener.payloadType != payloadType)
            throw std::logic_error("Two events named " + std::string(event.name()) + " carry different payloads");
        listener.call(payload);
    }
}

} // namespace korvana
