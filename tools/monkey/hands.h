#pragma once

#include "tools/drive/driver.h"

#include <random>

namespace korvana::monkey {

/// Gives the game input that nobody planned. It goes by what can be hit on the screen, and knows of the controls only
/// how tempting each one is.
class Hands {
public:
    Hands(drive::Driver& game, unsigned seed) : game_(game), dice_(seed) {}

    /// One tap, long press, drag or wait.
    void act();
    /// Taps its way out of whatever is on the screen, until the lobby or a machine is ready for the player.
    void comeToRest();

    /// The lobby's tile that it goes for.
    int wantedMachine = 0;

private:
    struct Target {
        std::string name;
        Point point;
    };

    std::vector<Target> targets();
    bool isAtRest(const std::vector<Target>& targets);
    double between(double low, double high) { return std::uniform_real_distribution(low, high)(dice_); }
    Point anywhere();

    drive::Driver& game_;
    std::mt19937 dice_;
};

} // namespace korvana::monkey
