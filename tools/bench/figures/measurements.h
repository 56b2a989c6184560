#pragma once

#include <filesystem>
#include <string_view>

namespace korvana::figures {

// The measurements, each of which reports its figures (see measurement.h). Each runs in a child process of its own, so
// that one does not warm up or fill the memory of the next.

/// The frames of a machine while it spins and wins: the game's work, draw calls, and the frame on the software
/// renderer beside three blended layers.
void measureFrames();

/// Waiting times, and the longest frames, on a loop paced at 60 frames a second as the game's own is. Each figure's
/// name begins with `prefix`.
void measureWaits(std::string_view prefix = {});
/// The same on a GL that has never drawn the game, as on a new device: Mesa's shader cache is off, so that every way
/// of drawing is compiled anew. Its figures begin with "cold-".
void measureColdWaits();

/// The memory of an empty frame in a window of the same size, and nothing else.
void measureEmptyWindow();
/// The memory of the game, in the lobby and over trips between the lobby and the machines.
void measureTrips(int trips);

/// korvana-drive's game time per real time.
void measureDrive();

/// korvana-bake from nothing into `folder`, and again.
void measureBake(const std::filesystem::path& folder);

/// korvana-bench-service's saves beside pgbench's updates, as deployed by default and with the loops left to move.
void measureService();

} // namespace korvana::figures
