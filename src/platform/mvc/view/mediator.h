#pragma once

#include "platform/display/display_object.h"
#include "platform/mvc/actor.h"

namespace korvana::mvc {

/// What the mediator map knows of every mediator.
class MediatorBase : public Actor {
public:
    /// Called inside the call that put the view on the stage. Add listeners here; they go with the mediator.
    virtual void onRegister() {}
    /// Called at the end of the turn in which the view left the stage, or when the context ends.
    virtual void onRemove() {}

private:
    friend class MediatorMap;
    template <class>
    friend class Mediator;

    display::DisplayObject* view_ = nullptr;
};

/// Stands between one view and its context. Like a command, it takes what it needs from an `Injector&` in its
/// constructor; the view and the context are at hand from `onRegister` on.
template <class V>
class Mediator : public MediatorBase {
public:
    using View = V;

protected:
    View& view() const { return static_cast<View&>(*view_); }

    template <class Payload, class Handler>
    void listenToView(const Event<Payload>& event, Handler handler) {
        listenTo(view().events(), event, std::move(handler));
    }

    /// Answers a context event with a method of the view, which takes the payload or nothing.
    /// The method may be one of a subclass of the view, for a mediator that extends another.
    template <class Payload, class Signature, class Target>
    void callView(const Event<Payload>& event, Signature Target::*method) {
        listen(event, [&target = dynamic_cast<Target&>(view()), method]([[maybe_unused]] const Payload& payload) {
            if constexpr (std::is_invocable_v<decltype(method), Target&>)
                std::invoke(method, target);
            else
                std::invoke(method, target, payload);
        });
    }

    /// Answers an event of the view with the given context events, in order.
    template <class Payload, class... ContextEvents>
    void relay(const Event<Payload>& viewEvent, const ContextEvents&... contextEvents) {
        listenToView(viewEvent, [this, contextEvents...] { (dispatch(contextEvents), ...); });
    }

    /// Answers an event of the view with a context event that carries the same payload.
    template <class Payload>
    void forward(const Event<Payload>& viewEvent, const Event<Payload>& contextEvent) {
        listenToView(viewEvent, [this, contextEvent](const Payload& payload) { dispatch(contextEvent, payload); });
    }
};

} // namespace korvana::mvc
