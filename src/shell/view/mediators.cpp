/*
 * Connects the shell's views with the events of its context, so that no view has to know the
 * application. Each mediator sets up its wiring when it is registered: relays turn a view's event
 * into context events, and listeners write the answers back into the view. Views that show stored
 * values ask for them at once, so a view created late starts with the current state. The table at
 * the end says which mediator a view gets.
 */
#include "shell/view/mediators.h"

#include "platform/mvc/view/view_context.h"
#include "platform/runtime/number_formatter.h"
#include "shell/events/account_events.h"
#include "shell/events/load_events.h"
#include "shell/events/session_events.h"
#include "shell/events/settings_events.h"
#include "shell/events/view_events.h"
#include "shell/view/header_view.h"
#include "shell/view/level_views.h"
#include "shell/view/question_pop_ups.h"
#include "shell/view/settings_views.h"
#include "shell/view/shell_assets.h"
#include "shell/view/shop_view.h"
#include "shell/view/start_screens.h"

// A mediator that asks for its view's first value listens before it asks: the answer comes within the request.
namespace korvana::shell {
namespace {

using display::Button;
using mvc::Mediator;
using runtime::NumberFormatter;

// The header bar

struct BalanceViewMediator : Mediator<BalanceView> {
    void onRegister() override {
        // The lambda outlives this method, but it refers to the injector's own formatter and not
        // to a local copy. That instance must therefore live as long as the listener.
        const auto& formatter = injector().get<NumberFormatter>();
        listen(BalanceEventType::UPDATE,
               [this, &formatter](double balance) { view().updateBalance(formatter.formatNumber(balance)); });
        dispatch(HeaderEventType::INIT_BALANCE);
    }
};

struct HeaderFbProfilePicMediator : Mediator<HeaderFbProfilePicView> {
    void onRegister() override {
        // An empty address is passed on too, and the view then removes the picture.
        listen(FacebookEventType::PROFILE_PIC_UPDATE,
               [this](const std::string& address) { view().updateProfilePic(address); });
        dispatch(HeaderEventType::INIT_FB_PROFILE_PIC);
    }
};

struct BuyCoinsButtonMediator : Mediator<BuyCoinsButton> {
    void onRegister() override {
        // The sound is registered ahead of the relay, which leads to the pause of the modules and
        // to the shop.
        listenToView(Button::TRIGGERED, [] { playShellSound(ShellAssets::BUY_COINS_BTN_SOUND); });
        relay(Button::TRIGGERED, IAPEventType::SHOW);
    }
};

struct BackToLobbyButtonMediator : Mediator<BackToLobbyButton> {
    void onRegister() override {
        // Comes before the relay, because the lobby request takes the header, and this button with
        // it, off the screen.
        listenToView(Button::TRIGGERED, [] { playShellSound(ShellAssets::COMMON_BTN_CLICK_SOUND); });
        relay(Button::TRIGGERED, LoadEventType::LOBBY);
    }
};

struct SettingsButtonMediator : Mediator<SettingsButtonView> {
    void onRegister() override {
        // No sound here, as the view has already played it.
        relay(ViewEventType::SETTINGS_BUTTON_CLICKED, SettingsEventType::SHOW_SETTINGS_SCREEN);
    }
};

// Levels and experience

struct LevelLabelMediator : Mediator<LevelLabel> {
    void onRegister() override {
        // The answer to INIT_LEVEL has to be this event. Answering with CHECK_LEVEL_UP would make
        // the label ask again without end.
        listen(LevelEventType::UPDATE, [this](int level) { view().updateLevel(level); });
        // The check carries no level, so the label asks for it.
        listen(LevelEventType::CHECK_LEVEL_UP, [this] { dispatch(HeaderEventType::INIT_LEVEL); });
        dispatch(HeaderEventType::INIT_LEVEL);
    }
};

struct XPViewMediator : Mediator<XPView> {
    void onRegister() override {
        const auto& formatter = injector().get<NumberFormatter>();
        // Only the two amounts are formatted; the percentage goes to the bar as a number.
        listen(XPEventType::UPDATE, [this, &formatter](const ProgressVO& progress) {
            view().updateXP(formatter.formatNumber(progress.xp), formatter.formatNumber(progress.nextLevelUpXP),
                            progress.normalizedXP);
        });
        dispatch(HeaderEventType::INIT_XP);
    }
};

struct LevelUpViewMediator : Mediator<LevelUpView> {
    void onRegister() override {
        // Closing is registered before the check for unlocked machines, whose own announcement may
        // follow.
        listenToView(Button::TRIGGERED, [this] { view().removeView(); });
        relay(Button::TRIGGERED, UnlockEventType::CHECK);
    }
};

// The start screens

struct InitialSetupViewMediator : Mediator<InitialSetupView> {
    void onRegister() override {
        using Download = BasicAssetsDownloadEventType;
        listen(Download::START, [this] { view().showDownloadProgress(); });
        listen(Download::PROGRESS, [this](double progress) { view().updateDownloadProgress(progress); });
        listen(Download::ERROR, [this] { view().showNetworkError(); });
        listen(Download::DISK_SPACE_NOT_AVAIL, [this] { view().showDiskSpaceNotAvailableError(); });
        // One view type serves two situations, and the choice is made once, at registration. Over
        // play the button must not ask for the first-time set-up, because ShellMediator answers
        // that by clearing the screen, and the machine under the window would be lost.
        relay(ViewEventType::INITIAL_SETUP_RELOAD_BTN_CLICKED, view().over() == InitialSetupView::Over::Play
                                                                   ? ApplicationEventType::PLAY_ON_REQ
                                                                   : ApplicationEventType::FIRST_TIME_SETUP_REQUEST);
    }
};

struct PlayerLoginViewMediator : Mediator<PlayerLoginView> {
    void onRegister() override {
        // None of these answers closes the screen by itself except the close request, which is the
        // hide event.
        relay(ViewEventType::PLAYER_LOGIN_FB_BTN_CLICKED, FacebookEventType::FB_CONNECT_REQ);
        relay(ViewEventType::PLAYER_LOGIN_GUEST_BTN_CLICKED, PlayerLoginEventType::LOGIN_AS_GUEST);
        relay(ViewEventType::PLAYER_LOGIN_CLOSE_REQ, PlayerLoginEventType::HIDE_REQ);
    }
};

// The pop-ups

struct IAPViewMediator : Mediator<IAPView> {
    void onRegister() override {
        listen(IAPLoadEventType::COMPLETED, &IAPViewMediator::onProductsLoaded);
        listen(IAPLoadEventType::FAILED, &IAPViewMediator::onBillingUnavailable);
        // After a purchase or a cancellation the shop stays open and can be used again. A failed
        // purchase is not handled here: ShellMediator closes the shop for it.
        listen(IAPBuyEventType::SUCCESS, [this] { view().hideBusyIndicator(); });
        listen(IAPBuyEventType::CANCELLED, [this] { view().hideBusyIndicator(); });
        listenToView(IAPViewEventType::BUY_BUTTON_CLICKED, &IAPViewMediator::onBuy);
        relay(IAPViewEventType::CLOSE_BUTTON_CLICKED, IAPEventType::HIDE);

        // The indicator must be up before the request. If the products arrive within the dispatch,
        // onProductsLoaded() has already hidden it, and showing it afterwards would leave it there
        // for good.
        view().showBusyIndicator();
        dispatch(IAPLoadEventType::BEGIN);
    }

    // The indicator goes last, so it covers the shop until the rows are filled.
    void onProductsLoaded(const IAPProductVO& products) {
        view().showIapContainer();
        view().renderProducts(products);
        view().hideBusyIndicator();
    }

    void onBillingUnavailable() {
        view().hideBusyIndicator();
        // No products will come to bring up the shop, so the player needs this button to leave.
        view().showCloseButton();
    }

    // The purchase is named by its row and not by a product, so the shop's rows and the package
    // table must keep the same order. The indicator stays until the outcome arrives.
    void onBuy(int row) {
        view().showBusyIndicator();
        dispatch(IAPBuyEventType::BEGIN, row);
    }
};

struct SettingsViewMediator : Mediator<SettingsView> {
    void onRegister() override {
        relay(ViewEventType::SETTINGS_VIEW_CLOSE_REQ, SettingsEventType::HIDE_SETTINGS_SCREEN);
        relay(ViewEventType::SETTINGS_VIEW_INFO_BTN_CLICKED, SettingsEventType::SHOW_DOWNLOAD_INFO_SCREEN);
        // The question opens over the settings, which stay until the sign-out is confirmed.
        relay(ViewEventType::SETTINGS_VIEW_SIGNOUT_CLICKED, FacebookEventType::SHOW_SIGN_OUT_VIEW);
        // Closes the settings first, which also resumes the modules, and then connects.
        relay(ViewEventType::SETTINGS_VIEW_SIGNIN_CLICKED, SettingsEventType::HIDE_SETTINGS_SCREEN,
              FacebookEventType::FB_CONNECT_REQ);
        // The toggle does not touch the view. The button changes when SOUND_ENABLED_STATUS reports
        // the state, so it shows what is really set.
        relay(ViewEventType::SETTINGS_VIEW_TOGGLE_SOUND, SettingsEventType::TOGGLE_SOUND_ENABLED_STATE);
        listen(SettingsEventType::SOUND_ENABLED_STATUS, [this](bool enabled) { view().showSoundButton(enabled); });
        listen(SettingsEventType::FB_STATUS_CONNECTED,
               [this](const FbProfileVO& profile) { view().showLogout(profile.profilePicUrl, profile.name); });
        listen(SettingsEventType::FB_STATUS_NOT_CONNECTED, [this] { view().showLogin(); });
        // Asks for the sound and the sign-in state, for which the three listeners above stand
        // ready.
        dispatch(SettingsEventType::INIT_SETTINGS_VIEW);
    }
};

struct DownloadInfoViewMediator : Mediator<DownloadInfoView> {
    void onRegister() override {
        relay(ViewEventType::DOWNLOAD_VIEW_CLOSE_REQ, SettingsEventType::HIDE_DOWNLOAD_INFO_SCREEN);
    }
};

struct MergeAccountsViewMediator : Mediator<MergeAccountsView> {
    void onRegister() override {
        using Merge = MergeAccountsEventType;
        // The decision goes out before the hide event, which resumes the modules, so it is made
        // while the machine still stands.
        relay(ViewEventType::MERGE_CONFIRM_SELECTED, Merge::MERGE_CONFIRM, Merge::MERGE_HIDE);
        relay(ViewEventType::MERGE_CANCEL_SELECTED, Merge::MERGE_CANCEL, Merge::MERGE_HIDE);
    }
};

struct FbSignOutViewMediator : Mediator<FbSignOutView> {
    void onRegister() override {
        // The order matters: hiding resumes the modules, and a machine resumed before the session
        // ends could still settle its spin. Cancelling ends no session, so it only hides.
        relay(ViewEventType::FB_SIGN_OUT_CONFIRM_CLICKED, FacebookEventType::FB_DISCONNECT_REQ,
              FacebookEventType::HIDE_SIGN_OUT_VIEW);
        relay(ViewEventType::FB_SIGN_OUT_CANCEL_CLICKED, FacebookEventType::HIDE_SIGN_OUT_VIEW);
    }
};

struct DamagedRecordsViewMediator : Mediator<DamagedRecordsView> {
    void onRegister() override {
        // These relays leave the pop-up open. It goes when the first-time set-up is requested or
        // another start-up failure is shown.
        relay(ViewEventType::RECORDS_BACK_TO_COPY_CLICKED, ApplicationEventType::RECORDS_BACK_TO_COPY_REQ);
        relay(ViewEventType::RECORDS_START_ANEW_CLICKED, ApplicationEventType::RECORDS_START_ANEW_REQ);
        relay(ViewEventType::SECRET_START_ANEW_CLICKED, ApplicationEventType::SECRET_START_ANEW_REQ);
    }
};

struct NetworkLostViewMediator : Mediator<NetworkLostView> {
    void onRegister() override {
        // ShellMediator answers this by closing the pop-up and initializing the application again.
        relay(ViewEventType::NETWORK_RECONNECT_BTN_CLICKED, NetworkEventType::RECONNECT_REQUEST);
    }
};

} // namespace

// Has to run before the first of these views is shown, as a view finds its mediator through this
// table. A new view that relies on context events needs a line here. HeaderView has none because
// its parts are mapped one by one, and NewGameUnlockedView closes itself.
void mapShellViews(mvc::MediatorMap& mediators) {
    mediators.map<InitialSetupView, InitialSetupViewMediator>();
    mediators.map<BalanceView, BalanceViewMediator>();
    mediators.map<LevelLabel, LevelLabelMediator>();
    mediators.map<XPView, XPViewMediator>();
    mediators.map<BackToLobbyButton, BackToLobbyButtonMediator>();
    mediators.map<BuyCoinsButton, BuyCoinsButtonMediator>();
    mediators.map<PlayerLoginView, PlayerLoginViewMediator>();
    mediators.map<IAPView, IAPViewMediator>();
    mediators.map<LevelUpView, LevelUpViewMediator>();
    mediators.map<MergeAccountsView, MergeAccountsViewMediator>();
    mediators.map<HeaderFbProfilePicView, HeaderFbProfilePicMediator>();
    mediators.map<FbSignOutView, FbSignOutViewMediator>();
    mediators.map<NetworkLostView, NetworkLostViewMediator>();
    mediators.map<DamagedRecordsView, DamagedRecordsViewMediator>();
    mediators.map<SettingsButtonView, SettingsButtonMediator>();
    mediators.map<SettingsView, SettingsViewMediator>();
    mediators.map<DownloadInfoView, DownloadInfoViewMediator>();
}

} // namespace korvana::shell
