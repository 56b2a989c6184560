#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace korvana::core {

/// One entry of the games list.
struct GameVO {
    int id = 0;
    std::string name;
};

/// One pay line: the rows that it pays on, and the path that shows it.
struct PayLineVO {
    static constexpr int MOVE_TO = 1;
    static constexpr int LINE_TO = 2;

    std::vector<int> reelCode;      ///< For each reel from the left, the row; 0 is the top one.
    std::vector<double> coordsData; ///< x, y pairs, in the pay-line data's own pixels.
    std::vector<int> commands;      ///< MOVE_TO or LINE_TO, one for each pair.
    double thickness = std::numeric_limits<double>::quiet_NaN();
    std::uint32_t color = 0xFFFFFF;
};

/// The state of a series of free spins.
struct ScatterVO {
    unsigned pendingSpins = 0;
    unsigned completedSpins = 0;
    double winnings = 0;

    bool operator==(const ScatterVO&) const = default;
};

/// How far a machine's download has come.
struct GameDownloadProgressVO {
    static constexpr double NOT_DOWNLOADED = -1;

    int gameId = 0;
    double ratio = 0; ///< 0 to 1, or NOT_DOWNLOADED.
    std::string gameName;
};

std::string describe(const ScatterVO& scatter);
std::string describe(const GameDownloadProgressVO& progress);

} // namespace korvana::core
