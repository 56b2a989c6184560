/*
 * Checks what the shell keeps in files between runs: the sound setting as JSON and the state of
 * the games as XML. Both tests of the settings drive them by events and then compare the master
 * volume with the file's exact text. The last test saves through one service, builds a second one
 * on the same file and reads everything back, starting from a file that is cut off.
 */
#include "platform/runtime/sound.h"
#include "shell/events/settings_events.h"
#include "shell/host/game_state.h"
#include "shell/host/settings.h"
#include "tests/shell/host/host_fixture.h"

namespace korvana::shell {
namespace {

using StoredState = HostFixture;

constexpr auto settingsFile = "app-storage:/appSettings.json";
constexpr auto soundOn = R"({"soundEnabled":true})";

TEST_F(StoredState, SettingsAreReadByTruthValueAndADamagedFileCountsAsMissing) {
    struct Case {
        const char* stored;
        double volume;
        bool isRewritten;
    };
    // The case without a file has to be first, as the loop never removes the file it wrote. A
    // missing key, 0.0 and an empty string turn the sound off, while "no" is a string with text in
    // it and turns it on. "[]" parses but is no object, so it counts as damaged.
    const Case cases[] = {
        {nullptr, 1, true},
        {"", 1, true},
        {R"({"soundEnabled":fal)", 1, true},
        {"[]", 1, true},
        {R"({"soundEnabled": false})", 0, false},
        {R"({"soundEnabled": 0.0})", 0, false},
        {R"({"soundEnabled": ""})", 0, false},
        {"{}", 0, false},
        {R"({"soundEnabled": "no"})", 1, false},
    };
    mapSettings(context);
    for (const auto& [stored, volume, isRewritten] : cases) {
        SCOPED_TRACE(stored ? stored : "no file");
        if (stored)
            runtime::writeFile(settingsFile, stored);
        // Neither 0 nor 1, so a load that leaves the volume alone is noticed.
        runtime::setMasterVolume(0.5);
        const test::Diagnostics diagnostics;
        context.events().dispatch(SettingsEventType::LOAD_SETTINGS_REQ);
        EXPECT_EQ(runtime::masterVolume(), volume);
        EXPECT_EQ(runtime::readFile(settingsFile), isRewritten ? soundOn : stored);
        // A damaged file is said to be; a missing one is no damage.
        EXPECT_EQ(diagnostics.consoleLines.size(), stored && isRewritten ? 1u : 0u);
    }
}

TEST_F(StoredState, EveryChangeOfTheSoundIsSavedAndTheLastOneStays) {
    mapSettings(context);
    context.events().dispatch(SettingsEventType::LOAD_SETTINGS_REQ);
    hear(SettingsEventType::UPDATED);
    // The sound is on already, so this must not be heard as a change; the three toggles account
    // for the three events.
    injector.get<AppSettingsModel>().setSoundEnabled(true);
    // From on, three presses give off, on, off, with no turn between them. An earlier save that
    // ended last would leave the wrong value in the file.
    for (int press = 0; press < 3; ++press)
        context.events().dispatch(SettingsEventType::TOGGLE_SOUND_ENABLED_STATE);
    runtime.settle();
    EXPECT_EQ(heard.size(), 3U);
    EXPECT_EQ(runtime::masterVolume(), 0);
    EXPECT_EQ(runtime::readFile(settingsFile), R"({"soundEnabled":false})");
}

TEST_F(StoredState, TheGameStateFileKeepsWhatItIsGivenFromOneRunToTheNext) {
    const auto freshRun = [this] {
        // Mapping the file anew drops the instance in use, so the next service has to read from
        // storage.
        injector.mapSingleton<GameStateFile>();
        return injector.instantiate<LocalGameStateManagerService>();
    };
    runtime::writeFile("app-storage:/playerFile.xml", "<gameState><cut");
    auto state = freshRun();
    EXPECT_EQ(state->restoreScatter("4"), core::ScatterVO{});
    EXPECT_EQ(state->loadMegaBonusAmountsStartIndex(), -1);
    EXPECT_EQ(state->loadHourlyBonusCollectionCount(), 0);

    state->saveScatter({9, 1, 0}, "4", 1, 1);
    state->saveScatter({7, 3, 12.5}, "4", 5, 25);
    // The second save for "0" has 0 as its first value, after which there is nothing to restore.
    state->saveScatter({1, 0, 0}, "0", 1, 1);
    state->saveScatter({0, 1, 0}, "0", 1, 1);
    state->addBonusGame("4", 3, 10);
    state->addBonusGame("1", 2, 1);
    state->removeBonusGame("1");
    state->saveHourlyBonusCollectionTimeStamp(1798306875.25);
    state->saveMegaBonusAmountsStartIndex(0);
    state->saveTimeZoneDifference(-3.5);

    state = freshRun();
    EXPECT_EQ(state->restoreScatter("4"), (core::ScatterVO{7, 3, 12.5}));
    EXPECT_EQ(state->restoreScatterBet("4"), 5);
    EXPECT_EQ(state->restoreScatterPaylines("4"), 25U);
    EXPECT_FALSE(state->canRestoreScatter("0"));
    EXPECT_EQ(state->restoreBonusMultiplier("4"), 3);
    EXPECT_EQ(state->restoreBonusGameBet("4"), 10);
    EXPECT_FALSE(state->canRestoreBonusGame("1"));
    EXPECT_EQ(state->loadHourlyBonusCollectionTimeStamp(), 1798306875.25);
    // A saved 0 has to differ from -1, which stands for a value never saved, as in the next line.
    EXPECT_EQ(state->loadMegaBonusAmountsStartIndex(), 0);
    EXPECT_EQ(state->loadMegaBonusWheelRotationMagn(), -1);
    EXPECT_EQ(state->loadTimeZoneDifference(), -3.5);
}

} // namespace
} // namespace korvana::shell
