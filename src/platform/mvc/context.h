#pragma once

#include "platform/mvc/command.h"
#include "platform/mvc/injector.h"

namespace korvana::mvc {

/// One module's wiring: its injector, its event channel and its commands. This much draws nothing, so tools and tests
/// run the game's rules in it; a module with a screen uses ViewContext.
class Context : public Owner {
public:
    /// The root of a tree of contexts.
    Context() : injector_(make<Injector>()) {}
    explicit Context(Injector& parent) : injector_(make<Injector>(&parent)) {}
    virtual ~Context() { Context::dispose(); }

    Injector& injector() { return *injector_; }
    CommandMap& commands() { return commands_; }
    EventDispatcher& events() { return injector_->events(); }
    EventDispatcher& bus() { return injector_->bus(); }

    /// Ends the context now: no command runs and nothing that it owns calls back. Its memory stays.
    virtual void dispose() {
        endLifetime();
        commands_.dispose();
        injector_->endSingletons();
    }

private:
    std::shared_ptr<Injector> injector_;
    CommandMap commands_{*injector_};
};

} // namespace korvana::mvc
