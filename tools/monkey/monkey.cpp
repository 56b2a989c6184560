/*
 * Plays the game with random input over an unreliable network and checks it against a tally made
 * from its events. Each event reaches follow through the trace's observer, which feeds the tally
 * and the coverage, while act lets the hands play and now and then changes the network, minimises,
 * restarts or audits. An audit lets the game settle, books the tally's writes with the backend,
 * and demands that the books, the stored records and the game's own figures agree. runMonkey adds
 * the seed, the number of actions done and the last scene to whatever goes wrong.
 */
#include "tools/monkey/monkey.h"

#include "core/interfaces/player.h"
#include "core/interfaces/session.h"
#include "games/catalog/catalog.h"
#include "games/common/events/game_events.h"
#include "platform/base/diagnostics.h"
#include "platform/runtime/files.h"
#include "shell/events/account_events.h"
#include "shell/events/load_events.h"
#include "shell/events/shop_events.h"
#include "tools/monkey/backend.h"
#include "tools/monkey/hands.h"

#include <fmt/core.h>

#include <functional>
#include <span>

namespace korvana::monkey {
namespace {

/// The events that are counted, under the place where they happen.
const std::map<std::string, std::string, std::less<>> inMachines{
    {"ModuleEventType.GAME_LOADED", "loads"},
    {"SpinEvent.REQUEST", "paid spins"},
    {"SpinEvent.FREESPIN_REQUEST", "free spins"},
    {"ScatterEvent.COMPLETE", "series"},
    {"GameEventType.COLLECTION_COMPLETE", "bonus games"},
    {"BgEventType.BONUS_COLLECT_REQUEST", "bonus games"},
    {"WinEvent.SCATTER_MULTIPLIER_WIN", "multipliers"},
    {"WinEvent.BIG_WIN", "great wins"},
    {"WinEvent.MEGA_WIN", "great wins"},
    {"WinEvent.FIVE_IN_A_ROW", "fives"},
};
// These values are whole coverage names; those of inMachines get the name of the current machine
// put in front by follow.
const std::map<std::string, std::string, std::less<>> elsewhere{
    {"LoadEventType.LOBBY", "lobby: visits"},
    {"GameAssetsEventType.DOWNLOAD_COMPLETED", "lobby: downloads"},
    {"GameAssetsEventType.DOWNLOAD_ERROR", "lobby: broken archives"},
    {"LoadGameEventType.REMOVE_GAME_ASSETS", "lobby: removals"},
    {"IAPEvent.SHOW", "shop: visits"},
    {"IAPBuyEvent.SUCCESS", "shop: purchases"},
    {"BetEvent.ADJUST_REQUEST", "shop: low balances"},
    {"BetEvent.ADJUST_REJECT", "shop: empty purses"},
    {"SettingsEventType.SHOW_SETTINGS_SCREEN", "account: settings"},
    {"FacebookEventType.FB_CONNECT_REQ", "account: sign-ins"},
    {"FacebookEventType.FB_DISCONNECT_REQ", "account: sign-outs"},
    {"MergeAccountsEventType.MERGE_REQ", "account: merge questions"},
    {"NetworkEvent.ERROR", "trouble: network errors"},
    {"RuntimeEventType.DEACTIVATE", "trouble: minimisings"},
    {"RuntimeEventType.EXITING", "trouble: quits"},
};

app::Options connectedTo(const Backend& backend, app::Options options) {
    if (!options.data.empty() || !options.settings.empty())
        throw std::runtime_error("the monkey brings its own data folder and settings");
    options.settings = backend.settings();
    return options;
}

class Monkey : Owner {
public:
    // The hands get the inverted seed, as two generators of the same kind with the same seed would
    // draw the same numbers.
    Monkey(const app::Options& options, unsigned seed)
        : dice_(seed),
          backend_(options.baked / "host", seed),
          game_(connectedTo(backend_, options)),
          hands_(game_, ~seed) {
        diagnostics().listen(DiagnosticEventType::CONSOLE_LINE, static_cast<Owner&>(*this), [] {});
        game_.trace().observer = [this](const drive::TracedEvent& event) { follow(event); };
        game_.seed(dice_());
        watchTheShop();
        wantNextMachine();
    }

    // The hands are destroyed before the game, and follow uses them, so events sent while the game
    // closes must no longer get there.
    ~Monkey() { game_.trace().observer = {}; }

    // In 10,000 actions this comes to some 167 changes of the network, 67 minimisings, 33 audits
    // and 7 restarts, at random places.
    void act() {
        if (oneIn(60))
            changeTheWeather();
        if (oneIn(150))
            minimise();
        if (oneIn(1500))
            restart();
        if (oneIn(300))
            audit();
        hands_.act();
        // After each action, so that the count in the report points to the action that brought the
        // problem out.
        refuseProblems();
    }

    /// A last start, after which nothing that was paid for may be missing.
    Coverage finish() {
        // The first audit settles what the play left open, and the second checks what the new
        // start has delivered.
        audit();
        restart();
        audit();
        // A purchase may stay open only if its buyer is not the one playing now and the store's
        // file still holds its token, so that it can yet be delivered.
        for (const auto& [token, buyer] : backend_.uncredited()) {
            if (buyer == tally_.player() ||
                runtime::readFile("app-storage:/sandboxInventory.json").find(token) == std::string::npos)
                throw Finding("a paid purchase was never credited");
        }
        changeGames([this] { game_.quit(); });
        refuseProblems();
        coverage_["trouble: spoiled requests"] = backend_.spoiledRequests();
        return coverage_;
    }

    // Reaches back to the last audit at most, since that clears the trace.
    std::string describeScene() {
        const std::span events(game_.trace().events());
        std::string text = "The last events:\n";
        for (const drive::TracedEvent& event : events.last(std::min<std::size_t>(events.size(), 120)))
            text += fmt::format("  {:.3f}\t{}\t{}\n", event.seconds, event.type, event.payload);
        // Runs while another failure is being reported; a DriveError from here would take that
        // failure's place, so the events have to do without the screen.
        try {
            return text + "The screen:\n" + game_.tree();
        } catch (const drive::DriveError&) {
            return text;
        }
    }

private:
    bool oneIn(unsigned times) { return dice_() % times == 0; }
    double upTo(double most) { return std::uniform_real_distribution(0.0, most)(dice_); }

    // Runs before the game's own listeners get the event. That is why rigAFeature can still set
    // the stops for the very spin whose request is being followed.
    void follow(const drive::TracedEvent& event) {
        // First, as the code below asks the tally for the machine's referee and the lines in play.
        tally_.follow(event);
        // A game that is going still answers what it had asked, but there is no game to ask who is playing; whoever
        // it was, the next start begins without a player.
        if (event.type == shell::PlayerDataEventType::INITIALIZED.name() && !isChangingGames_)
            tally_.connect(game_.injector().get<core::ISessionModel>().playerId());
        else if (event.type == shell::LoadEventType::GAME_INSTANCE_REQ.name() &&
                 std::stoi(event.payload) == hands_.wantedMachine)
            wantNextMachine();
        else if (event.type == games::SpinEventType::REQUEST.name() && oneIn(8))
            rigAFeature();

        if (const auto counted = inMachines.find(event.type); counted != inMachines.end())
            ++coverage_[tally_.referee().name() + ": " + counted->second];
        if (const auto counted = elsewhere.find(event.type); counted != elsewhere.end())
            ++coverage_[counted->second];
    }

    void watchTheShop() {
        const auto onPaid = [this](const shell::PurchasedPackage& package) {
            // The coins come from the tally's own price list by package index, so a wrong amount
            // in the game does not get into the books.
            backend_.notePaid(package.token, package.buyerId, Tally::coinsOf(package.index));
            tally_.purchase(package.buyerId, package.token);
        };
        game_.injector().events().listen(shell::IAPBuyEventType::SUCCESS, static_cast<Owner&>(*this), onPaid);
    }

    // Goes round the catalog from a random start: with 5 machines and a start of 7, the indexes
    // are 2, 3, 4, 0, 1. follow moves on as soon as the wanted machine is asked for, so the next
    // visit to the lobby has a new aim.
    void wantNextMachine() {
        const auto machines = games::allMachines();
        hands_.wantedMachine = machines[nextMachine_++ % machines.size()]->gameId;
    }

    /// Left to chance, a run would hardly see the features, let alone something going wrong in one.
    void rigAFeature() {
        // Three times in four a bonus game, otherwise free spins.
        const bool wantsBonusGame = !oneIn(4);
        // Draws stops until the referee sees the wanted feature in them. If 500 draws bring none,
        // nothing is set and the spin is left to chance.
        for (int attempt = 0; attempt < 500; ++attempt) {
            std::vector<int> stops;
            for (const auto& strip : tally_.referee().strips())
                stops.push_back(static_cast<int>(dice_() % strip.size()));
            const Verdict verdict = tally_.referee().judge(stops, 1, tally_.lines(), false);
            if (wantsBonusGame ? verdict.bonusGame : verdict.freeSpins > 0)
                return game_.stops(stops);
        }
    }

    // Each part is drawn anew and lasts until the next change or audit: failures of up to half the
    // requests one time in six, and slow answers of up to 2.5 seconds one time in three.
    void changeTheWeather() {
        backend_.setFailureRate(oneIn(6) ? upTo(0.5) : 0);
        const double networkDelay = oneIn(3) ? upTo(2.5) : 0;
        game_.runtime().setAnswerDelays(networkDelay, oneIn(4) ? upTo(0.6) : 0);
        coverage_["trouble: slow spells"] += networkDelay > 0;
    }

    void minimise() {
        game_.runtime().setActive(false);
        game_.wait(upTo(4));
        game_.runtime().setActive(true);
    }

    void changeGames(const std::function<void()>& change) {
        isChangingGames_ = true;
        change();
        isChangingGames_ = false;
    }

    void restart() {
        changeGames([this] { game_.restart(); });
        tally_.connect({});
        // The listener of the previous start was registered through that game's injector, so the
        // new game needs its own.
        watchTheShop();
    }

    // The order matters: the network is cleared first so that held-up requests get through, then
    // the game comes to rest, and only then are the figures compared. A write still on its way
    // would make them differ.
    void audit() {
        // Longer than any answer is delayed.
        constexpr double drainSeconds = 3;
        backend_.setFailureRate(0);
        game_.runtime().setAnswerDelays(0, 0);
        game_.wait(drainSeconds);
        hands_.comeToRest();
        refuseProblems();

        backend_.book(tally_.writes);
        // book has taken out every write that was sent, so what is left was asked for by the rules
        // and never left the game.
        if (!tally_.writes.empty())
            throw Finding("the game did not send a write of " + describe(tally_.writes.front().change));
        // Comes before checkRecords because it opens the player's account, so that even a player
        // without a booked write has the record checked.
        const Sums record = backend_.booked(tally_.player());
        backend_.checkRecords();
        const auto& cache = game_.injector().get<core::IPlayerCacheModel>();
        if (const Sums shown{cache.balance(), cache.experience()}; shown != record)
            throw Finding(fmt::format("the game shows {}, and the tally has {}", describe(shown), describe(record)));

        ++coverage_["checks: audits"];
        game_.trace().clear();
    }

    void refuseProblems() {
        for (const auto& problems : {game_.takeProblems(), tally_.breaches})
            if (!problems.empty())
                throw Finding(problems.front());
    }

    // The order of these members counts: nextMachine_ draws from dice_, the game needs the
    // backend's settings to start, and the hands hold a reference to the game.
    std::mt19937 dice_;
    std::size_t nextMachine_ = dice_();
    bool isChangingGames_ = false;
    Coverage coverage_;
    Tally tally_;
    Backend backend_;
    drive::Driver game_;
    Hands hands_;
};

} // namespace

Coverage runMonkey(app::Options options, unsigned seed, unsigned actions) {
    // Outside the try block, as the handler needs it to describe the scene; a failure to start
    // therefore comes without the seed and the scene.
    Monkey monkey(options, seed);
    unsigned done = 0;
    try {
        // Counts finished actions: if the fifth one fails, the report says 4.
        for (; done < actions; ++done)
            monkey.act();
        return monkey.finish();
    } catch (const std::exception& error) {
        // What went wrong comes first: a log that is cut short keeps its head.
        throw Finding(
            fmt::format("With --seed {}, after {} actions: {}\n{}", seed, done, error.what(), monkey.describeScene()));
    }
}

} // namespace korvana::monkey
