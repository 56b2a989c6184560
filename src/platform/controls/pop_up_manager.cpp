/*
 * Keeps one entry for a shown pop-up, tying it to its overlay by weak references. addPopUp puts
 * both into the parent and listens for the pop-up leaving the stage. That event and removePopUp
 * both lead to forget, which drops the entry and disposes the overlay.
 */
#include "platform/controls/pop_up_manager.h"

#include "platform/display/engine.h"
#include "platform/display/image.h"

#include <cmath>

namespace korvana::controls {
namespace {

using namespace display;

/// Lives for as long as a node is a pop-up.
struct Entry : Owner {
    Weak<DisplayObject> popUp;
    Weak<DisplayObject> overlay;
};

Weak<Container> chosenRoot;
std::vector<std::shared_ptr<Entry>> entries;

void forget(const DisplayObject& popUp) {
    const auto found = std::ranges::find(entries, &popUp, [](const auto& entry) { return entry->popUp.get(); });
    if (found == entries.end())
        return;
    // This copy keeps the entry alive past the erase. The list is already without it when the
    // overlay is disposed, so a nested call for the same pop-up finds nothing.
    const std::shared_ptr<Entry> entry = *found;
    entries.erase(found);
    entry->endLifetime();
    if (entry->overlay)
        entry->overlay->dispose();
}

/// The stage in the coordinates of `root`.
Rect stageArea(const Container& root, const Stage& stage) {
    // A root at the stage's origin, drawn at twice its size, sees a stage of 800 by 600 as 400 by
    // 300.
    return root.stageTransform().inverted().apply(Rect{0, 0, stage.stageWidth, stage.stageHeight});
}

} // namespace

OverlayFactory blackOverlay(double alpha) {
    return [alpha] { return make<Quad>(1, 1, 0x000000, alpha); };
}

void PopUpManager::setRoot(Container* root) {
    chosenRoot = root ? Weak<Container>(*root) : Weak<Container>();
}

Container* PopUpManager::root() {
    return chosenRoot.get();
}

void PopUpManager::addPopUp(std::shared_ptr<DisplayObject> popUp, const PopUpOptions& options) {
    const Turn turn;
    Container* const chosen = options.parent ? options.parent : root();
    Container& parent = chosen ? *chosen : Engine::current().stage();
    Stage& stage = parent.isOnStage() ? *parent.stage() : Engine::current().stage();
    const Rect area = stageArea(parent, stage);
    // A pop-up that is shown again loses its old entry and overlay first, undisposed, so it never
    // has two.
    removePopUp(popUp.get(), false);
    // Entries whose pop-up is gone hold null, and forget could no longer find them by address.
    std::erase_if(entries, [](const auto& entry) { return !entry->popUp; });

    const auto entry = entries.emplace_back(make<Entry>());
    entry->popUp = *popUp;
    popUp->events().listen(DisplayEventType::REMOVED_FROM_STAGE, *entry, [&node = *popUp] { forget(node); });
    if (options.modal) {
        stage.cancelPress();
        const auto overlay = (options.overlay ? options.overlay : blackOverlay(0))();
        overlay->moveTo(area.x, area.y);
        overlay->setSize(area.width, area.height);
        entry->overlay = *overlay;
        // Added before the pop-up, which puts it underneath.
        parent.addChild(overlay);
    }
    if (options.centered) {
        // Only the shift is rounded: 10.4 moves the pop-up by 10, so a position in whole units
        // stays whole.
        const Point shift = area.center() - popUp->bounds().center();
        popUp->moveTo(popUp->x + std::round(shift.x), popUp->y + std::round(shift.y));
    }
    parent.addChild(std::move(popUp));
}

void PopUpManager::removePopUp(DisplayObject* popUp, bool dispose) {
    if (!popUp || !isPopUp(*popUp))
        return;
    const Turn turn;
    // Forgetting first ends the entry's lifetime, so the removal below has no entry left to act
    // on.
    forget(*popUp);
    popUp->removeFromParent(dispose);
}

bool PopUpManager::isPopUp(const DisplayObject& node) {
    return std::ranges::any_of(entries, [&](const auto& entry) { return entry->popUp.get() == &node; });
}

} // namespace korvana::controls
