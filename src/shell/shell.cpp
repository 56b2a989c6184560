/*
 * Keeps the layers of the root view and switches the screen between the lobby and a machine. The
 * pre-loader container is the bottom child, the game container lies on it, and the shell's pop-ups
 * and notices go above. Most members are weak references that go empty when their view is
 * disposed, so testing one tells whether the view is still shown. The header's container is the
 * exception: it is owned here, because it is taken off one screen and put on the next. Entering
 * the stage builds the context, and createShell() must run before a screen or the header can be
 * shown.
 */
#include "shell/shell.h"

#include "core/layout/shell_layout.h"
#include "platform/controls/pop_up_manager.h"
#include "platform/runtime/runtime.h"
#include "shell/extensions/extensions_manager.h"
#include "shell/main_context.h"
#include "shell/view/header_view.h"
#include "shell/view/level_views.h"
#include "shell/view/parts.h"
#include "shell/view/question_pop_ups.h"
#include "shell/view/settings_views.h"
#include "shell/view/shell_assets.h"
#include "shell/view/shop_view.h"
#include "shell/view/start_screens.h"

#include <algorithm>

namespace korvana::shell {
namespace {

using controls::PopUpManager;
using controls::PopUpOptions;
using display::DisplayObject;

PopUpOptions dimmed(double opacity = 0.75) {
    return {.overlay = controls::blackOverlay(opacity)};
}

/// The shell's pop-ups go on the shell, and the pop-up root stays with the module. One that is still running underneath
/// thus keeps its pop-ups inside its own screen, where they get their mediators and go when it goes.
template <class PopUp, class... Args>
void showOn(Shell& shell, Weak<DisplayObject>& shown, PopUpOptions options, const Args&... args) {
    // One pop-up per slot: a second call is dropped together with its arguments. If level 7 is
    // announced and showLevelUpPopUp(8) comes, the view goes on showing 7.
    if (shown)
        return;
    // The local pointer keeps the pop-up alive until the manager has it, as the slot is only a
    // weak reference.
    const auto popUp = make<PopUp>(args...);
    // Filled before the pop-up is added, so a call that comes back here during addPopUp() finds
    // the slot taken.
    shown = *popUp;
    options.parent = &shell;
    PopUpManager::addPopUp(popUp, options);
}

} // namespace

// The context keeps a reference to setup_, which is declared before mainContext_ and so is
// destroyed after it.
Shell::Shell(ShellSetup setup) : setup_(std::move(setup)), preloaderContainer_(add<Container>()) {}

// Defined here, where MainContext is a complete type, as its unique_ptr needs for deletion.
Shell::~Shell() = default;

// Dereferences the context, which is null until onEnterStage() has run.
mvc::Injector& Shell::injector() {
    return mainContext_->injector();
}

// The check keeps a second entry from building another context over the first. The pointer is set
// before start(), so injector() already answers while start() runs.
void Shell::onEnterStage() {
    if (mainContext_)
        return;
    mainContext_ = std::make_unique<MainContext>(*this, setup_);
    mainContext_->start();
}

void Shell::addInitialSetupView() {
    if (!initialSetupView_)
        initialSetupView_ = preloaderContainer_.add<InitialSetupView>();
}

void Shell::removeInitialSetupView() {
    remove(initialSetupView_);
}

void Shell::showStartUpFailure(const StartUpFailure& failure) {
    // A failure during play keeps the screen and its spin, so nothing below may run for it.
    if (failure.overPlay)
        return askOverPlay(failure);
    // It may come during play, when a pop-up of the shell would stand in front of it.
    for (const View& popUp : {settingsView_, iapView_, mergeAccountsView_, networkLostView_, fbSignOutView_,
                              downloadInfoView_, levelUpView_, newGameUnlockedView_, damagedRecordsView_})
        hidePopUp(popUp);
    clearComponentsFromScreen();
    removePlayerLoginScreen();
    // Has to precede the branches, two of which write into this view. Damaged records win over
    // lack of room, and lack of room over the plain message.
    addInitialSetupView();
    if (failure.damagedRecords)
        showOn<DamagedRecordsView>(*this, damagedRecordsView_, dimmed(), *failure.damagedRecords);
    else if (failure.noRoom)
        initialSetupView_->showDiskSpaceNotAvailableError();
    else
        initialSetupView_->showStartUpError(failure.message);
}

// A window that already stands is used again, so repeated failures do not pile up windows.
void Shell::askOverPlay(const StartUpFailure& failure) {
    // Over everything, the header included, whose balance then shows only what the device keeps.
    if (!overPlayWindow_)
        overPlayWindow_ = add<InitialSetupView>(InitialSetupView::Over::Play);
    if (failure.noRoom)
        overPlayWindow_->showDiskSpaceNotAvailableError();
    else
        overPlayWindow_->showStartUpError(failure.message);
}

void Shell::playOn() {
    remove(overPlayWindow_);
}

void Shell::addPreloader() {
    // The wheel stands for the whole pre-loader: while it lives, the backdrop is there too and is
    // not added twice.
    if (waitingWheel_)
        return;
    addBackdrop(preloaderContainer_, ShellAssets::BKG_PRE_LOADER);
    createBusyIndicator();
    waitingWheel_->start();
}

void Shell::createBusyIndicator() {
    constexpr double secondsPerTurn = 6;
    waitingWheel_ = preloaderContainer_.add<BusyWheel>(secondsPerTurn);
    waitingWheel_->moveTo(
        at(core::ShellLayout::SHELL_PRELOADER_WAITING_WHEEL_X, core::ShellLayout::SHELL_PRELOADER_WAITING_WHEEL_Y));
}

void Shell::createShell() {
    if (gameContainer_)
        return;
    // Index 1 puts the container directly above the pre-loader's, which the constructor added. A
    // notice that stood there moves up to 2 and stays in front.
    const auto gameContainer = make<Container>();
    gameContainer_ = *gameContainer;
    addChildAt(gameContainer, 1);
    // Gets no parent yet; showHeader() attaches it to a screen.
    headerContainer_ = make<Container>();
}

void Shell::showPlayerLoginScreen() {
    if (!playerLoginScreen_)
        playerLoginScreen_ = preloaderContainer_.add<PlayerLoginView>();
}

void Shell::createLobby() {
    replaceScreen(setup_.lobby, true);
}

void Shell::createGame(const ScreenFactory& gameInstance) {
    if (gameInstance)
        replaceScreen(gameInstance, false);
}

// The old screen goes before the factory runs, so the two never stand side by side. The flag and
// the weak reference are set before setHeaderMode(), which reads both. The header itself comes
// back with showHeader(), once the new screen reports that it has loaded.
void Shell::replaceScreen(const ScreenFactory& factory, bool isLobby) {
    removeScreen();
    const auto screen = factory();
    screen_ = *screen;
    screenIsLobby_ = isLobby;
    setHeaderMode();
    gameContainer_->addChild(screen);
}

void Shell::removeScreen() {
    // The header first, or it would be disposed with the screen that holds it.
    hideHeader();
    if (screen_)
        screen_->dispose();
    // Ends what showRatePrompt() began; the next lobby listens anew.
    runtime::events().unlisten(runtime::RuntimeEventType::ACTIVATE, *this);
}

void Shell::clearComponentsFromScreen() {
    remove(overPlayWindow_);
    remove(outageNotice_);
    // Unlike a change of screen, this also disposes the header, so the next showHeader() builds a
    // fresh one. Its container stays.
    if (header_)
        header_->dispose();
    removeScreen();
}

// Needs createShell() first. A new header is given its mode here, because replaceScreen() could
// not set it while there was none.
void Shell::showHeader() {
    if (!header_) {
        header_ = headerContainer_->add<HeaderView>(0, 0);
        setHeaderMode();
    }
    if (screen_)
        screen_->addChild(headerContainer_);
}

void Shell::hideHeader() {
    if (headerContainer_)
        headerContainer_->removeFromParent();
}

void Shell::setHeaderMode() {
    // Without a screen the flag still tells of the last one. After a machine is cleared it is
    // false, but the empty screen_ gives the lobby's mode, without a way back.
    if (header_)
        header_->initHeaderView(screenIsLobby_ || !screen_);
}

void Shell::showSettingsPopup() {
    showOn<SettingsView>(*this, settingsView_, dimmed());
}

void Shell::showIAPPopUp() {
    showOn<IAPView>(*this, iapView_, dimmed());
}

void Shell::showMergeAccountsPopUp(const std::string& username) {
    showOn<MergeAccountsView>(*this, mergeAccountsView_, dimmed(), username);
}

void Shell::showNetworkLostPopup() {
    showOn<NetworkLostView>(*this, networkLostView_, dimmed());
}

void Shell::showOutageNotice() {
    if (outageNotice_)
        return;
    // Over the screen and its header, and under the shell's pop-ups.
    const auto notice = make<CasinoUnreachableNotice>();
    outageNotice_ = *notice;
    // With the pre-loader at 0 and the game container at 1 the notice goes to 2. Before
    // createShell() there is one child, and the index is limited to 1.
    addChildAt(notice, std::min<std::size_t>(2, children().size()));
}

void Shell::hideOutageNotice() {
    remove(outageNotice_);
}

void Shell::showSignOutPopUp() {
    showOn<FbSignOutView>(*this, fbSignOutView_, dimmed(0.85));
}

void Shell::showDownloadInfoPopup() {
    showOn<DownloadInfoView>(*this, downloadInfoView_, {});
}

void Shell::showLevelUpPopUp(int level) {
    showOn<LevelUpView>(*this, levelUpView_, {.centered = true}, level);
}

void Shell::showGameUnlockPopUp() {
    showOn<NewGameUnlockedView>(*this, newGameUnlockedView_, {.centered = true});
}

void Shell::showRatePrompt() {
    if (ExtensionsManager::initializeRatePrompt())
        runtime::events().listen(runtime::RuntimeEventType::ACTIVATE, *this, &Shell::onActivateInvokeRatePrompt);
}

// Runs only after initializeRatePrompt() has succeeded, since the listener is added on that
// condition.
void Shell::onActivateInvokeRatePrompt() {
    ExtensionsManager::ratePrompt()->applicationLaunched();
}

void Shell::hidePopUp(const View& view) {
    PopUpManager::removePopUp(view.get());
}

} // namespace korvana::shell
