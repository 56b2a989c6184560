/*
 * Connects the lobby's views to the events of the lobby's context and, for the root view, to the
 * module bus. Each mediator subscribes in `onRegister()`, and those whose view waits for data end
 * by dispatching the request for it. The root mediator asks for the assets, builds the screen once
 * the data is there, and then starts to follow downloads and reports the lobby as loaded. Pop-ups
 * do not close themselves: their mediators send a close event, and the root mediator hides the
 * view in answer.
 */
#include "lobby/view/lobby_mediators.h"

#include "core/events/module_events.h"
#include "lobby/events/free_coins_events.h"
#include "lobby/events/lobby_events.h"
#include "lobby/view/free_coins_views.h"
#include "lobby/view/lobby.h"
#include "lobby/view/machine_pop_ups.h"
#include "lobby/view/room_manager_view.h"
#include "platform/base/diagnostics.h"
#include "platform/base/numbers.h"
#include "platform/mvc/view/view_context.h"
#include "platform/runtime/number_formatter.h"

#include <cmath>

namespace korvana::lobby {
namespace {

using core::ModuleEventType;
using mvc::Mediator;
using Progress = core::GameDownloadProgressVO;

/// Stands between the lobby's context, the module bus and the lobby's pop-ups.
class LobbyMediator : public Mediator<Lobby> {
public:
    // The load request goes out last, so that an answer given while it is still being dispatched
    // finds its listeners in place.
    void onRegister() override {
        listen(LobbyEventType::DATA_INITIALIZED, &LobbyMediator::buildScreen);
        listen(LobbyEventType::DATA_REJECTED,
               [this](const std::string& reason) { dispatchToModules(ModuleEventType::LOBBY_DAMAGED, reason); });
        listen(LoadGameEventType::GAME_ASSETS_FOUND, &LobbyMediator::openGame);
        listen(LoadGameEventType::DOWNLOAD_GAME_ASSETS_REQ, &LobbyMediator::openGame);
        listen(LoadGameEventType::DISK_SPACE_NOT_AVAILABLE, &LobbyMediator::sayNoRoom);
        listenForPopUps();
        dispatch(AssetsEventType::LOAD_REQ);
    }

private:
    // Runs when the data is ready. The other modules are told last, when the screen stands and
    // download events are already being heard.
    void buildScreen() {
        view().createLobby();
        // Not before now: a pop-up needs the textures, and the list has just read the downloads' present state.
        listenForDownloads();
        dispatchToModules(ModuleEventType::LOBBY_LOADED);
    }

    // Serves two events, for a game whose files were found and for one whose files are to be
    // fetched. Both become the same request on the module bus, which carries nothing but the id.
    void openGame(int gameId) { dispatchToModules(ModuleEventType::LOAD_GAME_REQ, gameId); }

    /// A tap that did nothing would leave the player guessing: the lobby says what the machine needs, and stays.
    void sayNoRoom(const GameRoomVO& room) {
        console("[Korvana Rovuv] Disk Space Not available");
        // The fewest whole megabytes that are enough, as the download needs more than its bytes.
        constexpr double megabyte = 1024 * 1024;
        // Rounding down and adding one gives a number strictly above the need. Exactly 50 MB
        // (52,428,800 bytes) gives 51, where rounding up would give 50; one byte less also gives
        // 50 here.
        const double megabytes = std::floor(room.bytesNeeded / megabyte) + 1;
        view().showGameNoRoomView(room.gameName, injector().get<runtime::NumberFormatter>().formatNumber(megabytes));
    }

    // Pairs the events that open a pop-up with those that close it. These listeners are set before
    // the assets are requested, while the ones in `listenForDownloads()` wait for the screen.
    void listenForPopUps() {
        listen(LoadGameEventType::GAME_ASSETS_NOT_FOUND,
               [this](const Progress& game) { view().showGameDownloadReqView(game.gameId, game.gameName); });
        listen(LoadGameEventType::GAME_ASSETS_DAMAGED,
               [this](const Progress& game) { view().showGameDamagedView(game.gameName); });
        // The ratio is a share of 1 and the pop-up takes a percentage, so 0.25 is shown as 25. The
        // number is handed over once; later progress goes to the tile's ring and not to this
        // pop-up.
        listen(LoadGameEventType::GAME_DOWNLOADING, [this](const Progress& game) {
            view().showGameAlreadyDownloadingView(game.gameName, toInt32(game.ratio * 100));
        });
        listen(RemoveGameEvent::REMOVE_GAME_CHECK_SUCCESS,
               [this](const Progress& game) { view().showRemoveGameView(game.gameId, game.gameName); });
        listen(HourlyBonusEventType::MEGA_BONUS_TRIGGER, [this] { view().showMegaBonus(); });

        listen(LoadGameEventType::CLOSE_GAME_DOWNLOAD_VIEW, [this] { view().hideGameDownloadReqView(); });
        listen(LoadGameEventType::CLOSE_GAME_DOWNLOADING_VIEW, [this] { view().hideGameAlreadyDownloadingView(); });
        listen(LoadGameEventType::CLOSE_GAME_DOWNLOAD_ERROR_VIEW, [this] { view().hideGameDownloadErrorView(); });
        listen(RemoveGameEvent::CLOSE_REMOVE_GAME_VIEW, [this] { view().hideRemoveGameView(); });
        // `HourlyBonusViewMediator` hears this event too, and resets its progress when the wheel
        // is closed.
        listen(MegaBonusEventType::COLLECTION_COMPLETED, [this] { view().hideMegaBonus(); });
    }

    // Carries download news from the module bus into the lobby's own context, where
    // `RoomManagerMediator` turns it into badges on the tiles.
    void listenForDownloads() {
        listenToModules(ModuleEventType::GAME_ASSETS_DOWNLOAD_PROGRESS, [this](const Progress& progress) {
            dispatch(LoadGameEventType::GAME_DOWNLOAD_PROGRESS_UPDATE, progress);
        });
        listenToModules(ModuleEventType::GAME_ASSETS_DOWNLOAD_COMPLETED,
                        [this](int gameId) { dispatch(LoadGameEventType::GAME_DOWNLOAD_COMPLETED, gameId); });
        // A failed download and a forgotten one differ in the pop-up's text, but both send
        // `GAME_DOWNLOAD_ERROR`, which brings the download indicator back to the tile.
        listenToModules(ModuleEventType::GAME_ASSETS_DOWNLOAD_ERROR, [this](const Progress& game) {
            view().showGameDownloadErrorView(game.gameName);
            dispatch(LoadGameEventType::GAME_DOWNLOAD_ERROR, game.gameId);
        });
        listenToModules(ModuleEventType::GAME_DOWNLOAD_FORGOTTEN, [this](const Progress& game) {
            view().showGameDamagedView(game.gameName);
            dispatch(LoadGameEventType::GAME_DOWNLOAD_ERROR, game.gameId);
        });
        // Opens no pop-up, unlike the two above. The one about missing room comes from
        // `DISK_SPACE_NOT_AVAILABLE`, whose payload also has the game's name and the bytes needed.
        listenToModules(ModuleEventType::GAME_ASSETS_DOWNLOAD_NO_ROOM,
                        [this](int gameId) { dispatch(LoadGameEventType::GAME_DOWNLOAD_NO_ROOM, gameId); });
    }
};

// Feeds the games list and passes its taps on. The list stays empty until `INITIALIZED` answers
// the request at the end of `onRegister()`; an update that comes earlier finds no tile and changes
// nothing.
class RoomManagerMediator : public Mediator<RoomManagerView> {
public:
    void onRegister() override {
        forward(ViewEventType::GAME_BUTTON_CLICKED, RoomManagerEventType::OPEN_GAME_REQ);
        forward(ViewEventType::GAME_LIST_CHANGED, RoomManagerEventType::GAMES_LIST_SCROLL_POS_SAVE_REQ);
        forward(ViewEventType::GAME_BUTTON_LONG_PRESSED, RemoveGameEvent::REMOVE_GAME_CHECK);

        listen(RoomManagerEventType::INITIALIZED, [this](const RoomManagerVO& list) { view().init(list); });
        // This is the request that the download pop-up sends on confirmation, so the ring appears
        // before the first progress arrives.
        listen(LoadGameEventType::INIT_GAME_DOWNLOAD_REQ, [this](int gameId) { view().showDownloadProgress(gameId); });
        listen(LoadGameEventType::GAME_DOWNLOAD_PROGRESS_UPDATE,
               [this](const Progress& progress) { view().updateDownloadProgress(progress.gameId, progress.ratio); });
        listen(LoadGameEventType::GAME_DOWNLOAD_COMPLETED,
               [this](int gameId) { view().removeDownloadProgressComp(gameId); });
        listen(LoadGameEventType::GAME_DOWNLOAD_ERROR, &RoomManagerMediator::showAsNotDownloaded);
        listen(LoadGameEventType::GAME_ASSETS_DELETED, &RoomManagerMediator::showAsNotDownloaded);

        dispatch(RoomManagerEventType::INIT_REQ);
    }

private:
    // Used for a failed download and for deleted files, since either way the machine has to be
    // fetched again. Passing `true` chooses the indicator, and the call also sets an existing ring
    // back to 0.
    void showAsNotDownloaded(int gameId) { view().updateDownloadIconVisibility(gameId, true); }
};

class GameDownloadViewMediator : public Mediator<GameDownloadView> {
public:
    void onRegister() override {
        // Confirming sends two events: the first starts the download and puts the ring on the
        // tile, the second makes the root mediator hide this pop-up. Cancelling sends just the
        // second.
        listenToView(ViewEventType::GAME_DOWNLOAD_CONFIRM_CLICKED, [this](int gameId) {
            dispatch(LoadGameEventType::INIT_GAME_DOWNLOAD_REQ, gameId);
            dispatch(LoadGameEventType::CLOSE_GAME_DOWNLOAD_VIEW);
        });
        relay(ViewEventType::GAME_DOWNLOAD_CANCEL_CLICKED, LoadGameEventType::CLOSE_GAME_DOWNLOAD_VIEW);
    }
};

class GameDownloadingViewMediator : public Mediator<GameDownloadingView> {
public:
    void onRegister() override {
        relay(ViewEventType::GAME_DOWNLOADING_OK_CLICKED, LoadGameEventType::CLOSE_GAME_DOWNLOADING_VIEW);
    }
};

// One mediator is enough for the three kinds of trouble, as they share a view class. Each OK leads
// to one hide, so with several errors piled up the next one comes into view.
class GameDownloadErrorViewMediator : public Mediator<GameDownloadErrorView> {
public:
    void onRegister() override {
        relay(ViewEventType::GAME_DOWNLOAD_ERROR_OK_CLICKED, LoadGameEventType::CLOSE_GAME_DOWNLOAD_ERROR_VIEW);
    }
};

class RemoveGameViewMediator : public Mediator<RemoveGameView> {
public:
    void onRegister() override {
        // The id is the one that the pop-up was opened with: it comes with
        // `REMOVE_GAME_CHECK_SUCCESS` and is kept by the Remove button. Once the files are gone,
        // `GAME_ASSETS_DELETED` updates the tile.
        listenToView(ViewEventType::REMOVE_GAME_REMOVE_CLICKED, [this](int gameId) {
            dispatch(RemoveGameEvent::CLOSE_REMOVE_GAME_VIEW);
            dispatch(LoadGameEventType::REMOVE_GAME_ASSETS, gameId);
        });
        relay(ViewEventType::REMOVE_GAME_CANCEL_CLICKED, RemoveGameEvent::CLOSE_REMOVE_GAME_VIEW);
    }
};

class HourlyBonusViewMediator : public Mediator<HourlyBonusView> {
public:
    void onRegister() override {
        relay(ViewEventType::HOURLY_BONUS_COLLECT_CLICKED, HourlyBonusEventType::COLLECT_REQUEST);
        // Both counts are passed on, so the view knows where its bars stood as well as where they
        // should end.
        listen(HourlyBonusEventType::SHOW_COLLECT, [this](const HourlyBonusViewVO& bars) {
            view().enableCollection(bars.previousCollectCount, bars.newCollectCount);
        });
        listen(HourlyBonusEventType::SHOW_COLLECTED, [this](int count) { view().showCollectedBonus(count); });
        listen(TimerEventType::TICK, [this](const std::string& text) { view().updateTimer(text); });
        listen(TimerEventType::TIME_UP, [this] { view().updateTimer(""); });
        listen(MegaBonusEventType::COLLECTION_COMPLETED, [this] { view().resetProgress(); });
        dispatch(HourlyBonusEventType::INIT_REQUEST);
    }
};

// The wheel cannot be built in the view's constructor, as its data arrives with `INIT_COMPLETE`.
// The request for it is therefore sent after the listener is set.
class MegaBonusViewMediator : public Mediator<MegaBonusView> {
public:
    void onRegister() override {
        listen(MegaBonusEventType::INIT_COMPLETE, [this](const MegaBonusVO& wheel) { view().build(wheel); });
        relay(ViewEventType::MEGA_BONUS_COLLECT_CLICKED, MegaBonusEventType::COLLECT_REQUEST);
        dispatch(MegaBonusEventType::INIT_REQUEST);
    }
};

} // namespace

// Ties a view class to its mediator class. A new pop-up needs a line here, and in `LobbyMediator`
// the listeners that show and hide it.
void mapLobbyMediators(mvc::MediatorMap& mediators) {
    mediators.map<Lobby, LobbyMediator>();
    mediators.map<RoomManagerView, RoomManagerMediator>();
    mediators.map<HourlyBonusView, HourlyBonusViewMediator>();
    mediators.map<MegaBonusView, MegaBonusViewMediator>();
    mediators.map<GameDownloadView, GameDownloadViewMediator>();
    mediators.map<GameDownloadingView, GameDownloadingViewMediator>();
    mediators.map<GameDownloadErrorView, GameDownloadErrorViewMediator>();
    mediators.map<RemoveGameView, RemoveGameViewMediator>();
}

} // namespace korvana::lobby
