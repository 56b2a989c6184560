#pragma once

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace korvana::lobby {

struct LobbyConstants {
    /// The name of the lobby's data in its asset store.
    static constexpr auto LOBBY_DATA_CONFIG = "lobby-data";
};

/// Reads the lobby's data: which games have a tile, and which of those are still to come.
class ILobbyDataParser {
public:
    virtual ~ILobbyDataParser() = default;

    /// Throws a DataError that names the key which is missing or wrong.
    virtual void initializeDataObject(const nlohmann::json& data) = 0;
    virtual const std::vector<int>& fetchGamesOrder() const = 0;
    virtual const std::vector<int>& fetchUpComingGames() const = 0;
};

class LobbyDataParser : public ILobbyDataParser {
public:
    void initializeDataObject(const nlohmann::json& data) override;
    const std::vector<int>& fetchGamesOrder() const override { return gamesOrder_; }
    const std::vector<int>& fetchUpComingGames() const override { return upComingGames_; }

private:
    std::vector<int> gamesOrder_;
    std::vector<int> upComingGames_;
};

/// Which game stands at each position of the games list.
class RoomManagerModel {
public:
    void initGamesOrder(std::vector<int> gamesOrder) { gamesOrder_ = std::move(gamesOrder); }
    void initUpComingGames(std::vector<int> upComingGames) { upComingGames_ = std::move(upComingGames); }

    int fetchGameIdAt(int index) const { return gamesOrder_.at(index); }
    int totalGames() const { return static_cast<int>(gamesOrder_.size()); }
    bool isAnUpComingGame(int gameId) const;

private:
    std::vector<int> gamesOrder_;
    std::vector<int> upComingGames_;
};

} // namespace korvana::lobby
