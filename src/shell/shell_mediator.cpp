/*
 * Turns events of the shell's context into calls on the Shell, and carries events between the
 * context and the module bus in both directions. Registration does nothing but listen; the work
 * happens later, as events arrive. Where one event has two listeners here, the one that tells the
 * modules is registered first, so that a machine is paused before a view covers it. Start-up runs
 * as a chain: the set-up request shows the start view, its completion brings the pre-loader and
 * the load request, and the loaded assets let the shell build its containers.
 */
#include "shell/shell_mediator.h"

#include "core/events/module_events.h"
#include "platform/display/engine.h"
#include "shell/events/account_events.h"
#include "shell/events/session_events.h"
#include "shell/events/settings_events.h"
#include "shell/events/shop_events.h"

namespace korvana::shell {
namespace {

using core::ModuleEventType;

// Short names for the two events that stop and restart the machine, so that the list of pop-ups
// below reads as a table.
constexpr auto& pauseModules = ModuleEventType::GAME_PAUSE_REQ;
constexpr auto& resumeModules = ModuleEventType::GAME_RESUME_REQ;

// Lets one table hold operations with and without a parameter. showIAPPopUp can be called with the
// shell alone, so the payload is dropped; showMergeAccountsPopUp cannot, so it gets the user name.
// The choice is made at compile time, because the branch not taken would not compile.
template <class Operation, class Payload>
void perform(Shell& shell, Operation operation, const Payload& payload) {
    if constexpr (std::is_invocable_v<Operation, Shell&>)
        std::invoke(operation, shell);
    else
        std::invoke(operation, shell, payload);
}

} // namespace

template <class Payload, class Operation>
void ShellMediator::on(const Event<Payload>& event, Operation operation) {
    // The operation is copied into the listener, and the view is looked up when the event arrives.
    listen(event, [this, operation](const Payload& payload) { perform(view(), operation, payload); });
}

template <class Payload, class Operation>
void ShellMediator::on(const Event<Payload>& event, const Event<>& toModules, Operation operation) {
    // A listener of its own, registered ahead of the operation's. The event for the modules is
    // captured by copy, so the caller's reference need not last.
    listen(event, [this, toModules] { dispatchToModules(toModules); });
    on(event, operation);
}

// No event is followed in two of these groups, so their order is free.
void ShellMediator::onRegister() {
    followStartUp();
    followScreens();
    followPopUps();
    followFailures();
    followDownloads();
    followModules();
}

void ShellMediator::followStartUp() {
    listen(AssetsEventType::PRE_LOADER_ASSETS_LOADED, [this] {
        // The request dispatched below reaches this class's own listener, which adds the view
        // again; that does nothing while this one stands.
        view().addInitialSetupView();
        display::Engine::current().events().dispatch(ApplicationEventType::PRE_LOADER_ADDED);
        dispatch(ApplicationEventType::FIRST_TIME_SETUP_REQUEST);
    });
    // Also when the downloaded assets turn out damaged, after the start-up screen has gone: the lobby or the machine
    // that found them goes, or it would stand in front of the download.
    listen(ApplicationEventType::FIRST_TIME_SETUP_REQUEST, [this] {
        view().clearComponentsFromScreen();
        // Clearing the screen leaves the pop-ups, so the question about damaged records needs its
        // own call.
        view().hideDamagedRecordsPopUp();
        view().addInitialSetupView();
    });
    listen(ApplicationEventType::FIRST_TIME_SETUP_DONE, [this] {
        view().removeInitialSetupView();
        // The pre-loader stands before the load is requested, so the wheel already turns while the
        // assets come.
        view().addPreloader();
        dispatch(AssetsEventType::LOAD_REQ);
    });
    // Builds the containers that the lobby and the machines are put into, so it must come before
    // the first of them.
    on(AssetsEventType::LOAD_COMPLETED, &Shell::createShell);
    listen(ApplicationEventType::START_UP_FAILED, [this](const StartUpFailure& failure) {
        // Only a failure over play leaves the machine in place and so needs the pause; any other
        // takes the screen down.
        if (failure.overPlay)
            dispatchToModules(pauseModules);
    });
    on(ApplicationEventType::START_UP_FAILED, &Shell::showStartUpFailure);
    // TRY AGAIN tries the spin whose stake could not be kept.
    listen(ApplicationEventType::PLAY_ON, [this] {
        // Resumed before the spin is asked for, or the request would reach a machine that is still
        // paused.
        dispatchToModules(resumeModules);
        view().playOn();
        dispatchToModules(ModuleEventType::SPIN_AGAIN_REQ);
    });
}

void ShellMediator::followScreens() {
    on(SessionEventType::SESSION_INIT_REQ, &Shell::clearComponentsFromScreen);
    on(PlayerLoginEventType::SHOW_REQ, &Shell::showPlayerLoginScreen);
    on(PlayerLoginEventType::HIDE_REQ, &Shell::removePlayerLoginScreen);
    on(LoadEventType::LOBBY, &Shell::createLobby);
    // Ends the way that begins with LOAD_GAME_REQ from a module: that becomes GAME_INSTANCE_REQ,
    // and the fetched factory arrives here as the payload.
    on(LoadEventType::GAME_INSTANCE_FETCHED, &Shell::createGame);
}

/// The pause is one flag and no count: the first pop-up to close lets the machine run again.
void ShellMediator::followPopUps() {
    on(IAPEventType::SHOW, pauseModules, &Shell::showIAPPopUp);
    on(IAPEventType::HIDE, resumeModules, &Shell::hideIAPPopUp);
    on(MergeAccountsEventType::MERGE_REQ, pauseModules, &Shell::showMergeAccountsPopUp);
    on(MergeAccountsEventType::MERGE_HIDE, resumeModules, &Shell::hideMergePopUP);
    on(FacebookEventType::SHOW_SIGN_OUT_VIEW, pauseModules, &Shell::showSignOutPopUp);
    on(FacebookEventType::HIDE_SIGN_OUT_VIEW, resumeModules, &Shell::hideSignOutPopUp);
    on(SettingsEventType::SHOW_SETTINGS_SCREEN, pauseModules, &Shell::showSettingsPopup);
    on(SettingsEventType::HIDE_SETTINGS_SCREEN, resumeModules, &Shell::hideSettingsPopup);
    // A sign-out ends the machine with the session, in this same turn: resuming it first would settle a spin whose
    // reels stopped behind the settings, and credit a win that the player never sees.
    on(FacebookEventType::FB_DISCONNECT_REQ, &Shell::hideSettingsPopup);
    // No pause and no resume: this view opens from the settings, which have already paused the
    // modules. A resume on closing it would let the machine run behind the settings.
    on(SettingsEventType::SHOW_DOWNLOAD_INFO_SCREEN, &Shell::showDownloadInfoPopup);
    on(SettingsEventType::HIDE_DOWNLOAD_INFO_SCREEN, &Shell::hideDownloadInfoPopup);
    on(LevelEventType::LEVEL_UP, &Shell::showLevelUpPopUp);
    on(UnlockEventType::GAME_UNLOCKED, &Shell::showGameUnlockPopUp);
}

void ShellMediator::followFailures() {
    // A failed shop and a failed purchase end alike. The shop is hidden directly and not through
    // its HIDE event, so the modules are resumed here.
    for (const Event<>& billingFailure : {IAPEventType::ERROR, IAPBuyEventType::FAILED}) {
        on(billingFailure, resumeModules, [](Shell& shell) {
            shell.hideIAPPopUp();
            shell.showNetworkLostPopup();
        });
    }
    listen(NetworkEventType::ERROR, [this] {
        dispatchToModules(pauseModules);
        // The pop-up may come before the clearing, because it stands on the shell and not on the
        // screen that goes.
        view().showNetworkLostPopup();
        view().clearComponentsFromScreen();
        dispatchToModules(ModuleEventType::NETWORK_ERROR);
    });
    // An outage, unlike the error above, neither pauses the modules nor touches the screen.
    on(NetworkEventType::OUTAGE, &Shell::showOutageNotice);
    on(NetworkEventType::OUTAGE_OVER, &Shell::hideOutageNotice);
    listen(NetworkEventType::RECONNECT_REQUEST, [this] {
        // Lifts the pause that the error set, before the application is initialized again.
        dispatchToModules(resumeModules);
        view().hideNetworkLostPopup();
        dispatch(ApplicationEventType::INITIALIZE_REQ);
    });
}

void ShellMediator::followDownloads() {
    // Both events must have the same payload type, or the call does not compile. The inner
    // listener holds copies, as passOn itself is gone when this method returns.
    const auto passOn = [this]<class Payload>(const Event<Payload>& event, const Event<Payload>& toModules) {
        listen(event, [this, toModules](const Payload& payload) { dispatchToModules(toModules, payload); });
    };
    passOn(GameAssetsEventType::DOWNLOAD_PROGRESS_UPDATE, ModuleEventType::GAME_ASSETS_DOWNLOAD_PROGRESS);
    passOn(GameAssetsEventType::DOWNLOAD_COMPLETED, ModuleEventType::GAME_ASSETS_DOWNLOAD_COMPLETED);
    passOn(GameAssetsEventType::DOWNLOAD_ERROR, ModuleEventType::GAME_ASSETS_DOWNLOAD_ERROR);
    passOn(GameAssetsEventType::DOWNLOAD_NO_ROOM, ModuleEventType::GAME_ASSETS_DOWNLOAD_NO_ROOM);
}

void ShellMediator::followModules() {
    listenToModules(ModuleEventType::LOAD_GAME_REQ,
                    [this](int gameId) { dispatch(LoadEventType::GAME_INSTANCE_REQ, gameId); });
    listenToModules(ModuleEventType::SPIN_COMPLETED, [this] { dispatch(LevelEventType::CHECK_LEVEL_UP); });
    // Uses the same event as the header's button, so the modules are paused on this way too.
    listenToModules(ModuleEventType::BUY_COINS_REQUEST, [this] { dispatch(IAPEventType::SHOW); });
    listenToModules(ModuleEventType::GAME_LOADED, [this] {
        dispatch(SessionEventType::GAME_DATA_LOADED);
        // The header is attached only now and not when the screen is created, so it lies above
        // what the screen has added while loading.
        view().showHeader();
    });
    listenToModules(ModuleEventType::GAME_LOAD_FAILED, [this] { dispatch(LoadEventType::GAME_UNUSABLE); });
    listenToModules(ModuleEventType::LOBBY_DAMAGED,
                    [this](const std::string& reason) { dispatch(LoadEventType::LOBBY_DAMAGED, reason); });
    listenToModules(ModuleEventType::LOBBY_LOADED, [this] {
        view().showHeader();
        view().showRatePrompt();
        dispatch(LoadEventType::LOBBY_LOADED);
    });
    // The header is away while the bonus game loads, returns on top when it is ready, and goes
    // again at its end. Hiding only detaches it, so the same header comes back.
    listenToModules(ModuleEventType::BONUS_GAME_LOAD_REQ, [this] { view().hideHeader(); });
    listenToModules(ModuleEventType::BONUS_GAME_LOADED, [this] { view().showHeader(); });
    listenToModules(ModuleEventType::BONUS_GAME_COMPLETED, [this] { view().hideHeader(); });
}

} // namespace korvana::shell
