#pragma once

#include "games/catalog/catalog.h"
#include "games/common/events/game_events.h"
#include "tests/support/journey/journey.h"
#include "tools/odds/spin_table.h"

namespace korvana::test {

/// One way in which the reels can stop, and what it wins on all lines by the odds tool's own tables.
struct Spin : odds::SpinOutcome {
    games::Stops stops;
    games::Grid grid;
    /// The symbols under each line.
    std::vector<std::vector<int>> lines;

    /// The coins that it wins by itself, in total bets.
    double stakes() const { return pay / static_cast<double>(lines.size()) + multiplierPay; }
    bool hasFeature() const { return freeSpins > 0 || bonusMultiplier > 0 || multiplierPay > 0; }
    /// Whether a line holds five of one ordinary symbol, wilds standing in.
    bool hasFiveOfAKind() const;
    int count(int symbol) const;
};

/// A journey that starts inside a machine at the second bet per line, and keeps its own account of the coins.
class MachineJourney : public Journey {
public:
    using Wish = std::function<bool(const Spin&)>;

    explicit MachineJourney(std::string_view machineName, app::Options options = {});

    const games::kit::MachineDescriptor& machine;
    const double betPerLine = 2;
    double totalBet() const { return betPerLine * rules_.data.maxLines; }
    /// What the balance and the experience ought to be by now.
    double coins = 0;
    double xp = 0;

    /// Searches the machine's strips, so that a test says what it wants and outlasts a change of them.
    Spin findSpin(const Wish& wish);
    /// The same on the strips that free spins play.
    Spin findFreeSpin(const Wish& wish);
    static bool loses(const Spin& spin) { return spin.pay == 0 && !spin.hasFeature(); }
    static bool winsOnlyFreeSpins(const Spin& spin);
    static bool winsOnlyBonus(const Spin& spin);

    /// Each queues the spin's stops and books its stake and its win.
    void queuePaid(const Spin& spin);
    void queueFree(const Spin& spin, int times = 1);
    double winOf(const Spin& spin) const { return spin.pay * betPerLine + spin.multiplierPay * totalBet(); }

    /// Queues a paid spin, taps the spin button and waits until the reels have stopped.
    void spin(const Spin& spin);
    /// Taps through whatever the spin has brought, until its win sequence is over.
    void finishSpin();

    const games::SymbolDictionary& payTable() const { return rules_.data.payTable; }
    /// What the reels show, told by their textures; -1 for a hidden cell.
    games::Grid symbolsOnReels();
    games::SymbolPosVO cellAt(Point onStage);

    /// The text of a label of the footer.
    std::string label(std::string_view name) { return texts(name).at(0); }
    static std::string formatted(double number);
    bool showsText(std::string_view text);
    /// The payload of the latest such event, as a number.
    double lastNumber(const EventType& event);

    /// Gives the player this balance.
    void setCoins(double balance);
    void loseNetwork();

    /// Holds the header and the service's record to this journey's own account.
    void expectAccountsAgree();

private:
    Spin search(odds::SpinTable& table, const Wish& wish) const;

    odds::Machine rules_;
    odds::SpinTable paidSpins_;
    std::size_t restsBeforeSpin_ = 0;
};

/// For tests that take a machine's name as their parameter.
std::vector<std::string> machineNames(const std::function<bool(const games::kit::MachineDescriptor&)>& filter = {});

} // namespace korvana::test
