/*
 * Builds the lobby's scene and shows and hides its pop-ups. The context made in inject wires the
 * commands and mediators for the views placed under this object. Pop-ups are added as children of
 * the lobby and are later found again by their type, so no pointers to them are kept.
 */
#include "lobby/view/lobby.h"

#include "lobby/lobby_context.h"
#include "lobby/view/free_coins_views.h"
#include "lobby/view/machine_pop_ups.h"
#include "lobby/view/room_manager_view.h"
#include "lobby/view/view_support.h"
#include "platform/controls/pop_up_manager.h"

#include <ranges>

namespace korvana::lobby {

using controls::PopUpManager;
using display::Image;

Lobby::Lobby() = default;
Lobby::~Lobby() = default;

void Lobby::inject(mvc::Injector& parent) {
    context_ = std::make_unique<LobbyContext>(*this, parent);
    context_->start();
}

void Lobby::createLobby() {
    add<Image>(lobbyTexture(LobbyAssets::BKG_LOBBY));
    add<RoomManagerView>(layout().whole(Keys::ROOM_MANAGER_X), layout().whole(Keys::ROOM_MANAGER_Y));

    auto& leftCover = add<Image>(lobbyTexture(LobbyAssets::SPR_LOBBY_MASK));
    auto& rightCover = addAt<Image>(layout()[Keys::LOBBY_MASK_X], 0, leftCover.texture);
    // Mirrors the left cover's picture, which then reaches leftwards from LOBBY_MASK_X.
    rightCover.scaleX = -1;
    // The covers lie above the games list, so they must let touches through to the tiles beneath.
    leftCover.touchable = rightCover.touchable = false;

    PopUpManager::setRoot(this);
}

void Lobby::createHourlyBonusView() {
    add<HourlyBonusView>(layout().whole(Keys::HOURLY_BONUS_X), layout().whole(Keys::HOURLY_BONUS_Y));
}

void Lobby::createFooter() {
    addAt<display::Quad>(0, 700, 1024, 150, 0x000000);
}

// The pop-ups name their root: while one of the shell's is open the manager's root is the shell, and a pop-up put
// there would be outside the lobby's context and get no mediator.
template <class View, class... Args>
void Lobby::showOverDimmedLobby(Args&&... args) {
    PopUpManager::show<View>({.overlay = controls::blackOverlay(0.75), .parent = this}, std::forward<Args>(args)...);
}

// Searches from the child added last, so of several pop-ups of one type the uppermost goes. It
// returns at once, since the removal may change the list being walked. Without a match it does
// nothing. Only direct children are searched, which is why the pop-ups are shown with the lobby as
// their parent.
template <class View>
void Lobby::hideTopmost() {
    for (const auto& child : children() | std::views::reverse) {
        if (dynamic_cast<View*>(child.get()))
            return PopUpManager::removePopUp(child.get());
    }
}

void Lobby::showGameDownloadReqView(int gameId, const std::string& gameName) {
    showOverDimmedLobby<GameDownloadView>(gameId, gameName);
}

void Lobby::hideGameDownloadReqView() {
    hideTopmost<GameDownloadView>();
}

void Lobby::showGameAlreadyDownloadingView(const std::string& gameName, int percentDownloaded) {
    showOverDimmedLobby<GameDownloadingView>(gameName, percentDownloaded);
}

void Lobby::hideGameAlreadyDownloadingView() {
    hideTopmost<GameDownloadingView>();
}

// Three troubles share one view type and differ only in the Trouble passed: a failed unpacking,
// damage found on the device, and lack of room.
void Lobby::showGameDownloadErrorView(const std::string& gameName) {
    showOverDimmedLobby<GameDownloadErrorView>(gameName, GameDownloadErrorView::Trouble::Unpacking);
}

void Lobby::showGameDamagedView(const std::string& gameName) {
    showOverDimmedLobby<GameDownloadErrorView>(gameName, GameDownloadErrorView::Trouble::DamagedOnDevice);
}

void Lobby::showGameNoRoomView(const std::string& gameName, const std::string& megabytes) {
    showOverDimmedLobby<GameDownloadErrorView>(gameName, GameDownloadErrorView::Trouble::NoRoom, megabytes);
}

// Closes the pop-up of whichever trouble is uppermost, as the search goes by type alone.
void Lobby::hideGameDownloadErrorView() {
    hideTopmost<GameDownloadErrorView>();
}

void Lobby::showRemoveGameView(int gameId, const std::string& gameName) {
    showOverDimmedLobby<RemoveGameView>(gameId, gameName);
}

void Lobby::hideRemoveGameView() {
    hideTopmost<RemoveGameView>();
}

// Centred, and without the dimming overlay that the other pop-ups ask for.
void Lobby::showMegaBonus() {
    PopUpManager::show<MegaBonusView>({.centered = true, .parent = this});
}

void Lobby::hideMegaBonus() {
    hideTopmost<MegaBonusView>();
}

void Lobby::onDispose() {
    core::KVAssetManager::lobbyInstance().purge();
}

} // namespace korvana::lobby
