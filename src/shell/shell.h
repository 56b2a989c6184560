#pragma once

#include "core/vos/config_vo.h"
#include "platform/display/display_object.h"
#include "shell/events/session_events.h"
#include "shell/host/session.h"
#include "shell/host/start_up.h"

#include <functional>

namespace korvana::shell {

class BusyWheel;
class CasinoUnreachableNotice;
class HeaderView;
class InitialSetupView;
class MainContext;

/// What the application gives its shell, which knows no module by name.
struct ShellSetup {
    core::DeploymentSettings deployment;
    ScreenFactory lobby;
    MachineTable machines;
    LocalRecords localRecords;
};

/// The root view: every layer of the screen that belongs to no module, and the place of the lobby or a machine.
/// Showing what is shown already does nothing, and so does hiding what is not.
class Shell : public display::Container {
public:
    explicit Shell(ShellSetup setup);
    ~Shell() override;

    /// From the moment the shell is on the stage.
    mvc::Injector& injector();
    /// The lobby or the machine that is shown, or null.
    display::Container* screen() const { return screen_.get(); }

    void addInitialSetupView();
    void removeInitialSetupView();
    /// Clears the screen, and the shell's pop-ups, down to the first-start view, which says what went wrong and offers
    /// to try again; or, over it, asks the player how to go on from damaged records.
    void showStartUpFailure(const StartUpFailure& failure);
    /// Takes away the window that stood over play.
    void playOn();
    void addPreloader();
    void createShell();
    void showPlayerLoginScreen();
    void removePlayerLoginScreen() { remove(playerLoginScreen_); }

    void createLobby();
    /// An empty factory changes nothing.
    void createGame(const ScreenFactory& gameInstance);
    /// Leaves the pre-loader, the login screen and the shell's pop-ups.
    void clearComponentsFromScreen();

    void showHeader();
    void hideHeader();

    void showSettingsPopup();
    void hideSettingsPopup() { hidePopUp(settingsView_); }
    void showIAPPopUp();
    void hideIAPPopUp() { hidePopUp(iapView_); }
    void showMergeAccountsPopUp(const std::string& username);
    void hideMergePopUP() { hidePopUp(mergeAccountsView_); }
    void showNetworkLostPopup();
    void hideNetworkLostPopup() { hidePopUp(networkLostView_); }
    /// Over the screen, which plays on under it.
    void showOutageNotice();
    void hideOutageNotice();
    void hideDamagedRecordsPopUp() { hidePopUp(damagedRecordsView_); }
    void showSignOutPopUp();
    void hideSignOutPopUp() { hidePopUp(fbSignOutView_); }
    void showDownloadInfoPopup();
    void hideDownloadInfoPopup() { hidePopUp(downloadInfoView_); }
    void showLevelUpPopUp(int level);
    void showGameUnlockPopUp();

    /// Lets the rating prompt count the application's activations for as long as the lobby stays.
    void showRatePrompt();

private:
    using View = Weak<display::DisplayObject>;

    void onEnterStage() override;
    void createBusyIndicator();
    /// The first-start view's words and TRY AGAIN over the screen as it is, which stays.
    void askOverPlay(const StartUpFailure& failure);
    void replaceScreen(const ScreenFactory& factory, bool isLobby);
    void removeScreen();
    void setHeaderMode();
    void onActivateInvokeRatePrompt();
    template <class T>
    static void remove(const Weak<T>& view) {
        if (view)
            view->dispose();
    }
    static void hidePopUp(const View& view);

    ShellSetup setup_;
    std::unique_ptr<MainContext> mainContext_;

    Container& preloaderContainer_;
    Weak<Container> gameContainer_;
    /// Travels from screen to screen as the top child, and has no parent in between.
    std::shared_ptr<Container> headerContainer_;
    Weak<HeaderView> header_;
    Weak<BusyWheel> waitingWheel_;
    Weak<Container> screen_;
    bool screenIsLobby_ = false;

    Weak<InitialSetupView> initialSetupView_;
    Weak<InitialSetupView> overPlayWindow_;
    Weak<CasinoUnreachableNotice> outageNotice_;
    View playerLoginScreen_;
    View settingsView_;
    View iapView_;
    View mergeAccountsView_;
    View networkLostView_;
    View damagedRecordsView_;
    View fbSignOutView_;
    View downloadInfoView_;
    View levelUpView_;
    View newGameUnlockedView_;
};

} // namespace korvana::shell
