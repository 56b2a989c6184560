/*
 * Chooses reel stops that lead to known kinds of spins, and plays such spins in the real game. The
 * plan draws random stops and evaluates them against the machine's own data until each kind is
 * found. Playing queues the stops, taps the spin button and passes each step through the caller's
 * frame function, which does the timing.
 */
#include "tools/bench/figures/spins.h"

#include "games/common/events/game_events.h"
#include "platform/runtime/runtime.h"
#include "tools/drive/driver.h"
#include "tools/odds/machine_files.h"
#include "tools/odds/spin_table.h"

#include <fmt/format.h>

#include <filesystem>
#include <random>
#include <ranges>
#include <stdexcept>

namespace korvana::figures {

// The path to the game data is relative, so this works only from the project's root.
PlannedSpins planSpins(std::string_view machineName) {
    const odds::Machine machine =
        odds::loadMachine(std::filesystem::path("content/games") / machineName / "gamedata.json");
    odds::SpinTable table(machine, machine.data.strips);
    const auto windows = table.windowsAtEveryStop();
    const auto lines = static_cast<double>(machine.data.maxLines);
    // One generator with a fixed seed serves all the searches in turn, so every run plans the same
    // spins. Reordering the searches, or changing a condition, also changes what the later ones
    // find.
    std::mt19937 random(7);
    const auto find = [&](std::string_view kind, const std::function<bool(const odds::SpinOutcome&)>& wish) {
        std::vector<std::size_t> choice(windows.size());
        // The limit turns a kind that the strips cannot give into an error instead of an endless
        // search.
        for (int attempt = 0; attempt < 1'000'000; ++attempt) {
            for (std::size_t reel = 0; reel < windows.size(); ++reel)
                choice[reel] = random() % windows[reel].size();
            if (wish(table.evaluate(windows, choice)))
                return games::Stops(choice.begin(), choice.end());
        }
        throw std::runtime_error(fmt::format("the strips of {} hardly give {}", machineName, kind));
    };
    // The pay is divided by the number of lines, while the multiplier pay is added as it is. With
    // 20 lines, a pay of 60 alone gives 3, the least that counts as a big win; 140 gives 7, a mega
    // win.
    const auto stakes = [&](const odds::SpinOutcome& spin) { return spin.pay / lines + spin.multiplierPay; };
    const auto plain = [&](const odds::SpinOutcome& spin) { return spin.freeSpins == 0 && spin.bonusMultiplier == 0; };
    return {
        .noWin = find("a spin without a win", [&](const auto& spin) { return plain(spin) && stakes(spin) == 0; }),
        .lineWin =
            find("a small line win", [&](const auto& spin) { return plain(spin) && spin.pay > 0 && stakes(spin) < 3; }),
        .bigWin =
            find("a big win", [&](const auto& spin) { return plain(spin) && stakes(spin) >= 3 && stakes(spin) < 7; }),
        .megaWin = find("a mega win", [&](const auto& spin) { return plain(spin) && stakes(spin) >= 7; }),
        .freeSpins =
            find("free spins", [&](const auto& spin) { return spin.freeSpins > 0 && spin.bonusMultiplier == 0; }),
        .bonusGame =
            find("a bonus game", [&](const auto& spin) { return spin.freeSpins == 0 && spin.bonusMultiplier > 0; }),
    };
}

void playSpin(drive::Driver& game, const Frame& frame, const games::Stops& stops) {
    constexpr int framesPerSecond = runtime::Runtime::framesPerSecond;
    // A series of free spins takes minutes of the game's time.
    constexpr int patience = 600 * framesPerSecond;
    constexpr int glance = framesPerSecond / 4;
    game.stops(stops);
    // Events of earlier spins must not count, or an old closing event would end this spin at once.
    game.trace().markAllOld();
    frame([&] { game.tap("SpinButton"); });
    bool ended = false;
    int sinceTap = 0;
    // Both are needed: the game may still be moving when the closing event comes, and it may rest
    // before that event, for instance while a choice is open.
    for (int frames = 0; !ended || !game.rests(); ++frames) {
        if (frames > patience) {
            std::string last;
            // Walks back from the newest event and puts each one in front, so the message lists
            // them oldest first.
            for (const auto& event : game.trace().events() | std::views::reverse | std::views::take(15))
                last = event.type + " " + event.payload + "\n" + last;
            throw std::runtime_error(fmt::format(
                "a spin did not come to rest in {} s of play (ended {}, rests {}, choices {}); the last events:\n{}",
                patience / framesPerSecond, ended, game.rests(), game.choices().size(), last));
        }
        // Every paid spin ends with this, after all the free spins and bonus games that it brings.
        ended = ended || game.trace().takeNew(games::ScatterEventType::NO_SCATTER.name());
        // Choices are looked for only after a quarter of a second without a tap, 15 frames at 60 a
        // second. The count goes on while there is none, so one that appears later is tapped on
        // the next pass.
        display::Button* const choice = ++sinceTap >= glance ? game.nextChoice() : nullptr;
        if (choice) {
            sinceTap = 0;
            frame([&] { game.tap(*choice); });
        } else {
            frame([&] { game.runtime().step(); });
        }
    }
}

} // namespace korvana::figures
