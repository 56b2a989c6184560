#pragma once

#include "tests/support/machine/machine_journey.h"

namespace korvana::test {

/// A visit to a machine on which the player wins bonus games, and can see under their tiles.
class BonusVisit : public MachineJourney {
public:
    using Wanted = std::function<bool(const std::string& tile)>;

    /// What a tile with a map reads as.
    static constexpr auto MAP = "map";

    using MachineJourney::MachineJourney;

    /// Wins a bonus game that is worth at least this multiplier, and waits until the mini-game begins to load.
    void spinBonus(double leastMultiplier = 1);
    /// The same, on to the intro screen and past it.
    void startMiniGame(double leastMultiplier = 1);

    /// What the tiles of the screen hide: a label's text, a character's texture or MAP.
    std::vector<std::string> tiles();
    /// Taps the first tile that can be picked and for which `wanted` holds, and gives what it hides.
    std::string pick(const Wanted& wanted);
    /// Spends every pick on a pick-budget board, on amounts, and gives their sum.
    double spendPicksOnAmounts();

    std::string textOf(std::string_view name) { return std::string(node(name).shownText()); }
    /// Waits for a screen, and expects it to come so long after the last pick, with its own music and no other.
    void expectScreen(std::string_view section, std::string_view track, std::optional<double> secondsAfterPick = {});

    /// On the score screen: expects these winnings to be shown, to be credited once, and the machine to come back.
    void collect(double winnings, double pickedMultiplier = 1);

    double baseMultiplier = 0;

private:
    games::Grid spunSymbols_;
    double pickedAt_ = 0;
};

/// The mini-game's tracks that are playing.
std::vector<std::string> screenMusic();
bool isHeard(const std::string& sound);

/// The number in a text such as "1,250", "x3" or "+2".
double numberIn(std::string text);
bool isAmount(const std::string& tile);
bool isExtraPick(const std::string& tile);
bool isGameOver(const std::string& tile);

} // namespace korvana::test
