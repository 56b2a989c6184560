#include "tools/monkey/monkey.h"

#include "games/catalog/catalog.h"
#include "platform/backend/outbox.h"
#include "platform/base/diagnostics.h"
#include "platform/runtime/files.h"
#include "shell/events/account_events.h"
#include "tests/support/process/child_process.h"
#include "tools/drive/driver.h"
#include "tools/monkey/tally.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <random>
#include <ranges>
#include <sstream>
#include <thread>

namespace korvana::monkey {
namespace {

namespace fs = std::filesystem;

/// When a kill comes: a random while after one of the first events of a kind.
struct Moment {
    const char* name;
    std::string_view event;
    unsigned mostEvents;
    /// In microseconds.
    unsigned longestWhile;
    /// The folder of the storage that goes beforehand, to be downloaded again.
    std::string_view removed{};
};

constexpr Moment moments[] = {
    {"spins", "SpinEvent.REQUEST", 6, 20'000},
    {"purchases", "IAPBuyEvent.SUCCESS", 3, 3'000},
    {"machine downloads", "LoadGameEventType.INIT_GAME_DOWNLOAD_REQ", 1, 120'000, "games"},
    {"credits", "ModuleEventType.SPIN_COMPLETED", 6, 1'500},
    {"payments", "IAPBuyEvent.BEGIN", 3, 3'000},
    {"first downloads", "BasicAssetsDownloadEventType.START", 1, 250'000, "assets"},
};

/// What the shop comes up with.
constexpr int offeredPackage = 3;

std::string scriptFor(int gameId) {
    std::string script = fmt::format("open {}\n", gameId);
    for (int round = 0; round < 50; ++round)
        script += "play 2\ntap btn-buy-coins\nwait 1\ntap btn-popup-buy-coins\nwait 1\ntap sandbox-buy\nwait 1\n"
                  "tap btn-close-coin-package\nwait 1\n";
    return script;
}

std::optional<drive::TracedEvent> parseEvent(const std::string& line) {
    std::istringstream stream(line);
    drive::TracedEvent event;
    if (!(stream >> event.seconds) || stream.get() != '\t' || !std::getline(stream, event.type, '\t'))
        return std::nullopt;
    std::getline(stream, event.payload);
    return event;
}

class Killer : Owner {
public:
    Killer(app::Options options, unsigned seed) : options_(std::move(options)), dice_(seed) {
        options_.data = folder_.path() / "data";
        diagnostics().listen(DiagnosticEventType::CONSOLE_LINE, static_cast<Owner&>(*this), [] {});
    }

    void killAndCheck(unsigned number) {
        const auto machines = games::allMachines();
        const int gameId = machines[dice_() % machines.size()]->gameId;
        const Moment* moment = &moments[number % std::size(moments)];
        // One class comes with its basic assets.
        if (moment->removed == "assets" && !fs::exists(storage() / "assets"))
            moment = &moments[2];
        if (!moment->removed.empty())
            fs::remove_all(storage() / moment->removed);

        const std::vector<drive::TracedEvent> events = playAndKill(gameId, *moment);
        ++coverage[std::string("kills: ") + moment->name];
        const std::vector<Sums> allowed = outcomesOf(events);
        // The store delivers those at the next start, whether or not the screen had shown them.
        const bool holdsPayments = holdsAPayment();
        record_ = startAgain(gameId);
        if (std::ranges::count(allowed, record_) == 0)
            throw Finding(fmt::format("after a kill during {} the record holds {}, and the tally {}", moment->name,
                                      describe(record_), describe(allowed.front())));
        // Unless the kill came in the middle of a change, the record is what the screen showed last.
        const auto shown = std::ranges::find(events | std::views::reverse, shell::BalanceEventType::UPDATE.name(),
                                             &drive::TracedEvent::type);
        const bool isClearCut = allowed.size() == 1 && !holdsPayments && shown != events.rend();
        if (isClearCut && std::stod(shown->payload) != record_.balance)
            throw Finding(fmt::format("after a kill during {} the screen showed {} coins, and the next start {}",
                                      moment->name, shown->payload, record_.balance));
        coverage["kills: the next start shows what the screen showed"] += isClearCut;
    }

    Coverage coverage;

private:
    fs::path storage() const { return options_.data / "storage"; }

    /// The writes that the game had kept and not yet seen answered.
    int keptWrites() const { return static_cast<int>(backend::Outbox::countIn(storage() / "outbox.sqlite")); }

    bool holdsAPayment() const {
        const fs::path file = storage() / "sandboxInventory.json";
        return fs::exists(file) && !nlohmann::json::parse(runtime::readPath(file)).at("purchases").empty();
    }

    std::vector<drive::TracedEvent> playAndKill(int gameId, const Moment& moment) {
        const fs::path script = folder_.path() / "script";
        std::ofstream(script) << scriptFor(gameId);
        std::vector<std::string> command{runtime::executableFolder() / "korvana-drive", "--trace"};
        std::ranges::copy(app::commandLine(options_), std::back_inserter(command));
        test::ChildProcess game(std::move(command), {}, script);

        std::vector<drive::TracedEvent> events;
        std::string lastLine;
        auto eventsToGo = 1 + dice_() % moment.mostEvents;
        const std::chrono::microseconds pause(dice_() % moment.longestWhile);
        // What it printed before it died is still there to be read.
        while (const auto line = game.readLine()) {
            const auto event = parseEvent(lastLine = *line);
            if (!event)
                continue;
            events.push_back(*event);
            if (event->type == moment.event && --eventsToGo == 0) {
                std::this_thread::sleep_for(pause);
                game.stop(SIGKILL);
            }
        }
        if (game.wait() != -1 || std::ranges::count(events, moment.event, &drive::TracedEvent::type) == 0)
            throw Finding("the game ended by itself: " + lastLine);
        return events;
    }

    /// The game keeps every write on the device before it shows it, and delivers it at the next start. So the record
    /// holds every write asked for, but those of the last event, which the kill may have come before; and it may hold
    /// what the game had written for an event that had not come yet.
    std::vector<Sums> outcomesOf(const std::vector<drive::TracedEvent>& events) {
        Tally tally;
        int payments = 0;
        bool isPaying = false;
        for (const drive::TracedEvent& event : events) {
            tally.follow(event);
            if (event.type.starts_with("IAPBuyEvent.")) {
                isPaying = event.type.ends_with("BEGIN");
                payments += !isPaying;
            }
        }
        if (!tally.breaches.empty())
            throw Finding(tally.breaches.front());
        // The store may have taken the money before the game heard of it.
        payments += isPaying && holdsAPayment();
        coverage["left behind: unconsumed payments"] += holdsAPayment();

        std::vector<Sums> outcomes{record_};
        outcomes.back().balance += payments * Tally::coinsOf(offeredPackage);
        for (const Write& write : tally.writes) {
            if (write.event == events.size() - 1)
                outcomes.push_back(outcomes.back());
            outcomes.back() += write.change;
        }
        const Sums asked = outcomes.back();
        for (const Sums& ahead : tally.writtenAhead()) {
            Sums outcome = asked;
            outcomes.push_back(outcome += ahead);
        }
        coverage["left behind: kept writes"] += keptWrites();
        return outcomes;
    }

    Sums startAgain(int gameId) {
        drive::Driver game(options_);
        game.open(gameId);
        const drive::PlayerState state = game.state();
        if (const auto problems = game.takeProblems(); !problems.empty())
            throw Finding(problems.front());
        if (state.balance != state.record.balance || holdsAPayment() || keptWrites() > 0)
            throw Finding("the next start does not show the record's balance, or leaves a payment in the store or a "
                          "write on the device");
        return {state.record.balance, state.record.xp};
    }

    runtime::TemporaryFolder folder_;
    app::Options options_;
    std::mt19937 dice_;
    Sums record_ = newPlayer;
};

} // namespace

Coverage runKills(app::Options options, unsigned seed, unsigned kills) {
    Killer killer(std::move(options), seed);
    for (unsigned kill = 0; kill < kills; ++kill) {
        try {
            killer.killAndCheck(kill);
        } catch (const std::exception& error) {
            throw Finding(fmt::format("With --seed {}, at kill {}: {}", seed, kill + 1, error.what()));
        }
    }
    return killer.coverage;
}

} // namespace korvana::monkey
