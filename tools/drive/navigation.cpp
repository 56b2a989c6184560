// The part of the driver that knows the game's screens.

#include "tools/drive/driver.h"

#include "app/application.h"
#include "app/main_entry.h"
#include "app/modules.h"
#include "core/events/module_events.h"
#include "core/interfaces/game_asset_service.h"
#include "core/interfaces/player.h"
#include "core/view/modules.h"
#include "lobby/view/lobby_assets.h"
#include "platform/controls/tiled_list.h"
#include "shell/account/player_data_service.h"
#include "shell/view/header_view.h"
#include "shell/view/shell_assets.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace korvana::drive {
namespace {

using lobby::LobbyAssets;
using shell::ShellAssets;

constexpr double popUpSeconds = 0.6;
/// How long a pop-up may stand in the way before it is taken to wait for the player.
constexpr double coverPatience = 5;

/// The header comes over a screen when that has loaded.
template <class Module>
bool hasLoaded(Driver& game) {
    // With no screen at all the cast gives null, so the moment between two screens counts as not
    // loaded.
    return dynamic_cast<Module*>(game.screen()) && !game.shown<shell::HeaderView>().empty();
}

/// Waiting is in vain once the game asks the player to try again. What it says, if anything, goes on one line.
void refuseErrorScreens(Driver& game) {
    for (const char* sign : {ShellAssets::INITIAL_SETUP_RELOAD_BTN_UP, ShellAssets::CONNECTION_LOST_BKG,
                             ShellAssets::RECORDS_DAMAGED_BKG, LobbyAssets::GAME_DOWNLOAD_ERROR_BKG})
        if (game.isShown(sign)) {
            std::string said = fmt::format("{}", fmt::join(game.texts(), " "));
            std::ranges::replace(said, '\n', ' ');
            throw DriveError(fmt::format("the game shows an error (\"{}\"){}{}", sign, said.empty() ? "" : ": ", said));
        }
}

// Finds a tile by the texture of its first child, as the position in the list need not be the
// game's id. The range check must come before `GAME_TILES` is indexed; an id out of range and an
// id without a tile end in the same error.
controls::Tile& tileOf(const controls::TiledList& list, int gameId) {
    if (gameId >= 0 && gameId < std::ssize(LobbyAssets::GAME_TILES))
        for (int index = 0; index < list.tileCount(); ++index)
            if (list.tile(index).children().front()->shownTexture() == LobbyAssets::GAME_TILES[gameId].up)
                return list.tile(index);
    throw DriveError(fmt::format("the lobby has no tile for the game {}", gameId));
}

} // namespace

// Each look takes at most one step, a tap or a frame, and then checks for the lobby. From the
// login screen it taps the guest button, from a machine the way back; on any other screen it only
// lets time pass. If the lobby is already open, the first look ends the wait without a tap.
void Driver::openLobby() {
    std::optional<double> coveredSince;
    waitFor("the lobby", [&] {
        refuseErrorScreens(*this);
        if (isShown(ShellAssets::PLAYER_LOGIN_GUEST_BTN_UP)) {
            tap(ShellAssets::PLAYER_LOGIN_GUEST_BTN_UP);
        } else if (hasLoaded<core::IGameModule>(*this)) {
            const display::DisplayObject& back = *shown<shell::BackToLobbyButton>().at(0);
            if (const auto cover = coverOf(back)) {
                // A pop-up may be on its way out; one that stays waits for the player.
                coveredSince = coveredSince.value_or(runtime::realTime());
                // Covered first at 10 s, the button makes this throw at the first look from 15 s
                // on.
                if (runtime::realTime() - *coveredSince >= coverPatience)
                    throw DriveError(fmt::format("the way back to the lobby is covered by {}: play on first", *cover));
                runtime().step();
            } else {
                // Two short covers with a gap between them must not add up to one long one.
                coveredSince.reset();
                tap(back);
            }
        }
        return hasLoaded<core::ILobbyModule>(*this);
    });
    // The lobby can have loaded while the overlay still has something in it, so this is a wait of
    // its own.
    waitFor("the splash to go", [this] { return application().main().engine().nativeOverlay().children().empty(); });
}

Point Driver::reachTile(int gameId) {
    const auto lists = shown<controls::TiledList>();
    if (lists.empty())
        throw DriveError("the lobby is not shown");
    const controls::TiledList& list = *lists.front();
    const controls::Tile& tile = tileOf(list, gameId);
    const Point middle = centerOf(list);
    waitFor("the machine's tile to come into view", [&] {
        const display::Rect bounds = tile.stageBounds();
        // The tile must be in view over its whole width; one that is cut off at either edge calls
        // for another drag.
        if (bounds.x >= 0 && bounds.x + bounds.width <= stage().stageWidth)
            return true;
        // The sign gives the direction. On a stage 800 wide, a tile beyond the left edge gives a
        // reach of 100, and the finger moves 200 to the right around the list's middle; a tile
        // beyond the right edge gives -100, and it moves 200 to the left.
        const double reach = stage().stageWidth / (bounds.x < 0 ? 8 : -8);
        drag({middle.x - reach, middle.y}, {middle.x + reach, middle.y});
        for (double position = -1; std::exchange(position, list.scrollPosition()) != position;)
            runtime().step();
        return false;
    });
    return centerOf(tile);
}

void Driver::open(int gameId) {
    openLobby();
    if (!app::machineModules().contains(gameId))
        throw DriveError(fmt::format("there is no machine with the id {}", gameId));
    const auto& downloads = injector().get<core::IGameAssetService>();
    // A machine that is present skips all this, and one already on its way is only waited for; the
    // tile and the button are tapped just when no download is running.
    if (!downloads.isGamePresentLocally(gameId)) {
        if (!downloads.isGameDownloading(gameId)) {
            tap(reachTile(gameId));
            // The offer needs time to grow in before its button is tapped.
            wait(popUpSeconds);
            // A machine whose files were found damaged is removed, and the tap says so in place of the offer.
            refuseErrorScreens(*this);
            tap(LobbyAssets::GAME_DOWNLOAD_BTN_UP);
        }
        // This ends when the download stops, whether it succeeded or failed, which is why the
        // error screens are checked next.
        waitFor("the download", [&] { return !downloads.isGameDownloading(gameId); });
        refuseErrorScreens(*this);
        // The event may have come during the wait above. It still counts, because neither that
        // wait nor the check marks events as old.
        until(core::ModuleEventType::GAME_ASSETS_DOWNLOAD_COMPLETED);
    }
    tap(reachTile(gameId));
    waitFor("the machine to load", [this] {
        refuseErrorScreens(*this);
        return hasLoaded<core::IGameModule>(*this);
    });
}

PlayerState Driver::state() {
    runtime().settle();
    const Owner asking;
    std::optional<nlohmann::json> record;
    bool failed = false;
    injector().get<shell::PlayerDataService>().playing().load(
        asking, [&](const nlohmann::json& loaded) { record = loaded; }, [&](const backend::Error&) { failed = true; });
    runtime().settle();
    // Either callback ends the wait, so a failed load is reported at once and not after the full
    // patience.
    waitFor("the player's record", [&] { return record || failed; });
    if (!record)
        throw DriveError("the service did not give the player's record");
    // `at` throws if the record lacks a field, so a missing balance is never taken for 0.
    return {injector().get<core::IPlayerCacheModel>().balance(), {record->at("balance"), record->at("xp")}};
}

} // namespace korvana::drive
