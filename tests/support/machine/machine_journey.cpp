/*
 * Plays one machine in a test while keeping an account of coins and experience apart from the
 * game's own. A test searches the strips for a spin that suits its wish, queues the stops, which
 * books stake and win at once, and then lets the game play them. `expectAccountsAgree()` compares
 * both accounts, so it holds only when the queued spins have been played out. The remaining
 * helpers read the reels and texts on show, or change the player's state from outside.
 */
#include "tests/support/machine/machine_journey.h"

#include "core/interfaces/player.h"
#include "games/common/view/reels_view.h"
#include "platform/runtime/number_formatter.h"
#include "shell/events/session_events.h"
#include "tools/odds/machine_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace korvana::test {

using games::DataConstants;

bool Spin::hasFiveOfAKind() const {
    // Taken by value, because the wilds are erased from it. A line of wilds alone becomes empty
    // and counts as five of a kind, since `all_of` is true for no elements and then never calls
    // `front()`.
    return std::ranges::any_of(lines, [](std::vector<int> symbols) {
        std::erase_if(symbols, [](int id) { return id == DataConstants::WILD_ID || id == DataConstants::XWILD_ID; });
        return std::ranges::all_of(symbols, [&](int id) { return id == symbols.front() && games::isNormalSymbol(id); });
    });
}

int Spin::count(int symbol) const {
    int found = 0;
    for (const auto& reel : grid)
        found += static_cast<int>(std::ranges::count(reel, symbol));
    return found;
}

// `paidSpins_` is built from `rules_`, so `rules_` has to stay declared before it.
MachineJourney::MachineJourney(std::string_view machineName, app::Options options)
    : Journey(std::move(options)),
      machine(*games::findMachine(machineName)),
      rules_(odds::loadMachine(std::filesystem::path("content/games") / machineName / "gamedata.json")),
      paidSpins_(rules_, rules_.data.strips) {
    open(machine.gameId);
    // Brings the game to the bet that `betPerLine` assumes. Without this tap every stake and win
    // booked here would differ from the game's.
    tap("BetIncrementButton");
    const drive::PlayerState start = state();
    coins = start.balance;
    xp = start.record.xp;
}

// Draws random stops until the wish accepts what they give, and throws after 500,000 tries. The
// generator has its default seed, so the same strips and wish give the same spin on each run.
Spin MachineJourney::search(odds::SpinTable& table, const Wish& wish) const {
    const auto windows = table.windowsAtEveryStop();
    std::vector<std::size_t> choice(windows.size());
    std::mt19937 random;
    for (int attempt = 0; attempt < 500'000; ++attempt) {
        Spin spin;
        for (std::size_t reel = 0; reel < windows.size(); ++reel) {
            choice[reel] = random() % windows[reel].size();
            spin.stops.push_back(static_cast<int>(choice[reel]));
            spin.grid.push_back(windows[reel][choice[reel]].symbols);
        }
        // Assigns only the outcome part of the spin; the stops and the grid filled in above stay.
        static_cast<odds::SpinOutcome&>(spin) = table.evaluate(windows, choice);
        // `reelCode` names the row that a line crosses on each reel: codes 0, 1, 2 pick row 0 of
        // the first reel, row 1 of the second and row 2 of the third.
        for (int line = 0; line < rules_.data.maxLines; ++line) {
            auto& symbols = spin.lines.emplace_back();
            for (std::size_t reel = 0; reel < windows.size(); ++reel)
                symbols.push_back(spin.grid[reel][rules_.payLines[line].reelCode[reel]]);
        }
        if (wish(spin))
            return spin;
    }
    throw std::runtime_error("the machine's strips hardly give such a spin");
}

Spin MachineJourney::findSpin(const Wish& wish) {
    return search(paidSpins_, wish);
}

Spin MachineJourney::findFreeSpin(const Wish& wish) {
    if (!rules_.hasWildReel)
        return findSpin(wish);
    // A copy, so that the paid strips stay as they are. With the whole reel wild, each stop on it
    // shows wilds only.
    games::OrderTable strips = rules_.data.strips;
    std::ranges::fill(strips[games::wildReelIndex(rules_.data.reelsCount)], DataConstants::WILD_ID);
    odds::SpinTable freeSpins(rules_, std::move(strips));
    return search(freeSpins, wish);
}

bool MachineJourney::winsOnlyFreeSpins(const Spin& spin) {
    // `stakes()` covers both line wins and `multiplierPay`, so the spin brings no coins by itself.
    return spin.count(DataConstants::SCATTER_ID) == 3 && spin.stakes() == 0 && spin.bonusMultiplier == 0;
}

bool MachineJourney::winsOnlyBonus(const Spin& spin) {
    return spin.bonusMultiplier > 0 && spin.stakes() == 0 && spin.freeSpins == 0;
}

// Books the win first and then the stake. At 2 a line on 20 lines the stake is 40; a spin with a
// `pay` of 15 and no `multiplierPay` wins 30, so coins fall by 10 and experience rises by 40.
void MachineJourney::queuePaid(const Spin& spin) {
    queueFree(spin);
    coins -= totalBet();
    // Marked before the spin starts, so that `finishSpin()` also notices an end that comes before
    // it is called.
    restsBeforeSpin_ = trace().count(games::ScatterEventType::NO_SCATTER);
}

void MachineJourney::queueFree(const Spin& spin, int times) {
    for (int time = 0; time < times; ++time) {
        stops(spin.stops);
        coins += winOf(spin);
        // Experience grows by the total bet for a free spin as well, although no coins are taken
        // for it.
        xp += totalBet();
    }
}

void MachineJourney::spin(const Spin& spin) {
    queuePaid(spin);
    tap("SpinButton");
    until(games::SpinEventType::STOP);
}

void MachineJourney::finishSpin() {
    playUntil("the end of the spin",
              [this] { return trace().count(games::ScatterEventType::NO_SCATTER) > restsBeforeSpin_; });
}

games::Grid MachineJourney::symbolsOnReels() {
    const games::ReelsView& reels = *shown<games::ReelsView>().at(0);
    games::Grid grid(rules_.data.reelsCount);
    for (int reel = 0; reel < rules_.data.reelsCount; ++reel) {
        for (int row = 0; row < rules_.data.rowsCount; ++row) {
            const games::Symbol& cell = reels.symbolAt(reel, row);
            // The texture's name is looked up among the machine's symbols; one that belongs to
            // none of them gives -1, as a hidden cell does.
            const auto art = std::ranges::find(machine.symbols, cell.texture().name(), &games::kit::SymbolArt::texture);
            grid[reel].push_back(cell.visible && art != machine.symbols.end() ? art->id : -1);
        }
    }
    return grid;
}

games::SymbolPosVO MachineJourney::cellAt(Point onStage) {
    const games::ReelsView& reels = *shown<games::ReelsView>().at(0);
    for (int cell = 0; cell < std::ssize(reels.frameData()); ++cell) {
        const Point corner = reels.frameData()[cell];
        // A cell is a square of `symbolSize()` from its corner, and the first one that contains
        // the point is taken.
        if (display::Rect{corner.x, corner.y, reels.symbolSize(), reels.symbolSize()}.contains(onStage))
            return {reels.getReelId(cell), reels.getRowId(cell)};
    }
    throw std::out_of_range("the point lies on no cell");
}

std::string MachineJourney::formatted(double number) {
    return runtime::NumberFormatter().formatNumber(number);
}

// Matches a whole text, not a part of one.
bool MachineJourney::showsText(std::string_view text) {
    return std::ranges::count(texts(), text) > 0;
}

double MachineJourney::lastNumber(const EventType& event) {
    const std::vector<std::string> payloads = trace().payloads(event);
    // Without any such event the index wraps round to a huge number, and `at()` throws instead of
    // reading past the end.
    return std::stod(payloads.at(payloads.size() - 1));
}

// Takes away what this account holds and adds the new balance, so the player ends at `balance`
// only if both accounts agreed before: 500 - 500 + 30 gives 30.
void MachineJourney::setCoins(double balance) {
    auto& player = injector().get<core::IPlayerDataService>();
    Turn::run([&] {
        player.deductFromBalance(coins);
        player.addToBalance(balance);
    });
    coins = balance;
}

void MachineJourney::loseNetwork() {
    // Only announces the error inside the game; no connection is touched.
    Turn::run([this] { injector().events().dispatch(shell::NetworkEventType::ERROR); });
}

// The comparisons are exact and do not stop the test, so one call reports every number that
// differs.
void MachineJourney::expectAccountsAgree() {
    const drive::PlayerState now = state();
    EXPECT_EQ(now.balance, coins);
    EXPECT_EQ(now.record.balance, coins);
    EXPECT_EQ(now.record.xp, xp);
}

std::vector<std::string> machineNames(const std::function<bool(const games::kit::MachineDescriptor&)>& filter) {
    std::vector<std::string> names;
    // An empty filter takes every machine.
    for (const games::kit::MachineDescriptor* machine : games::allMachines())
        if (!filter || filter(*machine))
            names.emplace_back(machine->name);
    return names;
}

} // namespace korvana::test
