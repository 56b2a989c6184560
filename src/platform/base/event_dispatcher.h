#pragma once

#include "platform/base/event.h"
#include "platform/base/owner.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace korvana {

/// Words for a payload in a trace. A type joins in with a `std::string describe(const T&)` in its own namespace.
std::string describe(double number);
inline std::string describe(std::string_view text) {
    return std::string(text);
}
template <class Item>
requires requires(const Item& item) {
    describe(item);
}
std::string describe(const std::vector<Item>& items) {
    std::string words;
    for (const Item& item : items)
        words += (words.empty() ? "" : ",") + describe(item);
    return words;
}

/// Sends events to listeners: at once, re-entrantly and in order of registration. A listener that is added during a
/// dispatch first hears the next one; one that is removed, or whose owner ends, is not called again.
class EventDispatcher {
public:
    /// Sees an event before its listeners do. The payload's words are only made when asked for.
    using Tracer = std::function<void(std::string_view type, const std::function<std::string()>& payload)>;
    enum class Tracing { Off, On };

    EventDispatcher();
    explicit EventDispatcher(Tracing tracing);
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

    /// Calls `handler` on every such event while `owner` lives. The handler takes the payload, or nothing.
    /// A member function of the owner is registered once however often it is added.
    template <class Payload, class Self, class Handler>
    void listen(const Event<Payload>& event, Self& owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            add(event, typeid(Payload), owner.lifetime(), identify(handler), adapt<Payload>(handler, &owner));
        } else {
            add(event, typeid(Payload), owner.lifetime(), {}, adapt<Payload>(std::move(handler)));
        }
    }

    /// Removes every listener that `owner` has for this event.
    void unlisten(const EventType& event, const Owner& owner);

    bool hasListener(const EventType& event) const;

    template <class Payload>
    void dispatch(const Event<Payload>& event, PayloadOf<Payload> payload) {
        deliver(event, typeid(Payload), &payload, &describeErased<Payload>);
    }
    void dispatch(const Event<>& event) { dispatch(event, NoPayload{}); }

    /// Sets the one tracer of all dispatchers that have tracing on; an empty function takes it away.
    static void setTracer(Tracer tracer);

private:
    using Call = std::function<void(const void*)>;
    using Identity = std::array<std::uintptr_t, 2>;
    struct Listener;
    struct Entry {
        std::uint64_t hash;
        std::unique_ptr<Listener> listener;
    };

    template <class Payload, class Handler, class... Self>
    static Call adapt(Handler handler, Self*... self) {
        return [handler = std::move(handler), self...]([[maybe_unused]] const void* payload) mutable {
            if constexpr (std::is_invocable_v<Handler&, Self*...>)
                std::invoke(handler, self...);
            else
                std::invoke(handler, self..., *static_cast<const Payload*>(payload));
        };
    }

    template <class Method>
    static Identity identify(Method method) {
        static_assert(sizeof method <= sizeof(Identity));
        Identity identity{};
        std::memcpy(identity.data(), &method, sizeof method);
        return identity;
    }

    template <class Payload>
    static std::string describeErased([[maybe_unused]] const void* payload) {
        if constexpr (requires(const Payload& value) { describe(value); })
            return describe(*static_cast<const Payload*>(payload));
        else
            return {};
    }

    void add(const EventType& event, const std::type_info& payloadType, Lifetime lifetime, Identity identity,
             Call call);
    void deliver(const EventType& event, const std::type_info& payloadType, const void* payload,
                 std::string (*describePayload)(const void*));

    std::vector<Entry> entries_;
    int dispatching_ = 0;
    Tracing tracing_;
};

} // namespace korvana
