#pragma once

#include <string>
#include <string_view>

namespace korvana::bg {

/// The mini-games' folders by bonus game id. The loading does not ask it: it goes by the running machine's folders.
class BonusGamesLocalURLConfigModel {
public:
    /// For an id from "bg-0" to "bg-4"; throws std::out_of_range for any other number.
    std::string fetchLocationForGame(std::string_view gameId) const;
};

} // namespace korvana::bg
