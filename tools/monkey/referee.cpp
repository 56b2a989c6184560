/*
 * Replays a spin by the rules: the stops are laid out as a window of symbols, each pay line is
 * read from it, and the pay table prices what is found. `of` builds the referees of all machines
 * on its first call and keeps them. The constructor fills strips, pays and lines from JSON;
 * `judge` then asks `bestRun` for each line's best win, and `bestRun` asks `pay` about each
 * candidate run.
 */
#include "tools/monkey/referee.h"

#include "games/catalog/catalog.h"
#include "platform/runtime/files.h"
#include "platform/runtime/runtime.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace korvana::monkey {
namespace {

enum Symbol { Wild = 0, Scatter = 1, Bonus = 2, XWild = 3, Multiplier = 4, FirstOrdinary = 100 };

nlohmann::json readContent(const std::string& file) {
    return nlohmann::json::parse(runtime::readPath(runtime::executableFolder() / "../../content" / file));
}

int countOf(const std::vector<int>& symbols, int symbol) {
    return static_cast<int>(std::ranges::count(symbols, symbol));
}

} // namespace

const Referee& Referee::of(int gameId) {
    // The first call reads the files of every machine, so one bad file makes it throw whatever id
    // was asked for. The map does not change afterwards, so references into it stay valid.
    static const std::map<int, Referee> referees = [] {
        std::map<int, Referee> all;
        for (const auto* machine : games::allMachines())
            all.emplace(machine->gameId,
                        Referee(std::string(machine->name), machine->rules.wildReel, machine->rules.bothDirections));
        return all;
    }();
    return referees.at(gameId);
}

Referee::Referee(std::string name, bool hasWildReel, bool paysBothWays)
    : name_(std::move(name)), hasWildReel_(hasWildReel), paysBothWays_(paysBothWays) {
    const nlohmann::json data = readContent("games/" + name_ + "/gamedata.json");
    data.at("rowsCount").get_to(rows_);
    data.at("symbolDistribution").get_to(strips_);
    for (const auto& row : data.at("payTable")) {
        for (const auto& [key, value] : row.at("payout").items()) {
            // This key is not a count, and `std::stoi` would throw on it.
            if (key == "multFactor")
                xWildFactor_ = value;
            else
                pays_[{row.at("id").get<int>(), std::stoi(key)}] = value;
        }
    }
    const nlohmann::json shared = readContent("shell/generic-data.json");
    for (const auto& line : shared.at("paylines"))
        lines_.push_back(line.at("reelCode"));
}

double Referee::pay(int symbol, int count) const {
    const auto found = pays_.find({symbol, count});
    return found == pays_.end() ? 0 : found->second;
}

/// A wild stands in for an ordinary symbol. An x-wild does so for a wild too, and multiplies the run that it helps.
double Referee::bestRun(const std::vector<int>& line) const {
    // A run begins at the line's first symbol and stops before the first one outside the set.
    const auto runOf = [&line](std::initializer_list<int> symbols) {
        const auto fits = [&](int symbol) { return std::ranges::count(symbols, symbol) > 0; };
        return std::vector(line.begin(), std::ranges::find_if_not(line, fits));
    };
    const auto payOf = [this](int symbol, const std::vector<int>& run) {
        const bool isHelped = symbol != XWild && countOf(run, XWild) > 0;
        return pay(symbol, static_cast<int>(run.size())) * (isHelped ? xWildFactor_ : 1);
    };

    double best = std::max(payOf(XWild, runOf({XWild})), payOf(Wild, runOf({Wild})));
    if (countOf(line, Wild) > 0)
        best = std::max(best, payOf(Wild, runOf({Wild, XWild})));
    // Only the first ordinary symbol can head a run, as any other would lie behind it. In 0, 3,
    // 100, 100, 101 the run of 100 is four long, and its pay is multiplied because of the 3.
    const auto ordinary = std::ranges::find_if(line, [](int symbol) { return symbol >= FirstOrdinary; });
    return ordinary == line.end() ? best : std::max(best, payOf(*ordinary, runOf({*ordinary, Wild, XWild})));
}

Verdict Referee::judge(const std::vector<int>& stops, double betPerLine, int lines, bool isFreeSpin) const {
    const int reels = static_cast<int>(strips_.size());
    std::vector<int> cells;
    for (int reel = 0; reel < reels; ++reel) {
        const bool isWild = isFreeSpin && hasWildReel_ && reel == reels / 2;
        // A strip is a ring: stop 30 of 32 shows positions 30, 31 and 0 in three rows. Cells lie
        // reel by reel, as the index `reel * rows_ + row` below expects.
        for (int row = 0; row < rows_; ++row)
            cells.push_back(isWild ? Wild : strips_[reel][(stops.at(reel) + row) % strips_[reel].size()]);
    }

    // Both symbols count anywhere in the window. Multipliers pay on the whole stake, while the
    // table's figure for scatters is a number of free spins.
    Verdict verdict{.coins = pay(Multiplier, countOf(cells, Multiplier)) * betPerLine * lines,
                    .freeSpins = static_cast<int>(pay(Scatter, countOf(cells, Scatter)))};
    for (int index = 0; index < lines; ++index) {
        std::vector<int> line;
        for (int reel = 0; reel < reels; ++reel)
            line.push_back(cells[reel * rows_ + lines_.at(index)[reel]]);
        // Only the better direction pays, not the sum of both.
        const double backwards = paysBothWays_ ? bestRun({line.rbegin(), line.rend()}) : 0;
        verdict.coins += std::max(bestRun(line), backwards) * betPerLine;
        verdict.bonusGame = verdict.bonusGame || pay(Bonus, countOf(line, Bonus)) > 0;
    }
    return verdict;
}

} // namespace korvana::monkey
