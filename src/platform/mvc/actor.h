#pragma once

#include "platform/base/event_dispatcher.h"
#include "platform/base/owner.h"

namespace korvana::mvc {

class Injector;

/// Something that takes part in a context's events: a model or a service, and the base of commands and mediators.
/// An actor that an injector builds joins that injector's context as soon as its constructor has returned.
class Actor : public Owner {
public:
    Actor() = default;
    /// Joins at once: for an actor that is built by hand, or that listens in its constructor.
    explicit Actor(Injector& injector) : injector_(&injector) {}
    virtual ~Actor() = default;

protected:
    Injector& injector() const;
    /// The event channel of this actor's context.
    EventDispatcher& events() const;
    /// The channel that all contexts share.
    EventDispatcher& bus() const;

    template <class Payload>
    void dispatch(const Event<Payload>& event, PayloadOf<Payload> payload) const {
        events().dispatch(event, payload);
    }
    void dispatch(const Event<>& event) const { events().dispatch(event); }

    template <class Payload>
    void dispatchToModules(const Event<Payload>& event, PayloadOf<Payload> payload) const {
        bus().dispatch(event, payload);
    }
    void dispatchToModules(const Event<>& event) const { bus().dispatch(event); }

    /// A handler is a lambda or one of this actor's member functions, and takes the payload or nothing.
    template <class Payload, class Handler>
    void listen(const Event<Payload>& event, Handler handler) {
        listenTo(events(), event, std::move(handler));
    }

    template <class Payload, class Handler>
    void listenToModules(const Event<Payload>& event, Handler handler) {
        listenTo(bus(), event, std::move(handler));
    }

    template <class Payload, class Handler>
    void listenTo(EventDispatcher& source, const Event<Payload>& event, Handler handler) {
        source.listen(event, selfFor(handler), std::move(handler));
    }

    void unlisten(const EventType& event) { events().unlisten(event, *this); }

private:
    friend class Injector;

    template <class Method, class Self>
    Self& selfFor(Method Self::*) {
        return static_cast<Self&>(*this);
    }
    template <class Lambda>
    Actor& selfFor(const Lambda&) {
        return *this;
    }

    Injector* injector_ = nullptr;
};

} // namespace korvana::mvc
