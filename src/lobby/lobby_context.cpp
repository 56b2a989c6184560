/*
 * Wires one visit to the lobby at startup: commands first, then the models and services they ask
 * the injector for, and the mediators last.
 */
#include "lobby/lobby_context.h"

#include "lobby/commands/lobby_commands.h"
#include "lobby/model/free_coins_models.h"
#include "lobby/model/games_list_models.h"
#include "lobby/services/countdown_timer_service.h"
#include "lobby/view/lobby_mediators.h"

namespace korvana::lobby {

void LobbyContext::startup() {
    mapAssetCommands(commands());
    mapGamesListCommands(commands());
    mapFreeCoinsCommands(commands());

    injector().mapSingleton<HourlyBonusModel>();
    injector().mapSingleton<MegaBonusModel>();
    injector().mapSingleton<RoomManagerModel>();
    // Mapped under its interface, because the commands ask for ILobbyDataParser.
    injector().mapSingleton<ILobbyDataParser, LobbyDataParser>();
    injector().mapClass<CountdownTimerService>();

    mapLobbyMediators(mediators());
}

} // namespace korvana::lobby
