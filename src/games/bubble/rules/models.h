#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>
#include <vector>

namespace korvana::games::bubble {

/// The name of the round's data in the machine's store.
inline constexpr std::string_view GAMEPLAY_FILE = "gameplay";

/// Reads the round's "gameplay" data.
class IBgDataParser {
public:
    virtual ~IBgDataParser() = default;

    /// The data must outlive the calls that read it.
    virtual void initializeDataObject(const nlohmann::json& data) = 0;
    /// A fresh copy of the base prizes. Throws a DataError when there are none, or one is negative.
    virtual std::vector<double> fetchWinnings() const = 0;
};

class BgDataParser final : public IBgDataParser {
public:
    void initializeDataObject(const nlohmann::json& data) override { data_ = &data; }
    std::vector<double> fetchWinnings() const override;

private:
    const nlohmann::json* data_ = nullptr;
};

/// The mean pay of a round in bets per line: the deal is even, so the pick is any of the prizes.
double meanPay(const nlohmann::json& gameplay, double bonusMultiplier);

/// What the current round is played with.
class BgDataModel {
public:
    /// Every prize, the bonus multiplier applied.
    const std::vector<double>& winnings() const { return winnings_; }
    void initWinnings(std::vector<double> winnings) { winnings_ = std::move(winnings); }

    /// The indexes of the bonus cells.
    const std::vector<int>& symbolsPositions() const { return cells_; }
    void initSymbolsPositions(std::vector<int> cells) { cells_ = std::move(cells); }
    int totalObjects() const { return static_cast<int>(cells_.size()); }

private:
    std::vector<double> winnings_;
    std::vector<int> cells_;
};

/// The state of the current round.
class BgGameModel {
public:
    /// The prize under each pick object.
    const std::vector<double>& objectWinnings() const { return objectWinnings_; }
    void initObjectWinnings(std::vector<double> prizes) { objectWinnings_ = std::move(prizes); }
    double fetchWinningsFor(int object) const { return objectWinnings_.at(object); }

    void reset() { *this = {}; }

    /// What has been picked, in bets per line.
    double winnings = 0;

private:
    std::vector<double> objectWinnings_;
};

} // namespace korvana::games::bubble
