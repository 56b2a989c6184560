/*
 * Drives the lobby's list of machines through taps, holds, drags and dispatched events, and checks
 * the badges, pop-ups, sounds and traced events that follow. The fixture opens the lobby before
 * each test. Downloads then run either from a content host with one whole archive and one broken
 * one, or through a scripted asset service whose state the test sets by hand and has to map before
 * the tap or visit that should see it. The trace adds up from the opening on, so a count covers
 * the whole test unless the trace was cleared.
 */
#include "core/events/module_events.h"
#include "core/interfaces/game_asset_service.h"
#include "lobby/events/lobby_events.h"
#include "lobby/view/machine_pop_ups.h"
#include "platform/controls/tiled_list.h"
#include "platform/display/inspect.h"
#include "platform/runtime/sound.h"
#include "shell/events/load_events.h"
#include "shell/events/session_events.h"
#include "tests/support/journey/journey.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace korvana::lobby {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using core::ModuleEventType;

// These are the machines' ids and not their places in the list: the pirates' tile is the ninth,
// yet its number is 4.
constexpr int FARM = 0;
constexpr int PIRATES = 4;
constexpr auto farmTile = "btn-mascot-farm";
constexpr auto beesTile = "btn-mascot-bees";

/// The baked content, with a content host that serves the farm's archive whole and the bees' broken.
class BrokenBeesContent {
public:
    BrokenBeesContent() {
        // A copy, taken before options.baked is pointed at the temporary folder below.
        const fs::path baked = options.baked;
        const fs::path farm = "host/games/farm/farm-1280x720.zip";
        fs::create_directory_symlink(baked / "app", folder_.path() / "app");
        // The write makes an empty file with its folders and gives its path, so the copy finds a
        // file there and has to overwrite it.
        fs::copy_file(baked / farm, folder_.write(farm, ""), fs::copy_options::overwrite_existing);
        // These bytes can be fetched but not unpacked, so the failure shows up as an error while
        // installing.
        folder_.write("host/games/bees/bees-1280x720.zip", "no archive");
        options.baked = folder_.path();
    }

    app::Options options;

private:
    test::TempFolder folder_;
};

/// A device on which nothing is downloaded, and a download stays where the test puts it.
struct ScriptedDownloads : core::IGameAssetService {
    // Just notes the id. No progress or completion follows from it, so a test dispatches such
    // events itself.
    void loadGame(int gameId) override { downloading = gameId; }
    double findDownloadedRatio(int) const override { return ratio; }
    // The optional is one slot, so the count is 1 or 0, and a second loadGame takes the place of
    // the first.
    int activeDownloads() const override { return downloading.has_value(); }
    bool isGamePresentLocally(int) const override { return false; }
    std::optional<std::string> findDamage(int) const override { return std::nullopt; }
    // An empty optional equals no id, not even the farm's 0.
    bool isGameDownloading(int gameId) const override { return gameId == downloading; }
    bool isDiskSpaceAvailableForGame(int) const override { return hasRoom; }
    void deleteGame(int) override {}

    std::optional<int> downloading;
    // Runs from 0 to 1 and is given for whichever machine is asked about.
    double ratio = 0;
    bool hasRoom = true;
};

class GamesList : public Test {
protected:
    GamesList() { game.openLobby(); }

    /// What lies over a tile: "download", a percentage, or nothing.
    std::string badgeOf(const char* tile) {
        // The badge is not part of the tile's own node but lies beside it, so the search starts
        // from their common parent.
        display::Container& node = *game.node(tile).parent();
        if (display::findShown(node, "obj-spr-download-indicator"))
            return "download";
        // Reached when no indicator is shown. The first text counts as the badge, and a tile
        // without any gives an empty string.
        const auto texts = display::shownTexts(node);
        return texts.empty() ? "" : texts.front();
    }

    /// A tap with no frame after it, so that no download moves on.
    void tapAtOnce(const char* name) { game.stage().tap(game.node(name).stageBounds().center()); }

    // Returns while the new lobby is still loading, which the last test needs in order to send a
    // report in between.
    void startNewLobby() { game.injector().events().dispatch(shell::LoadEventType::LOBBY); }
    // The wait meets the new lobby and not the one being left, since the old background is gone as
    // soon as the event is dispatched.
    void visitAgain() {
        startNewLobby();
        game.waitUntilShown("bkg-lobby");
    }
    // Maps the fixture's own object, so a field changed afterwards, such as hasRoom, counts from
    // the next question on.
    void useScriptedDownloads() { game.injector().mapValue<core::IGameAssetService>(downloads); }

    // The id is the farm's whatever the name says, so reports can be told apart by their name
    // alone.
    void reportError(const char* name) {
        game.injector().bus().dispatch(ModuleEventType::GAME_ASSETS_DOWNLOAD_ERROR, {FARM, 0, name});
    }

    // Looked up on each call, since a new visit may bring another list. With no list shown, at()
    // throws.
    controls::TiledList& list() { return *game.shown<controls::TiledList>().at(0); }

    // The order matters: the journey reads content.options when it is built, and it is destroyed
    // first, before the scripted service and the folder it may still use.
    BrokenBeesContent content;
    ScriptedDownloads downloads;
    test::Journey game{content.options};
};

TEST_F(GamesList, ShowsTheMachinesInOrderAndTheUpcomingOnesLast) {
    std::vector<std::string> pictures;
    // Reads each tile's picture by its place in the list and cuts off the common prefix, so that
    // "btn-mascot-farm" gives "farm".
    for (int index = 0; index < list().tileCount(); ++index)
        pictures.emplace_back(list().tile(index).children().front()->shownTexture().substr(strlen("btn-mascot-")));

    EXPECT_THAT(pictures, ElementsAre("farm", "norse", "marine", "bees", "monster-squad", "bubble", "cowboy",
                                      "wonderland", "pirates", "egyptian", "coming-game", "coming-game"));
    EXPECT_EQ(game.trace().count(ModuleEventType::LOBBY_LOADED), 1);
    EXPECT_FALSE(game.isShown("btn-free-coin-up"));
}

TEST_F(GamesList, DownloadsQueueFailAndAreRemovedAndFetchedAgain) {
    // Both downloads are asked for before a frame passes, so the first still stands at 0% when the
    // second joins it.
    for (const char* tile : {beesTile, farmTile}) {
        EXPECT_EQ(badgeOf(tile), "download");
        tapAtOnce(tile);
        tapAtOnce("btn-download");
        EXPECT_EQ(badgeOf(tile), "0%");
    }
    // On a tile that is already being fetched, a tap tells how far it is instead of asking again.
    tapAtOnce(farmTile);
    EXPECT_THAT(
        game.texts(),
        IsSupersetOf({"Happy Harvest is being downloaded.\nEnjoy your other games in the meantime", "0% downloaded"}));
    tapAtOnce("btn-ok");

    game.waitFor("a full ring", [&] { return badgeOf(farmTile) == "100%"; });
    game.until(LoadGameEventType::GAME_DOWNLOAD_COMPLETED);
    EXPECT_EQ(badgeOf(farmTile), "");
    // A failed machine goes back to offering its download, while the farm's, queued after it,
    // still came through.
    EXPECT_EQ(badgeOf(beesTile), "download");
    EXPECT_THAT(game.texts(), Contains("Error while installing Busy Bees, download\nwill be initiated soon"));
    game.tap("btn-ok");

    game.hold(farmTile, 2.1);
    EXPECT_THAT(game.texts(), Contains("REMOVE\nHAPPY HARVEST?"));
    // Declining leaves the tile without a badge, which means that the machine is still installed.
    game.tap("btn-remove-game-cancel-up");
    EXPECT_EQ(badgeOf(farmTile), "");
    game.hold(farmTile, 2.1);
    tapAtOnce("btn-remove-game-up");
    EXPECT_EQ(badgeOf(farmTile), "download");

    // Before the files are gone, a tap must already offer the download and not open the machine.
    tapAtOnce(farmTile);
    game.tap("btn-download");
    game.until(LoadGameEventType::GAME_DOWNLOAD_COMPLETED);
    // Counts from the start of the test, so it covers each earlier tap on the farm too. The tap
    // after this one is the first that may open it.
    EXPECT_EQ(game.trace().count(ModuleEventType::LOAD_GAME_REQ), 0);
    game.tap(farmTile);
    EXPECT_THAT(game.trace().payloads(ModuleEventType::LOAD_GAME_REQ), ElementsAre("0"));
}

TEST_F(GamesList, TheDownloadQuestionIsModalAndCanBeDeclined) {
    game.tap(farmTile);
    game.wait(1);
    // Had either of these two taps got through to the lobby, a second pop-up would be counted
    // below.
    game.tap(beesTile);
    game.tap("btn-settings");
    EXPECT_THAT(game.shown<core::DefaultPopUpComponent>(), SizeIs(1));

    game.tap("btn-popup-close");
    EXPECT_THAT(game.shown<core::DefaultPopUpComponent>(), IsEmpty());
    EXPECT_EQ(badgeOf(farmTile), "download");
}

TEST_F(GamesList, PressesThatLeadNowhere) {
    // Nothing is installed, so the hold leads to the check but to no question, as the last line of
    // the test confirms.
    game.hold(farmTile, 2.1);
    EXPECT_EQ(game.trace().count(RemoveGameEvent::REMOVE_GAME_CHECK), 1);

    game.reachTile(PIRATES);
    // Lets the list come to rest and earlier sounds run out, so that the silence after the hold
    // means something.
    game.wait(3);
    EXPECT_EQ(badgeOf("btn-mascot-egyptian"), "");
    game.hold("btn-mascot-egyptian", 2.1);
    EXPECT_THAT(runtime::playingSounds(), IsEmpty());
    game.tap("btn-mascot-egyptian");
    EXPECT_THAT(runtime::playingSounds(), ElementsAre("btn-game-select"));

    // Still the one from the farm's hold: the hold on the upcoming machine added none.
    EXPECT_EQ(game.trace().count(RemoveGameEvent::REMOVE_GAME_CHECK), 1);
    EXPECT_EQ(game.trace().count(RoomManagerEventType::OPEN_GAME_REQ), 0);
    EXPECT_THAT(game.shown<core::DefaultPopUpComponent>(), IsEmpty());
}

TEST_F(GamesList, OnlyATapOnAPlayableTileKeepsTheScrollPosition) {
    game.reachTile(PIRATES);
    // Reaching the tile scrolled the list, but without a tap the new visit starts at the first
    // page again.
    visitAgain();
    EXPECT_EQ(list().scrollPosition(), 0);

    game.tap(game.reachTile(PIRATES));
    const double position = list().scrollPosition();
    visitAgain();
    // Without this, a position of 0 on both visits would pass as kept.
    EXPECT_GT(position, 0);
    EXPECT_EQ(list().scrollPosition(), position);
    // The tap had opened the download question, which must not come along to the new visit.
    EXPECT_THAT(game.shown<GameDownloadView>(), IsEmpty());
}

/// Drags of every speed and length, each way: each one ends with the list on a page, and a tap where a tile shows opens
/// that tile's machine.
TEST_F(GamesList, EveryDragAndFlingSettlesOnAPage) {
    const double width = game.stage().stageWidth;
    // Taken once on the first page and used as a fixed point on the stage: after the page turns,
    // another machine lies there.
    const display::Rect norse = game.node("btn-mascot-norse").stageBounds();
    // Clears the trace first, so that the ids returned come from this one tap, and closes the
    // question so that the next drag meets a bare list.
    const auto tapTheTopMiddleTile = [&] {
        game.trace().clear();
        game.tap(norse.center());
        game.waitUntilShown("btn-download");
        game.tap("btn-popup-close");
        game.wait(0.6);
        return game.trace().payloads(RoomManagerEventType::OPEN_GAME_REQ);
    };
    for (const double length : {0.25, 0.5, 0.75, 1.0}) {
        for (const double seconds : {0.1, 0.4, 0.7, 1.0}) {
            for (const int from : {0, 1}) {
                SCOPED_TRACE(fmt::format("a drag of {} of a page in {} s from page {}", length, seconds, from));
                list().setScrollPosition(from * width);
                // Starts one unit inside the edge that the drag moves away from, so even a full
                // length stays on the stage. With a width of 1000, a quarter from page 0 runs from
                // 999 to 749.5, and a whole page ends at 1.
                const double start = from == 0 ? width - 1 : 1;
                const double end = from == 0 ? start - length * (width - 2) : start + length * (width - 2);
                game.drag({start, norse.center().y}, {end, norse.center().y}, seconds);
                game.wait(1);

                // The cast cuts off the fraction, so a list resting at 1.4 widths gives page 1 and
                // fails the comparison with 1.0 widths.
                const int page = static_cast<int>(list().scrollPosition() / width);
                EXPECT_EQ(list().scrollPosition(), page * width);
                if (seconds < 0.5) {
                    EXPECT_NE(page, from) << "a swipe turns the page";
                }
                // Of the lengths, 0.25 alone gets here. Longer drags of 0.7 s or more may end on
                // either page, as long as they end on one.
                if (length < 0.5 && seconds == 1.0) {
                    EXPECT_EQ(page, from) << "a short, slow drag goes back";
                }
                // Wonderland lies above Norse Legends.
                EXPECT_THAT(tapTheTopMiddleTile(), ElementsAre(page == 0 ? "1" : "7"));
            }
        }
    }

    // A drag that a pop-up cuts short.
    list().setScrollPosition(0);
    // The press is never released: the pop-up alone has to end the drag.
    game.stage().press({width - 1, norse.center().y});
    for (double x = width - 1; x > width * 0.3; x -= width / 30, game.runtime().step())
        game.stage().drag({x, norse.center().y});
    reportError("Happy Harvest");
    game.wait(1);
    EXPECT_EQ(list().scrollPosition(), width);
    game.tap("btn-ok");
    game.wait(0.6);
    EXPECT_THAT(tapTheTopMiddleTile(), ElementsAre("7"));
}

TEST_F(GamesList, ADownloadOfAnEarlierVisitIsFollowed) {
    useScriptedDownloads();
    // Set before the visit, since the new lobby has to find the download already under way.
    downloads.downloading = FARM;
    downloads.ratio = 0.999;
    visitAgain();
    // The ring starts at 0% although the service already says 0.999, and moves with the first
    // report of progress.
    EXPECT_EQ(badgeOf(farmTile), "0%");

    game.injector().bus().dispatch(ModuleEventType::GAME_ASSETS_DOWNLOAD_PROGRESS, {FARM, downloads.ratio});
    // A report with another id must leave the farm's badge as it is.
    game.injector().bus().dispatch(ModuleEventType::GAME_ASSETS_DOWNLOAD_PROGRESS, {12, 0.5});
    game.tap(farmTile);
    // The badge rounds 99.9 up to 100, while the pop-up cuts it down to 99.
    EXPECT_EQ(badgeOf(farmTile), "100%");
    EXPECT_THAT(game.texts(), Contains("99% downloaded"));
}

TEST_F(GamesList, TooLittleRoomIsSaidInTheLobbyWithTheRoomTheMachineNeeds) {
    useScriptedDownloads();
    downloads.hasRoom = false;
    game.tap(farmTile);
    game.waitUntilShown("btn-ok");
    EXPECT_THAT(game.texts(),
                Contains("Happy Harvest needs 45 MB free on this device.\nFree up some room and tap it again."));
    EXPECT_THAT(game.consoleLines, Contains("[Korvana Rovuv] Disk Space Not available"));

    // OK keeps the lobby, and with room the tile offers its download.
    game.tap("btn-ok");
    game.wait(0.6);
    EXPECT_THAT(game.shown<core::DefaultPopUpComponent>(), IsEmpty());
    EXPECT_EQ(badgeOf(farmTile), "download");
    downloads.hasRoom = true;
    game.tap(farmTile);
    game.waitUntilShown("btn-download");
    // Still the first load: the refusal was dealt with inside the lobby, without starting it
    // again.
    EXPECT_EQ(game.trace().count(ModuleEventType::LOBBY_LOADED), 1);
    EXPECT_EQ(game.trace().count(shell::ApplicationEventType::START_UP_FAILED), 0);
}

TEST_F(GamesList, ErrorsThatArriveUnderTheSettingsCanEachBeClosed) {
    game.tap("btn-settings");
    reportError("First");
    reportError("Second");
    game.wait(1);
    game.tap("btn-popup-close");

    game.tap("btn-ok");
    // The later report lay on top, so the first OK closed "Second" and uncovered "First".
    EXPECT_THAT(game.texts(), AllOf(Contains(HasSubstr("First")), Not(Contains(HasSubstr("Second")))));
    game.tap("btn-ok");
    EXPECT_THAT(game.shown<core::DefaultPopUpComponent>(), IsEmpty());
}

TEST_F(GamesList, AReportWhileTheLobbyLoadsIsIgnored) {
    startNewLobby();
    // Makes sure that the report really comes too early; with the lobby already shown, the test
    // would prove nothing.
    ASSERT_FALSE(game.isShown("bkg-lobby"));
    reportError("Early");
    game.waitUntilShown("bkg-lobby");
    EXPECT_THAT(game.shown<GameDownloadErrorView>(), IsEmpty());
}

} // namespace
} // namespace korvana::lobby
