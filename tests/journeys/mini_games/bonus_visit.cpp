#include "tests/journeys/mini_games/bonus_visit.h"

#include "bg/common/events.h"
#include "bg/common/main_view.h"
#include "core/events/module_events.h"
#include "games/common/events/game_events.h"
#include "games/common/view/reel.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace korvana::test {

using core::ModuleEventType;

namespace {

constexpr int ROWS = 3;
constexpr int BONUS = 2;

/// A stop that shows no special symbol at all, or none but a bonus symbol in the middle row.
int stopOn(const games::Strip& strip, bool withBonus) {
    for (int stop = 0; stop < std::ssize(strip); ++stop) {
        const std::vector<int> shown = games::visibleSymbols(strip, stop, ROWS);
        const auto specials = std::ranges::count_if(shown, [](int symbol) { return symbol < 100; });
        if (withBonus ? specials == 1 && shown[1] == BONUS : specials == 0)
            return stop;
    }
    throw drive::DriveError("the strip has no such stop");
}

} // namespace

BonusVisit::BonusVisit(int gameId, const std::string& machine)
    : strips_(nlohmann::json::parse(std::ifstream("content/games/" + machine + "/gamedata.json"))
                  .at("symbolDistribution")
                  .get<games::OrderTable>()) {
    open(gameId);
    // At a bet of 1 a total that forgot the bet would look right.
    tap("BetIncrementButton");
    bet = std::stod(trace().payloads(games::BetEventType::UPDATE).back());
    EXPECT_GT(bet, 1);
}

std::vector<std::string> BonusVisit::symbolsOnTheReels() {
    std::vector<std::string> textures;
    for (const games::Reel* reel : shown<games::Reel>()) {
        for (int row = 0; row < ROWS; ++row)
            textures.emplace_back(reel->symbolAt(row).texture().name());
    }
    return textures;
}

void BonusVisit::spinBonus(int run) {
    std::vector<int> reelStops;
    for (const games::Strip& strip : strips_)
        reelStops.push_back(stopOn(strip, std::ssize(reelStops) < run));
    stops(reelStops);
    tap("SpinButton");

    playUntil(games::BonusGameEventType::SHOW_BONUS_WIN_SYMBOLS);
    spunSymbols_ = symbolsOnTheReels();
    until(bg::GameEventType::SESSION_INIT_REQ);
    baseMultiplier = std::stod(trace().payloads(bg::GameEventType::SESSION_INIT_REQ).back());
    balanceAtHandOver_ = state().balance;
}

void BonusVisit::startMiniGame(int run) {
    spinBonus(run);
    expectScreen("introView", "music-screen-start");
    tap("btnStart");
}

std::vector<std::string> BonusVisit::tiles() {
    std::vector<std::string> hidden;
    while (display::DisplayObject* tile = find("object" + std::to_string(hidden.size()))) {
        const display::DisplayObject& face = *tile->asContainer()->children().back();
        const std::string_view text = face.shownText().empty() ? face.shownTexture() : face.shownText();
        hidden.emplace_back(face.name == "treasureMap" ? MAP : text);
    }
    return hidden;
}

std::string BonusVisit::pick(const Wanted& wanted) {
    waitFor("a tile to pick", [this] { return !choices().empty(); });
    const std::vector<std::string> hidden = tiles();
    for (std::size_t index = 0; index < hidden.size(); ++index) {
        const display::DisplayObject& item = node("item" + std::to_string(index));
        if (item.touchable && wanted(hidden[index])) {
            tap(item);
            pickedAt_ = runtime::frameTime();
            return hidden[index];
        }
    }
    throw drive::DriveError("no tile hides what is wanted");
}

double BonusVisit::spendPicksOnAmounts() {
    double winnings = 0;
    for (double picks = numberIn(textOf("currentPicksValue")); picks > 0; --picks) {
        winnings += numberIn(pick(isAmount));
        EXPECT_EQ(numberIn(textOf("currentPicksValue")), picks - 1);
        EXPECT_EQ(numberIn(textOf("winAmountValue")), winnings);
    }
    return winnings;
}

void BonusVisit::expectScreen(std::string_view section, std::string_view track,
                              std::optional<double> secondsAfterPick) {
    waitUntilShown(section);
    EXPECT_THAT(screenMusic(), testing::ElementsAre(track));
    if (secondsAfterPick) {
        EXPECT_NEAR(runtime::frameTime() - pickedAt_, *secondsAfterPick, 0.1) << section;
    }
}

void BonusVisit::collect(double winnings, double pickedMultiplier) {
    const double total = winnings * bet * pickedMultiplier;
    const std::string written = runtime::NumberFormatter().formatNumber(total);
    EXPECT_EQ(textOf("winText"), written);
    EXPECT_EQ(numberIn(textOf("winFormulaText")), winnings);
    EXPECT_THAT(textOf("winFormulaText"), testing::EndsWith(written));
    EXPECT_EQ(state().balance, balanceAtHandOver_);

    const std::size_t completions = trace().count(ModuleEventType::BONUS_GAME_COMPLETED);
    const Point endButton = node("btnEnd").stageBounds().center();
    tap(endButton);
    tap(endButton);
    EXPECT_THAT(screenMusic(), testing::IsEmpty());
    EXPECT_FALSE(bg::bonusAssets().hasObject("layout"));

    play(0);
    EXPECT_EQ(trace().count(ModuleEventType::BONUS_GAME_COMPLETED), completions + 1);
    EXPECT_EQ(state().balance, balanceAtHandOver_ + total);
    EXPECT_EQ(state().record.balance, balanceAtHandOver_ + total);
    EXPECT_THAT(shown<bg::Main>(), testing::IsEmpty());
    EXPECT_EQ(symbolsOnTheReels(), spunSymbols_);
    EXPECT_EQ(numberIn(texts("BetLabel").back()), bet);
}

std::vector<std::string> screenMusic() {
    std::vector<std::string> tracks = runtime::playingSounds();
    std::erase_if(tracks, [](const std::string& sound) { return !sound.starts_with("music-screen-"); });
    return tracks;
}

bool isHeard(const std::string& sound) {
    return std::ranges::count(runtime::playingSounds(), sound) > 0;
}

double numberIn(std::string text) {
    std::erase(text, ',');
    return std::stod(text.substr(text.find_first_of("0123456789")));
}

bool isAmount(const std::string& tile) {
    return std::isdigit(static_cast<unsigned char>(tile.front())) != 0;
}

bool isExtraPick(const std::string& tile) {
    return tile.starts_with('+');
}

bool isGameOver(const std::string& tile) {
    return tile == "GAME OVER";
}

} // namespace korvana::test
