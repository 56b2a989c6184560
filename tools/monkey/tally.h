#pragma once

#include "tools/drive/trace.h"
#include "tools/monkey/referee.h"

#include <deque>
#include <optional>
#include <stdexcept>

namespace korvana::monkey {

/// Something that the game got wrong.
class Finding : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A record's two sums, or a change of them.
struct Sums {
    double balance = 0;
    double xp = 0;

    Sums& operator+=(const Sums& other);
    bool operator==(const Sums&) const = default;
};
std::string describe(const Sums& sums);

inline constexpr Sums newPlayer{10'000, 0};

/// One change of a record that the game has to send.
struct Write {
    std::string player;
    Sums change;
    /// The place among the events followed of the one that asks for it.
    std::size_t event = 0;
    /// Of the purchase that it credits, whose coins are not in `change`.
    std::string token;
};

/// Follows the game's events, and says from the rules of play alone what the game has to write. A spin's experience is
/// written as its reels start, with a paid spin's stake, apart from its credit.
class Tally {
public:
    /// The coins of a package, the smallest being 0.
    static double coinsOf(int package);

    void follow(const drive::TracedEvent& event);
    /// This player's record has been loaded.
    void connect(const std::string& player);
    void purchase(const std::string& buyer, const std::string& token);

    const std::string& player() const { return player_; }
    /// What the game may have written already for an event that has not come yet, from the least to the most: the
    /// changes of a spin that is starting, or a bonus game's score that is being collected.
    std::vector<Sums> writtenAhead() const;
    /// Of the machine that was opened last.
    const Referee& referee() const { return Referee::of(gameId_); }
    int lines() const { return lines_; }

    /// In the order in which they are due. Whoever has accounted for one takes it out.
    std::deque<Write> writes;
    /// The rules of play that the game has broken.
    std::vector<std::string> breaches;

private:
    void startSpin(const std::vector<int>& stops);
    void credit(double coins, const std::string& token = {});
    void require(bool holds, const char* otherwise);

    std::string player_;
    double seconds_ = 0;
    std::size_t events_ = 0;
    std::vector<Sums> spinAhead_;
    int gameId_ = 0;
    double betPerLine_ = 0;
    int lines_ = 0;

    /// What ends when the player leaves the machine.
    struct Visit {
        bool isFreeSpin = false;
        std::optional<Verdict> turning;
        int freeSpinsOwed = 0;
        bool bonusGameOwed = false;
        double bonusScore = 0;
    } visit_;
};

} // namespace korvana::monkey
