#pragma once

#include "platform/mvc/context.h"
#include "platform/mvc/view/mediator.h"

#include <typeindex>
#include <unordered_map>

namespace korvana::mvc {

/// A context's table from views to mediators. It serves the context's own view and everything below it.
class MediatorMap : public Owner {
public:
    MediatorMap(display::Container& contextView, Injector& injector) : contextView_(contextView), injector_(injector) {}

    /// Gives every view of exactly the class `View` an `M`, built with copies of `args` after the injector.
    /// The context's own view gets its mediator at once.
    template <class View, class M, class... Args>
    void map(Args... args) {
        static_assert(std::is_base_of_v<typename M::View, View>, "this mediator is for another view");
        addMapping(typeid(View), [args...](Injector& injector) { return injector.instantiate<M>(args...); });
    }

    /// Gives the context's own view an `M` at once, whichever subclass of `M::View` it is.
    template <class M>
    void mapContextView() {
        addMapping(typeid(dynamic_cast<typename M::View&>(contextView_)),
                   [](Injector& injector) { return injector.instantiate<M>(); });
    }

    /// Calls `inject(Injector&)` once on every view that is a `T`, when it first reaches the stage.
    /// This is how a module's root view gets the injector on which it builds its own context.
    template <class T>
    void mapInjection() {
        injections_.push_back(
            {[](display::DisplayObject& view) { return dynamic_cast<T*>(&view) != nullptr; },
             [](display::DisplayObject& view, Injector& injector) { dynamic_cast<T&>(view).inject(injector); }});
    }

private:
    friend class ViewContext;
    using Factory = std::function<std::shared_ptr<MediatorBase>(Injector&)>;
    struct Injection {
        bool (*matches)(display::DisplayObject&);
        void (*inject)(display::DisplayObject&, Injector&);
    };

    void addMapping(std::type_index viewType, Factory factory);
    void inject(display::DisplayObject& view);
    void createMediator(display::DisplayObject& view);
    void removeMediatorAtEndOfTurn(display::DisplayObject& view);
    void removeMediator(const display::DisplayObject* view);
    bool hasMediator(const display::DisplayObject* view) const;
    void removeAll();

    display::Container& contextView_;
    Injector& injector_;
    std::unordered_map<std::type_index, Factory> factories_;
    std::vector<Injection> injections_;
    std::vector<Lifetime> injected_;
    std::vector<std::shared_ptr<MediatorBase>> mediators_;
};

/// The context of a module with a screen. Its root view keeps it in a `std::unique_ptr` and calls `start()`; it ends
/// by itself at the end of the turn in which that view leaves the stage.
class ViewContext : public Context, private display::StageObserver {
public:
    /// The root of the tree of contexts.
    explicit ViewContext(display::Container& view);
    ViewContext(display::Container& view, Injector& parent);
    ~ViewContext() override;

    /// A step of its own, so that the root view already holds its context when its mediator starts to work.
    void start();
    void dispose() override;

    MediatorMap& mediators() { return mediators_; }

protected:
    /// Makes the mappings.
    virtual void startup() = 0;

private:
    void onEnteredStage(display::DisplayObject& view) override;
    void onLeftStage(display::DisplayObject& view) override;

    display::Container& view_;
    MediatorMap mediators_{view_, injector()};
};

} // namespace korvana::mvc
