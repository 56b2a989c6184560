/*
 * Connects the engine's views to the context through mediators, which register their connections
 * in onRegister. Events of the win and balance pop-ups are relayed outwards as game events, while
 * load events from the context call straight into the pre-loader. mapEngineViews pairs each view
 * class with the mediator that serves it.
 */
#include "games/common/view/engine_views.h"

#include "games/common/events/game_events.h"
#include "games/common/events/view_events.h"
#include "games/common/view/balance_pop_ups.h"
#include "games/common/view/pay_lines.h"
#include "games/common/view/preloader_view.h"
#include "games/common/view/reels_view.h"
#include "games/common/view/win_pop_ups.h"
#include "platform/mvc/view/view_context.h"

namespace korvana::games {
namespace {

// Typed on the shared GreatWinView, so that one class can serve both the big and the mega win
// through the aliases below.
class GreatWinMediator : public mvc::Mediator<GreatWinView> {
    void onRegister() override { relay(ViewEventType::HIDE_BIG_MEGA_WIN_VIEW, BigMegaWinEventType::HIDE); }
};

using BigWinMediator = GreatWinMediator;
using MegaWinMediator = GreatWinMediator;

// One view event goes out as two context events, the hide request listed ahead of the one for the
// win flow.
class FiveOfAKindMediator : public mvc::Mediator<FiveOfAKindView> {
    void onRegister() override {
        relay(ViewEventType::HIDE_FIVE_OF_A_KIND_POPUP, GameEventType::HIDE_FIVE_OF_KIND_REQ,
              GameEventType::WIN_FLOW_EXEC_REQ);
    }
};

class BalanceMediator : public mvc::Mediator<BalancePopUp> {
protected:
    /// The pop-up goes first, so that what follows runs on a clear screen.
    template <class... ContextEvents>
    void closeOn(const Event<>& clicked, const ContextEvents&... thenSend) {
        // Registered before the relay, because the order of closing first and sending afterwards
        // rests on the order of registration.
        listenToView(clicked, [this] { view().removeView(); });
        // Without events to send, as for the close button of the zero balance, a tap just removes
        // the pop-up.
        if constexpr (sizeof...(thenSend) > 0)
            relay(clicked, thenSend...);
    }
};

class LowBalanceViewMediator : public BalanceMediator {
    void onRegister() override {
        closeOn(LowBalanceViewEventType::CLOSE_BUTTON_CLICKED, BetEventType::ADJUST_APPROVE);
        closeOn(LowBalanceViewEventType::BUY_BUTTON_CLICKED, GameEventType::BUY_COINS_REQUEST);
    }
};

class ZeroBalanceViewMediator : public BalanceMediator {
    void onRegister() override {
        closeOn(ZeroBalanceViewEventType::CLOSE_BUTTON_CLICKED);
        closeOn(ZeroBalanceViewEventType::BUY_BUTTON_CLICKED, GameEventType::BUY_COINS_REQUEST);
    }
};

class PreloaderMediator : public mvc::Mediator<PreloaderView> {
    void onRegister() override {
        callView(AssetsEventType::LOAD_STATUS, &PreloaderView::updateAssetsLoadProgress);
        callView(AssetsEventType::UNCOMPRESS_STATUS, &PreloaderView::updateAssetsUnCompressStatus);
    }
};

} // namespace

void mapEngineViews(mvc::MediatorMap& mediators) {
    mediators.mapInjection<Symbol>();
    mediators.map<PreloaderView, PreloaderMediator>();
    mediators.map<ReelsView, ReelsMediator>();
    mediators.map<PayLines, PayLinesMediator>();
    mediators.map<BigWinView, BigWinMediator>();
    mediators.map<MegaWinView, MegaWinMediator>();
    mediators.map<FiveOfAKindView, FiveOfAKindMediator>();
    // Mapped by concrete class, since the two pop-ups need different mediators although both are
    // handled as BalancePopUp.
    mediators.map<LowBalanceView, LowBalanceViewMediator>();
    mediators.map<ZeroBalanceView, ZeroBalanceViewMediator>();
}

} // namespace korvana::games
