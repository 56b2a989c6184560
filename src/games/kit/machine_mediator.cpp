/*
 * Joins the engine, the machine's view and the other modules by events. Registration sets up the
 * listeners and then asks for the assets; the screen is built later, when the pay table is
 * initialised, and the modules then hear that the game has loaded. A mini-game empties the screen,
 * and its end sends the machine through the same load again. The GAME_LOADED of that second pass
 * comes back here as the sign to complete the bonus.
 */
#include "games/kit/machine_mediator.h"

#include "core/events/module_events.h"
#include "games/common/events/game_events.h"
#include "games/common/model/game_model.h"
#include "platform/base/diagnostics.h"

namespace korvana::games::kit {

using core::ModuleEventType;

void MachineMediator::onRegister() {
    followEngine();
    followPopUps();
    followModules();
    // Last, because the events that the load leads to, the pay table's among them, must find their
    // listeners in place.
    load();
}

void MachineMediator::followEngine() {
    // The handler takes no argument, so an event's payload is not passed on. It outlives this call
    // and therefore holds its own copy of `moduleEvent`.
    const auto report = [this](const auto& event, const Event<>& moduleEvent) {
        listen(event, [this, moduleEvent] { dispatchToModules(moduleEvent); });
    };
    report(WinEventType::WIN, ModuleEventType::SPIN_COMPLETED);
    report(WinEventType::NO_WIN, ModuleEventType::SPIN_COMPLETED);
    report(GameEventType::BUY_COINS_REQUEST, ModuleEventType::BUY_COINS_REQUEST);
    report(GameEventType::DATA_REJECTED, ModuleEventType::GAME_LOAD_FAILED);

    listen(GameEventType::PAY_TABLE_INITIALIZED, &MachineMediator::onPayTableInitialized);
    if (!view().machine().miniGame.empty())
        listen(BonusGameEventType::SHOW_REQUEST, &MachineMediator::handOverToMiniGame);
}

void MachineMediator::followPopUps() {
    callView(PayTableEventType::TOGGLE, &MachineView::togglePayTable);
    callView(PayTableEventType::SHOW, &MachineView::showPayTable);
    callView(PayTableEventType::HIDE, &MachineView::hidePayTable);
    callView(BetEventType::ADJUST_REQUEST, &MachineView::showLowBalancePopUp);
    callView(BetEventType::ADJUST_REJECT, &MachineView::showZeroBalancePopUp);
    callView(GameEventType::MAX_BET_WARNING, &MachineView::showMaxBetWarning);
    callView(ScatterEventType::SHOW_REQUEST, &MachineView::showScatterStartReqPopUp);
    callView(ScatterEventType::START, &MachineView::hideScatterStartReqPopUp);
    callView(ScatterEventType::COMPLETE, &MachineView::showScatterCompletedPopUp);
    callView(ForecastEventType::WIN, &MachineView::prepareCelebrations);
    callView(WinEventType::BIG_WIN, &MachineView::showBigWinPopUp);
    callView(WinEventType::MEGA_WIN, &MachineView::showMegaWinPopUp);
    callView(BigMegaWinEventType::HIDE, &MachineView::hideBigMegaWinPopUps);
    callView(WinEventType::FIVE_OF_A_KIND, &MachineView::showFiveOfAKindPopUp);
    callView(GameEventType::HIDE_FIVE_OF_KIND_REQ, &MachineView::hideFiveOfAKindPopUp);
    listen(SpinEventType::REQUEST, &MachineMediator::onSpinRequest);
}

void MachineMediator::followModules() {
    listenToModules(ModuleEventType::GAME_PAUSE_REQ, [this] { dispatch(GameEventType::REQ_GAME_PAUSE); });
    listenToModules(ModuleEventType::GAME_RESUME_REQ, [this] { dispatch(GameEventType::REQ_GAME_RESUME); });
    listenToModules(ModuleEventType::NETWORK_ERROR, [this] { view().shutdownContext(); });
    listenToModules(ModuleEventType::SPIN_AGAIN_REQ, [this] {
        // The spin button sends the same event, but is switched off while the engine holds the
        // controls. A module's request has no such button before it, so the check is made here; a
        // request at the wrong time is dropped, not kept for later.
        if (injector().get<GameModel>().areControlsEnabled())
            dispatch(GameEventType::CHECK_LOW_BALANCE);
    });
    listenToModules(ModuleEventType::BONUS_GAME_COMPLETED, &MachineMediator::onMiniGameCompleted);
    listenToModules(ModuleEventType::BONUS_GAME_DOWNLOAD_DAMAGED, [this] { dispatch(BonusGameEventType::UNPLAYABLE); });
}

void MachineMediator::load() {
    view().addPreloader();
    dispatch(AssetsEventType::LOAD_REQ);
}

void MachineMediator::onPayTableInitialized() {
    // After a mini-game the win sequence goes on at once, with a great win perhaps: its pictures are made ready while
    // the loading screen still shows.
    const auto show = [this] {
        view().createGame();
        view().removePreloader();
        dispatchToModules(ModuleEventType::GAME_LOADED);
    };
    // True means that the store has been given `show`, to call once the pictures are ready. With
    // no pictures to restore, as on the first load, it is false and `show` must be called here.
    if (!view().prepareCelebrationsAgain(show))
        show();
}

void MachineMediator::onSpinRequest() {
    view().hideMaxBetWarning();
    view().hideBigMegaWinPopUps();
    view().hideFiveOfAKindPopUp();
}

void MachineMediator::handOverToMiniGame(double multiplier) {
    // First, so that the shell takes its header out before the root view's children are disposed.
    dispatchToModules(ModuleEventType::BONUS_GAME_LOAD_REQ);
    // Before the mini-game is added, as this disposes every child of the view.
    view().removeGame();
    view().loadBonusGame(multiplier);
}

void MachineMediator::onMiniGameCompleted(double total) {
    // Such a machine did not subscribe to SHOW_REQUEST, so its screen was not given up and there
    // is nothing to close or reload.
    if (view().machine().miniGame.empty()) {
        console("Bonus game completed");
        return;
    }
    view().unLoadBonusGame();
    dispatch(BonusGameEventType::UPDATE_WINNINGS_REQ, total);
    load();
    // Not in followModules, because the machine's first GAME_LOADED has no bonus to complete.
    // COMPLETED waits for the rebuilt screen, as removeGame disposed the views that were there
    // before.
    listenToModules(ModuleEventType::GAME_LOADED, &MachineMediator::onReloaded);
}

void MachineMediator::onReloaded() {
    dispatch(BonusGameEventType::COMPLETED);
}

} // namespace korvana::games::kit
