#pragma once

#include "games/common/rules/reels.h"

#include <functional>
#include <string_view>

namespace korvana::drive {
class Driver;
}

namespace korvana::figures {

/// Stops at which a machine's reels show each kind of spin, found by the engine's own evaluation.
struct PlannedSpins {
    games::Stops noWin, lineWin, bigWin, megaWin, freeSpins, bonusGame;
};

PlannedSpins planSpins(std::string_view machineName);

/// Runs one frame around a piece of the game's work.
using Frame = std::function<void(const std::function<void()>& act)>;

/// Taps the spin button for a spin that stops where it is told, and plays through all that the spin brings, a pop-up,
/// free spins or a bonus game, until the machine rests again. Each step is one frame.
void playSpin(drive::Driver& game, const Frame& frame, const games::Stops& stops);

} // namespace korvana::figures
