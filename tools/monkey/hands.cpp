/*
 * Picks random input from what the screen offers. targets lists the enabled buttons and the tiles
 * that a tap would really reach; act draws one of them, or a wait or a blind gesture, by weight;
 * comeToRest taps whatever is no detour until isAtRest finds the lobby or a machine ready. All
 * draws come from one generator, so the same seed repeats a run as long as the screens are the
 * same.
 */
#include "tools/monkey/hands.h"

#include "core/view/modules.h"
#include "lobby/view/lobby_assets.h"
#include "platform/controls/tiled_list.h"
#include "platform/display/inspect.h"
#include "shell/view/shell_assets.h"
#include "tools/monkey/tally.h"

#include <algorithm>
#include <map>

namespace korvana::monkey {
namespace {

using lobby::LobbyAssets;
using shell::ShellAssets;

constexpr auto spinButton = "SpinButton";
// Labels that targets gives to tiles, not names of controls. Both stand among the detours, so
// comeToRest does not enter a machine from the lobby.
constexpr auto otherTile = "a tile";
constexpr auto wantedTile = "the wanted tile";

/// How tempting a control is, beside 10 for any other. None of these is the only way out of a screen.
const std::map<std::string, double, std::less<>> detours{
    {spinButton, 25},
    {"MaxBetButton", 1.5},
    {"PayTableButton", 0.7},
    {"BetIncrementButton", 3},
    {"BetDecrementButton", 2},
    {"LinesIncrementButton", 2},
    {"LinesDecrementButton", 2},
    {wantedTile, 15},
    {otherTile, 0.3},
    {ShellAssets::UP_STATE, 0.08},
    {ShellAssets::BUY_COINS_UP, 0.15},
    {ShellAssets::SETTINGS_BTN_UP, 0.15},
    {ShellAssets::IAP_BTN_BUY_COINS_UP, 6},
    {ShellAssets::SETTINGS_FB_CONNECT_BTN_UP, 4},
    {ShellAssets::SETTINGS_FB_LOGOUT_BTN_UP, 4},
    {ShellAssets::PLAYER_LOGIN_FB_BTN_UP, 4},
};

} // namespace

std::vector<Hands::Target> Hands::targets() {
    std::vector<Target> found;
    for (display::DisplayObject* node : display::shownNodes(game_.stage())) {
        std::string name;
        if (const auto* button = dynamic_cast<display::Button*>(node); button && button->enabled()) {
            // Buttons without a name go by the texture they show, which is how the ShellAssets
            // entries among the detours are matched.
            name = button->name.empty() ? std::string(button->shownTexture()) : button->name;
        } else if (const auto* tile = dynamic_cast<controls::Tile*>(node)) {
            const bool isWanted = tile->children().front()->shownTexture() == LobbyAssets::GAME_TILES[wantedMachine].up;
            name = isWanted ? wantedTile : otherTile;
        } else {
            continue;
        }
        const display::Rect bounds = node->stageBounds();
        const Point center{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        // A control under a dialog or outside the visible part of a list is not what the hit test
        // finds at its centre, and drops out.
        if (game_.stage().hitTest(center) == node)
            found.push_back({name, center});
    }
    return found;
}

Point Hands::anywhere() {
    return {between(0, game_.stage().stageWidth), between(0, game_.stage().stageHeight)};
}

// The first four weights belong to the enum's gestures, in its order, and the rest to the targets:
// choice 6 is all[2].
void Hands::act() {
    enum Choice : std::size_t { Wait, TapAnywhere, HoldAnywhere, Drag, FirstTarget };
    const std::vector<Target> all = targets();
    const auto has = [&all](std::string_view name) { return std::ranges::count(all, name, &Target::name) > 0; };

    // The last figure is for Drag: while only other tiles are in view, it rises to 15 so that the
    // list gets moved towards the wanted one. With just a spin button (25) and a bet increment (3)
    // on the screen, the weights add up to 40.6, and a spin comes about 62% of the time.
    std::vector<double> weights{10, 1.5, 0.3, has(otherTile) && !has(wantedTile) ? 15 : 0.8};
    for (const Target& target : all)
        weights.push_back(detours.contains(target.name) ? detours.at(target.name) : 10);

    const Point from = anywhere();
    switch (const std::size_t choice = std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(dice_)) {
    case Wait:
        return game_.wait(between(0, 1) < 0.3 ? between(0, 0.1) : between(0.1, 1.6));
    case TapAnywhere:
        return game_.tap(from);
    case HoldAnywhere:
        return game_.hold(from, between(0, 3));
    case Drag:
        return game_.drag(from, anywhere());
    default:
        // A press of no length in 97 of 100 cases, otherwise a long one of up to 3 seconds.
        return game_.hold(all[choice - FirstTarget].point, between(0, 1) < 0.03 ? between(0, 3) : 0);
    }
}

// Since targets leaves out what is covered, an open dialog over these controls means that the game
// is not at rest.
bool Hands::isAtRest(const std::vector<Target>& all) {
    const auto has = [&all](std::string_view name) { return std::ranges::count(all, name, &Target::name) > 0; };
    if (dynamic_cast<core::IGameModule*>(game_.screen()))
        return has(spinButton) && has(ShellAssets::UP_STATE);
    return has(otherTile) && has(ShellAssets::SETTINGS_BTN_UP);
}

void Hands::comeToRest() {
    // Enough for the longest series of free spins, with bonus games in it.
    constexpr int mostGlances = 20'000;
    // At half a second a glance, 100 seconds without an event.
    constexpr int mostSilentGlances = 200;

    for (int glance = 0, silent = 0; glance < mostGlances && silent < mostSilentGlances; ++glance) {
        std::vector<Target> all = targets();
        if (isAtRest(all))
            return;
        // The trace leaves out pointer events, so the taps made here do not pass for a sign of
        // life.
        const std::size_t seen = game_.trace().events().size();
        // What remains are the controls that lead on; a detour such as the shop would only open
        // another screen to get out of.
        std::erase_if(all, [](const Target& target) { return detours.contains(target.name); });
        if (!all.empty())
            game_.tap(all[dice_() % all.size()].point);
        game_.wait(0.5);
        silent = game_.trace().events().size() == seen ? silent + 1 : 0;
    }
    throw Finding("this screen cannot be left");
}

} // namespace korvana::monkey
