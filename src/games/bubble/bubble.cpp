/*
 * Extends the common machine with its own reels and with a score screen that opens at GAME_OVER
 * and closes at REMOVE_SCORE_SCREEN. The root mediator turns those events into calls on the
 * machine view.
 */
#include "games/bubble/bubble.h"

#include "games/bubble/bonus_views.h"
#include "games/kit/machine_mediator.h"

namespace korvana::games::bubble {
namespace {

/// Also opens and closes the bonus round's score.
class BubbleMediator : public kit::MachineMediator {
    // The score handlers are bound before the base registers, so they are ready for anything that
    // its registration sets off.
    void onRegister() override {
        callView(BgEventType::GAME_OVER, &Bubble::addScoreView);
        callView(BgEventType::REMOVE_SCORE_SCREEN, &Bubble::removeScoreView);
        MachineMediator::onRegister();
    }
};

} // namespace

void Bubble::addScoreView() {
    scoreView_ = controls::PopUpManager::show<BonusScoreView>(modal(), layout(), formatter());
}

void Bubble::addReels(const ReelsViewConfig& config) {
    add<ReelsView>(config, layout(), formatter());
}

void Bubble::mapOwn(mvc::ViewContext& context) {
    mapBonusRound(context);
    context.mediators().map<ReelsView, ReelsMediator>();
    context.mediators().map<BonusScoreView, BonusScoreViewMediator>();
}

// Without this mapping to BubbleMediator, nothing here would open the score.
void Bubble::mapRootMediator(mvc::MediatorMap& mediators) {
    mediators.map<Bubble, BubbleMediator>();
}

} // namespace korvana::games::bubble
