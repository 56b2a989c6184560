/*
 * Adds a wild-reel effect to the common reels and header of a machine. A clip in the reels and a
 * cover in the header are built once, start hidden, and are then only switched on and off. Their
 * two mediators listen to the same pair of events, so both parts change together without knowing
 * each other. The machine view creates these views in place of the common ones and maps each to
 * its mediator.
 */
#include "games/bees/bees.h"

#include "games/common/events/game_events.h"
#include "games/kit/view/header.h"
#include "games/kit/view/parts.h"

namespace korvana::games::bees {
namespace {

/// The reels, with a clip that plays behind the middle one while it is wild.
class ReelsView : public games::ReelsView {
public:
    ReelsView(const ReelsViewConfig& config, const core::Layout& layout)
        : games::ReelsView(config),
          clip_(addAt<display::MovieClip>(layout[WILD_REEL_X], layout[WILD_REEL_Y],
                                          kit::assets().textures(WILD_REEL_MOV))) {
        // The clip starts hidden and stopped, the same state that WILD_TO_DEFAULT brings back.
        hideWildReelAnimation();
    }

    void showWildReelAnimation() {
        clip_.visible = true;
        clip_.play();
    }

    void hideWildReelAnimation() {
        clip_.visible = false;
        clip_.stop();
    }

private:
    display::MovieClip& clip_;
};

class ReelsMediator : public games::ReelsMediator {
    void onRegister() override {
        // The common reel handling is registered by the base, so leaving out this call would lose
        // it.
        games::ReelsMediator::onRegister();
        callView(ReelEventType::CHANGE_TO_WILD, &ReelsView::showWildReelAnimation);
        callView(ReelEventType::WILD_TO_DEFAULT, &ReelsView::hideWildReelAnimation);
    }
};

/// The header, with a cover that caps the wild reel.
class MachineHeaderView : public kit::MachineHeaderView {
public:
    explicit MachineHeaderView(const core::Layout& layout)
        : kit::MachineHeaderView(layout),
          cover_(kit::addImage(*this, WILD_REEL_BKG, kit::placeOf(layout, {WILD_REEL_COVER_X, WILD_REEL_COVER_Y}))) {
        // The cover was added after the base had built the header, so it would otherwise be drawn
        // over the counter.
        bringToFront(counter());
        removeWildReelCover();
    }

    void showWildReelCover() { cover_.visible = true; }
    void removeWildReelCover() { cover_.visible = false; }

private:
    display::Image& cover_;
};

class MachineHeaderMediator : public kit::MachineHeaderMediator {
    void onRegister() override {
        kit::MachineHeaderMediator::onRegister();
        callView(ReelEventType::CHANGE_TO_WILD, &MachineHeaderView::showWildReelCover);
        callView(ReelEventType::WILD_TO_DEFAULT, &MachineHeaderView::removeWildReelCover);
    }
};

} // namespace

void Bees::addReels(const ReelsViewConfig& config) {
    add<ReelsView>(config, layout());
}

void Bees::addHeader() {
    add<MachineHeaderView>(layout());
}

// The names here mean this file's own views and mediators, which hide the base classes of the same
// name.
void Bees::mapOwn(mvc::ViewContext& context) {
    context.mediators().map<ReelsView, ReelsMediator>();
    context.mediators().map<MachineHeaderView, MachineHeaderMediator>();
}

} // namespace korvana::games::bees
