/*
 * Plays a bonus game from the spin that wins it to the score screen that pays it, checking what
 * the player sees and hears on the way. The calls have an order, because state passes between
 * them. spinBonus keeps the spin's symbols, with which collect compares the reels at the end, and
 * pick keeps the frame time from which expectScreen measures its delay.
 */
#include "tests/journeys/mini_games/bonus_visit.h"

#include "bg/common/events.h"
#include "bg/common/main_view.h"
#include "core/events/module_events.h"

#include <gmock/gmock.h>

namespace korvana::test {

using core::ModuleEventType;

void BonusVisit::spinBonus(double leastMultiplier) {
    const Spin bonus = findSpin([&](const Spin& spin) {
        return spin.bonusMultiplier >= leastMultiplier && spin.freeSpins == 0 && !spin.hasFiveOfAKind();
    });
    spin(bonus);
    until(bg::GameEventType::SESSION_INIT_REQ);
    spunSymbols_ = bonus.grid;
    baseMultiplier = bonus.bonusMultiplier;
}

void BonusVisit::startMiniGame(double leastMultiplier) {
    spinBonus(leastMultiplier);
    expectScreen("introView", "music-screen-start");
    tap("btnStart");
}

std::vector<std::string> BonusVisit::tiles() {
    std::vector<std::string> hidden;
    // Tiles are numbered from object0 without gaps, so the first missing name ends the list. An
    // index in the result is also the number in the tile's name, and pick relies on this to find
    // the matching item.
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
        // Two tiles may hide the same thing; one that no longer takes touches is passed over for
        // the next match.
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
    // The label is read once and then counted down here. With 3 picks on 10, 20 and 5, it must
    // show 2, 1, 0 and the winnings 10, 30, 35. The board must start with nothing won.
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
    // Winnings of 50 at a line bet of 2 with a multiplier of 3 make 300.
    const double total = winnings * betPerLine * pickedMultiplier;
    const std::string written = formatted(total);
    EXPECT_EQ(textOf("winText"), written);
    EXPECT_EQ(numberIn(textOf("winFormulaText")), winnings);
    EXPECT_THAT(textOf("winFormulaText"), testing::EndsWith(written));
    EXPECT_EQ(state().balance, coins);

    const std::size_t completions = trace().count(ModuleEventType::BONUS_GAME_COMPLETED);
    // The point is taken before the first tap, as the button may be gone by the second. Both taps
    // together must complete the bonus game once.
    const Point endButton = node("btnEnd").stageBounds().center();
    tap(endButton);
    tap(endButton);
    EXPECT_THAT(screenMusic(), testing::IsEmpty());
    EXPECT_FALSE(bg::bonusAssets().hasObject("layout"));

    finishSpin();
    coins += total;
    expectAccountsAgree();
    EXPECT_EQ(trace().count(ModuleEventType::BONUS_GAME_COMPLETED), completions + 1);
    EXPECT_THAT(shown<bg::Main>(), testing::IsEmpty());
    EXPECT_EQ(symbolsOnReels(), spunSymbols_);
    EXPECT_EQ(label("BetLabel"), formatted(betPerLine));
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
    // std::stod stops at a comma, so "1,250" would read as 1. A text without a digit throws, and a
    // sign before the number is lost.
    std::erase(text, ',');
    return std::stod(text.substr(text.find_first_of("0123456789")));
}

bool isAmount(const std::string& tile) {
    // The cast is needed because std::isdigit is undefined for negative char values. The tile must
    // not be empty.
    return std::isdigit(static_cast<unsigned char>(tile.front())) != 0;
}

bool isExtraPick(const std::string& tile) {
    return tile.starts_with('+');
}

bool isGameOver(const std::string& tile) {
    return tile == "GAME OVER";
}

} // namespace korvana::test
