#pragma once

#include "app/options.h"

#include <chrono>
#include <string_view>
#include <vector>

namespace korvana::figures {

// What the measurements share. Each runs in a child of korvana-figures and hands its figures to the parent through
// `report` and `reportText`.

using Clock = std::chrono::steady_clock;

/// Every draw that no stops were queued for, free spins and the bonus games' included, is the same in every run.
constexpr unsigned measuredSeed = 7;
constexpr std::string_view measuredMachine = "pirates";

double secondsSince(Clock::time_point start);

/// A figure, as the line "figure NAME VALUE" that the table reads.
void report(std::string_view name, double value);
/// Words that go with the figures, as the line "text NAME TEXT".
void reportText(std::string_view name, std::string_view text);

/// The value below which the given share of the values lies; 1 gives the largest, and none gives 0.
double percentile(std::vector<double> values, double share);

/// The pages of memory that the process holds now, in bytes.
double residentBytes();

/// Waits until the driver has drawn everything it was sent.
void finishDrawing();

/// The game as measured: 1280x720.
app::Options wideOptions();

} // namespace korvana::figures
