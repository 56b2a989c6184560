/*
 * Turns the stream of game events into a queue of due writes and a list of broken rules. A spin
 * request sets what may be written early, the random numbers start the spin and fix its verdict,
 * and the win event settles that verdict into a credit. Free spins and bonus games won are kept as
 * debts, which later spins and collections must pay off. A broken rule is only recorded, so
 * following goes on after it.
 */
#include "tools/monkey/tally.h"

#include "games/common/events/game_events.h"
#include "shell/events/load_events.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <utility>

namespace korvana::monkey {
namespace {

/// The numbers in a payload, whatever stands between them.
template <class Number>
std::vector<Number> numbersIn(std::string payload) {
    // "3 x 50 x 2 = 300" becomes 3, 50, 2 and 300. Reading ends at the first thing that is not a
    // number.
    std::ranges::replace_if(
        payload, [](char character) { return character == ',' || character == 'x' || character == '='; }, ' ');
    std::istringstream stream(payload);
    return {std::istream_iterator<Number>(stream), {}};
}

} // namespace

Sums& Sums::operator+=(const Sums& other) {
    balance += other.balance;
    xp += other.xp;
    return *this;
}

std::string describe(const Sums& sums) {
    return fmt::format("{} coins and {} points", sums.balance, sums.xp);
}

double Tally::coinsOf(int package) {
    // `at` throws for a package outside 0 to 5.
    return std::array{75'000, 115'000, 200'000, 420'000, 900'000, 2'700'000}.at(package);
}

void Tally::follow(const drive::TracedEvent& event) {
    using namespace games;
    const auto is = [&event](const auto&... types) { return ((event.type == types.name()) || ...); };
    seconds_ = event.seconds;
    // Counted before the event is handled, so its own place is `events_ - 1` in the writes below.
    ++events_;

    if (is(shell::LoadEventType::GAME_INSTANCE_REQ)) {
        gameId_ = std::stoi(event.payload);
        // Drops the debts of the last machine. The bet and the lines lie outside the visit and
        // carry over.
        visit_ = {};
    } else if (is(BetEventType::UPDATE)) {
        betPerLine_ = std::stod(event.payload);
    } else if (is(LinesEventType::INIT, LinesEventType::UPDATE, LinesEventType::INCREASED, LinesEventType::DECREASED)) {
        lines_ = std::stoi(event.payload);
    } else if (is(SpinEventType::REQUEST, SpinEventType::FREESPIN_REQUEST)) {
        visit_.isFreeSpin = is(SpinEventType::FREESPIN_REQUEST);
        const double totalBet = betPerLine_ * lines_;
        // With 50 a line on 20 lines, a paid spin changes the record by -1000 coins and 1000
        // points, a free one by the points alone.
        spinAhead_ = {visit_.isFreeSpin ? Sums{.xp = totalBet} : Sums{-totalBet, totalBet}};
    } else if (is(SpinEventType::RANDOM_NUMBERS_DONE)) {
        // `startSpin` queues the same change as a due write, so leaving it here would count it
        // twice.
        spinAhead_.clear();
        startSpin(numbersIn<int>(event.payload));
    } else if (is(WinEventType::WIN, WinEventType::NO_WIN)) {
        require(visit_.turning.has_value(), "a spin was credited twice");
        // Taking the verdict out is what exposes a second credit for the same spin: that one finds
        // nothing here.
        const Verdict verdict = std::exchange(visit_.turning, {}).value_or(Verdict{});
        require(verdict.coins == (is(WinEventType::WIN) ? std::stod(event.payload) : 0), "a spin paid wrongly");
        visit_.freeSpinsOwed += verdict.freeSpins;
        visit_.bonusGameOwed = verdict.bonusGame;
        // Credits what the referee worked out, not what the game announced. A lost spin is due a
        // write too, of 0 coins.
        credit(verdict.coins);
    } else if (event.type.ends_with(".SCORE_INITIALIZED")) {
        // "PRIZES x BET = TOTAL", some games having a multiplier after the bet.
        const auto score = numbersIn<double>(event.payload);
        // The total is the last number, so a third number is a multiplier only when there are
        // four.
        visit_.bonusScore = score.at(0) * betPerLine_ * (score.size() > 3 ? score[2] : 1);
    } else if (event.type.ends_with("COLLECTION_COMPLETE")) {
        require(std::exchange(visit_.bonusGameOwed, false), "a bonus game that had not been won was credited");
        credit(visit_.bonusScore);
    }
}

void Tally::connect(const std::string& player) {
    player_ = player;
}

std::vector<Sums> Tally::writtenAhead() const {
    if (visit_.bonusGameOwed && visit_.bonusScore > 0)
        return {{.balance = visit_.bonusScore}};
    return spinAhead_;
}

void Tally::purchase(const std::string& buyer, const std::string& token) {
    // A purchase by someone other than the connected player adds no write here.
    if (buyer == player_)
        credit(0, token);
}

void Tally::startSpin(const std::vector<int>& stops) {
    require(!visit_.turning, "a spin started before the last one had been credited");
    require(!visit_.bonusGameOwed, "a spin started in place of a bonus game");
    const double totalBet = betPerLine_ * lines_;
    if (visit_.isFreeSpin) {
        require(visit_.freeSpinsOwed-- > 0, "a spin was free that had not been won");
    } else {
        require(visit_.freeSpinsOwed == 0, "a spin was charged in place of a free one");
    }
    writes.push_back({player_, {visit_.isFreeSpin ? 0 : -totalBet, totalBet}, events_ - 1});
    // Judged with the bet and lines of this moment, so a change while the reels turn does not
    // alter the win.
    visit_.turning = referee().judge(stops, betPerLine_, lines_, visit_.isFreeSpin);
}

void Tally::credit(double coins, const std::string& token) {
    writes.push_back({player_, {.balance = coins}, events_ - 1, token});
}

void Tally::require(bool holds, const char* otherwise) {
    if (!holds)
        breaches.push_back(fmt::format("{} ({}, at {:.2f} s)", otherwise, referee().name(), seconds_));
}

} // namespace korvana::monkey
