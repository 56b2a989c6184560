/*
 * Gives views their mediators as they enter the stage and takes them away when they leave.
 * ViewContext observes the root view and passes each arrival to MediatorMap, which injects first
 * and then creates a mediator by the view's exact type. Departures wait for the end of the turn,
 * so a view that is put back keeps its mediator. When the root itself stays away, the whole
 * context is disposed.
 */
#include "platform/mvc/view/view_context.h"

#include <algorithm>

namespace korvana::mvc {
namespace {

/// Whether a view that left the stage earlier in this turn has been put back, as the header is between screens.
bool isBack(const Weak<display::DisplayObject>& view) {
    return view && view->isOnStage();
}

} // namespace

void MediatorMap::addMapping(std::type_index viewType, Factory factory) {
    factories_[viewType] = std::move(factory);
    // The root gets its mediator as soon as it is mapped; other views get theirs on entering the
    // stage.
    if (viewType == typeid(contextView_))
        createMediator(contextView_);
}

void MediatorMap::inject(display::DisplayObject& view) {
    for (const Injection& injection : injections_) {
        // A view is injected once in its lifetime, by the first injection that matches, even if it
        // enters again.
        if (!injection.matches(view) || std::ranges::count(injected_, view.lifetime()) > 0)
            continue;
        std::erase_if(injected_, [](const Lifetime& lifetime) { return !lifetime.alive(); });
        injected_.push_back(view.lifetime());
        injection.inject(view, injector_);
    }
}

void MediatorMap::createMediator(display::DisplayObject& view) {
    const auto factory = factories_.find(typeid(view));
    if (hasEnded() || factory == factories_.end() || hasMediator(&view))
        return;
    const std::shared_ptr<MediatorBase> mediator = factory->second(injector_);
    mediator->view_ = &view;
    // Stored before onRegister, so that a nested arrival of the same view finds it and makes no
    // second one.
    mediators_.push_back(mediator);
    mediator->onRegister();
}

void MediatorMap::removeMediatorAtEndOfTurn(display::DisplayObject& view) {
    if (!hasMediator(&view))
        return;
    Turn::atEnd(guard([this, address = &view, weak = Weak(view)] {
        // A dead view is not dereferenced, as isBack is false for it. One that is on stage but
        // outside this context's root loses its mediator too.
        if (!isBack(weak) || !weak->isWithin(contextView_))
            removeMediator(address);
    }));
}

bool MediatorMap::hasMediator(const display::DisplayObject* view) const {
    return std::ranges::count(mediators_, view, &MediatorBase::view_) > 0;
}

void MediatorMap::removeMediator(const display::DisplayObject* view) {
    const auto found = std::ranges::find(mediators_, view, &MediatorBase::view_);
    if (found == mediators_.end())
        return;
    const std::shared_ptr<MediatorBase> mediator = *found;
    mediators_.erase(found);
    mediator->endLifetime();
    mediator->onRemove();
}

void MediatorMap::removeAll() {
    // From here createMediator refuses, so onRemove cannot refill the list while the loop empties
    // it.
    endLifetime();
    removeMediator(&contextView_);
    while (!mediators_.empty())
        removeMediator(mediators_.back()->view_);
}

ViewContext::ViewContext(display::Container& view) : view_(view) {}

ViewContext::ViewContext(display::Container& view, Injector& parent) : Context(parent), view_(view) {}

ViewContext::~ViewContext() {
    view_.setStageObserver(nullptr);
    // The root view is being destroyed, so its mediators are ended without being shown it again.
    for (const auto& mediator : mediators_.mediators_)
        mediator->endLifetime();
}

void ViewContext::start() {
    const Turn turn;
    view_.setStageObserver(this);
    startup();
}

void ViewContext::dispose() {
    const Turn turn;
    // Mediators go first, so onRemove runs before the commands and singletons are ended.
    mediators_.removeAll();
    Context::dispose();
}

void ViewContext::onEnteredStage(display::DisplayObject& view) {
    if (hasEnded())
        return;
    mediators_.inject(view);
    mediators_.createMediator(view);
}

void ViewContext::onLeftStage(display::DisplayObject& view) {
    if (&view != &view_) {
        mediators_.removeMediatorAtEndOfTurn(view);
        return;
    }
    Turn::atEnd(guard([this, weak = Weak(view)] {
        if (!isBack(weak))
            dispose();
    }));
}

} // namespace korvana::mvc
