#pragma once

#include <map>
#include <string>
#include <vector>

namespace korvana::monkey {

/// What one spin wins.
struct Verdict {
    double coins = 0;
    int freeSpins = 0;
    bool bonusGame = false;
};

/// Works out a machine's wins from its data file alone. It shares no code with the engine, so that each checks the
/// other.
class Referee {
public:
    /// The one for a game id. Throws when no machine has it.
    static const Referee& of(int gameId);

    Verdict judge(const std::vector<int>& stops, double betPerLine, int lines, bool isFreeSpin) const;

    const std::string& name() const { return name_; }
    const std::vector<std::vector<int>>& strips() const { return strips_; }

private:
    Referee(std::string name, bool hasWildReel, bool paysBothWays);

    double pay(int symbol, int count) const;
    double bestRun(const std::vector<int>& line) const;

    std::string name_;
    bool hasWildReel_;
    bool paysBothWays_;
    int rows_ = 0;
    double xWildFactor_ = 1;
    std::vector<std::vector<int>> strips_;
    /// For each line, its row on every reel.
    std::vector<std::vector<int>> lines_;
    /// By symbol and count.
    std::map<std::pair<int, int>, double> pays_;
};

} // namespace korvana::monkey
