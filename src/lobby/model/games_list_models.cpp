/*
 * Reads the tiles' order and the games still to come from the "roomManager" object, and looks a
 * game up among the latter by a linear search.
 */
#include "lobby/model/games_list_models.h"

#include "platform/json/json_field.h"

#include <algorithm>

namespace korvana::lobby {

void LobbyDataParser::initializeDataObject(const nlohmann::json& data) {
    const JsonField roomManager = JsonField(data)["roomManager"];
    gamesOrder_ = roomManager["gamesOrder"].integers();
    upComingGames_ = roomManager["upComingGames"].integers();
}

bool RoomManagerModel::isAnUpComingGame(int gameId) const {
    return std::ranges::count(upComingGames_, gameId) > 0;
}

} // namespace korvana::lobby
