#pragma once

#include "app/options.h"

#include <map>
#include <string>

namespace korvana::monkey {

/// How often a run came to each place of the game, or met each kind of trouble.
using Coverage = std::map<std::string, int>;

/// Plays the real game with so many random taps, drags and waits, on a failing network, and now and then checks that
/// the screen can be left and that every record equals the tally. The same seed and options give the same run. What the
/// game gets wrong ends it with an exception that names the seed.
Coverage runMonkey(app::Options options, unsigned seed, unsigned actions);

/// Kills korvana-drive so many times, in the middle of spins, purchases and downloads, on one data folder. After each
/// the game must start, open its machine whole, and hold every answered write and every payment exactly once. Otherwise
/// it throws as `runMonkey` does; the moment of a kill, though, repeats only roughly.
Coverage runKills(app::Options options, unsigned seed, unsigned kills);

} // namespace korvana::monkey
