/*
 * Runs the downloads of the basic assets and of the machines against a local web host, from the
 * request to the unpacked files and the events that report the outcome. Downloads wires the
 * services to a Disk whose saves and free space a test can change, and collects the events as text
 * in the order heard. The parameterized fixtures break one step, check that nothing is left
 * behind, mend it and try again. Later tests cover progress, queueing, background behaviour and
 * the detection of damaged folders. Time moves as a test calls runtime.advance() or settle(), so
 * events are compared after those calls.
 */
#include "core/events/data_events.h"
#include "core/layout/screen_model.h"
#include "core/view/kv_asset_manager.h"
#include "platform/runtime/files.h"
#include "platform/runtime/zip.h"
#include "shell/config/app_config.h"
#include "shell/events/session_events.h"
#include "shell/extensions/extensions_manager.h"
#include "shell/host/asset_loading.h"
#include "shell/host/basic_assets.h"
#include "shell/host/game_assets_service.h"
#include "shell/host/session.h"
#include "tests/shell/host/host_fixture.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace korvana::shell {
namespace {

using Basic = BasicAssetsDownloadEventType;
using Manner = test::WebHost::Manner;
using namespace testing;

// The folders under "common" are the parts of a machine, so machine 1 has its images below
// app-storage:/games/b/main-game/ and app-storage:/games/b/bonus/. "notes" is an entry that is no
// machine and must not upset the reading of the others.
constexpr std::string_view configuration = R"({
  "basicAssets": {"local": {"baseDir": {"ipad": "app-storage:/assets/"}}, "remote": {"ipad": "/basic.zip"}, "size": {"ipad": 1}},
  "shell": {"local": {"baseDir": {"ipad": "app-storage:/assets/shell/"}, "imgRes": {"ipad": "images/1024x768/"}}},
  "lobby": {"local": {"baseDir": {"ipad": "app-storage:/assets/lobby/"}, "imgRes": {"ipad": "images/1024x768/"}}},
  "preloader": {"local": {"baseDir": {"ipad": "app:/"}, "imgRes": {"ipad": "images/"}}},
  "games": {
    "0": {"local": {"baseDir": {"ipad": "app-storage:/games/a/"}, "imgRes": {"ipad": "images/1024x768/"}},
          "remote": {"ipad": "/a.zip"}, "size": {"ipad": 1}},
    "1": {"local": {"baseDir": {"ipad": "app-storage:/games/b/"}, "imgRes": {"ipad": "images/1024x768/"}},
          "remote": {"ipad": "/b.zip"}, "size": {"ipad": 2}},
    "common": {"main-game": {"local": {}}, "bonus": {"local": {}}},
    "notes": "not a machine"
  }})";

constexpr double megabyte = 1024 * 1024;

/// The real files, on a disk that a test can fill or make forgetful.
struct Disk : core::FileSystemService {
    double spaceAvailableOnWritableDirectory() const override { return space; }
    // Saves to the diverted address if there is one, while the caller goes on believing in its
    // own.
    void saveFileAsBytesAsync(const Owner& owner, std::string_view address, std::string bytes, runtime::Outcome outcome,
                              bool preventBackup) const override {
        // afterSave runs between a successful save and the caller's outcome, so whatever it
        // changes is in force before the caller starts to unpack. A failed save skips it but still
        // reports the failure.
        const auto saved = [this, outcome](const std::optional<runtime::Failure>& failure) {
            if (!failure && afterSave)
                afterSave();
            if (outcome)
                outcome(failure);
        };
        FileSystemService::saveFileAsBytesAsync(owner, divertTo.value_or(address), bytes, saved, preventBackup);
    }

    double space = 100 * megabyte;
    std::optional<std::string_view> divertTo;
    std::function<void()> afterSave;
};

struct Downloads : HostFixture {
    Downloads() {
        injector.mapValue<core::ConfigVO>(config);
        // Replaces the plain file service that HostFixture mapped, so that the code under test
        // works on the disk that the test holds.
        injector.mapFactory<core::FileSystemService>([this](mvc::Injector&) { return disk; });
        injector.mapValue<core::IAppConfigModel>(names);
        injector.mapSingleton<GameAssetsService>();
        names.initGamesInfo({{0, "Aye"}, {1, "Bee"}});
        mapAssetLoading(context, configuration);
        mapFirstTimeSetup(context);
        mapSession(context, {});
        // The configuration is read on this event, so it comes after the mappings and before a
        // test asks for a download.
        context.events().dispatch(core::DataEventType::LOAD_ASSETS_URL_CONFIG_DATA);
        serveAll();
        hear(Basic::START, Basic::ERROR, Basic::DISK_SPACE_NOT_AVAIL, Basic::COMPLETED,
             ApplicationEventType::FIRST_TIME_SETUP_DONE, GameAssetsEventType::DOWNLOAD_COMPLETED,
             GameAssetsEventType::DOWNLOAD_NO_ROOM, NetworkEventType::ERROR);
        // Noted with the name from the payload rather than through hear(), so that a failure of
        // machine 0 reads "DOWNLOAD_ERROR Aye".
        context.events().listen(GameAssetsEventType::DOWNLOAD_ERROR, context,
                                [this](const auto& game) { heard.push_back("DOWNLOAD_ERROR " + game.gameName); });
    }

    // Also the cure for a fault: serving a path again replaces a cut or corrupt archive and brings
    // back a forgotten one.
    void serveAll() {
        for (const char* path : {"/basic.zip", "/a.zip", "/b.zip"})
            host.serve(path, archive);
    }

    void requestSetup() { context.events().dispatch(ApplicationEventType::FIRST_TIME_SETUP_REQUEST); }
    GameAssetsService& games() { return injector.get<GameAssetsService>(); }

    // Gives bare file names from the whole data folder, so a forgotten archive or a half unpacked
    // file shows up wherever it lies. The unpacking's own list is left out, as it goes with the
    // installed files.
    std::vector<std::string> filesOnDevice() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(runtime.dataFolder.path()))
            if (!entry.is_directory() && entry.path().filename() != runtime::unpackedList)
                names.push_back(entry.path().filename());
        return names;
    }

    /// Serves as the basic assets and as either machine.
    const std::string archive = test::zipBytes({{"shell/images/1024x768/s", "the shell"},
                                                {"lobby/images/1024x768/l", "the lobby"},
                                                {"main-game/images/1024x768/m", "the machine"}});
    // This size selects the 1024x768 images, the class that the archive holds.
    core::ScreenModel screen{{1024, 768}};
    core::KVAssetManager stores;
    // The access parameters end up in the query of each archive's address, and the tests check
    // that they do not reach the console. The web host belongs to the base class, so its address
    // is known by now.
    core::ConfigVO config{{.contentUrl = host.address() + "/", .archiveAccessParameters = "Signature=SECRET"}};
    ExtensionsManager extensions{{}, config};
    std::shared_ptr<Disk> disk = std::make_shared<Disk>();
    AppConfigModel names;
};

struct Fault {
    const char* name;
    // Decides which error is expected: a fault found while unpacking is reported differently from
    // one in the transfer or the saving.
    bool isInUnpacking;
    // A plain function pointer, so the lambdas in the table cannot capture and get the fixture and
    // the path as arguments.
    void (*cause)(Downloads&, const std::string& path);
};

struct FaultyDownloads : Downloads, WithParamInterface<Fault> {
    void expectNothingInstalledThenMend() {
        // "elsewhere" is the archive that the diverted save put there, outside the code's reach.
        // With the other faults the list is empty, which Each() accepts as well.
        EXPECT_THAT(filesOnDevice(), Each("elsewhere"));
        EXPECT_THAT(runtime.consoleLines, Each(Not(HasSubstr("SECRET"))));
        EXPECT_FALSE(runtime::executesInBackground());
        // Each possible cause is undone, whichever one was at work, so that the retry meets a
        // sound host and disk.
        disk->divertTo.reset();
        host.setListening(true);
        serveAll();
    }
};

// The first five strike before unpacking begins. In "SaveFails" the save itself fails; in
// "SavedArchiveGone" it succeeds at another address, so the archive is not where it is looked for,
// and this still counts as a download error.
const Fault faults[] = {
    {"Refused", false, [](Downloads& test, auto&) { test.host.setListening(false); }},
    {"NotFound", false, [](Downloads& test, auto& path) { test.host.forget(path); }},
    {"CutShort", false, [](Downloads& test, auto& path) { test.host.serve(path, test.archive, Manner::CutShort); }},
    {"SaveFails", false, [](Downloads& test, auto&) { test.disk->divertTo = "app:/read-only"; }},
    {"SavedArchiveGone", false, [](Downloads& test, auto&) { test.disk->divertTo = "documents:/elsewhere"; }},
    {"Corrupt", true,
     [](Downloads& test, auto& path) {
         // Three letters change to three others, so lengths and offsets in the archive stay right
         // and it arrives and is saved as usual. The contents no longer match their checksum,
         // which shows in unpacking. The text has to be stored uncompressed: otherwise find()
         // fails and replace() throws.
         test.host.serve(path, std::string(test.archive).replace(test.archive.find("the lobby"), 3, "THE"));
     }},
    {"ClimbsOut", true,
     [](Downloads& test, auto& path) {
         // The good entries come before the one that leaves the folder. Writing them and then
         // stopping at the bad one would leave s, l and m behind for filesOnDevice() to find.
         test.host.serve(path, test::zipBytes({{"shell/images/1024x768/s", "s"},
                                               {"lobby/images/1024x768/l", "l"},
                                               {"main-game/images/1024x768/m", "m"},
                                               {"../evil", "x"}}));
     }},
};

INSTANTIATE_TEST_SUITE_P(, FaultyDownloads, ValuesIn(faults), [](const auto& info) { return info.param.name; });

TEST_P(FaultyDownloads, OfTheBasicAssetsEndInTheErrorAndARetrySucceeds) {
    GetParam().cause(*this, "/basic.zip");
    requestSetup();
    runtime.advance(1);
    EXPECT_THAT(takeHeard(), ElementsAre("START", "ERROR"));
    // Exactly one line is expected, so a fault must not be reported by two steps at once.
    EXPECT_THAT(runtime.consoleLines,
                ElementsAre(HasSubstr(GetParam().isInUnpacking ? "UnZip Error" : "Basic Assets Download Error")));
    expectNothingInstalledThenMend();

    requestSetup();
    runtime.advance(1);
    EXPECT_THAT(takeHeard(), ElementsAre("START", "FIRST_TIME_SETUP_DONE", "COMPLETED"));
}

TEST_P(FaultyDownloads, OfAMachineEndInTheirErrorAndARetrySucceeds) {
    GetParam().cause(*this, "/a.zip");
    games().loadGame(0);
    runtime.advance(1);
    // A fault before unpacking is heard as a bare ERROR, without the machine; one in unpacking
    // names the machine.
    EXPECT_THAT(takeHeard(), ElementsAre(GetParam().isInUnpacking ? "DOWNLOAD_ERROR Aye" : "ERROR"));
    // If the failed download still counted as running or present, the retry below would have
    // nothing to start.
    EXPECT_FALSE(games().isGameDownloading(0) || games().isGamePresentLocally(0));
    expectNothingInstalledThenMend();

    games().loadGame(0);
    runtime.advance(1);
    EXPECT_THAT(takeHeard(), ElementsAre("DOWNLOAD_COMPLETED 0"));
    EXPECT_TRUE(games().isGamePresentLocally(0));
}

/// The room was there when it was asked for, and went before the archive was in.
struct DownloadsThatRunOutOfRoom : Downloads, WithParamInterface<bool> {
    DownloadsThatRunOutOfRoom() {
        // The disk goes on reporting 100 megabytes free, so the check before the download passes
        // either way. With true the storage fills once the archive is saved, and unpacking fails;
        // with false it is full from the start, and saving fails.
        if (GetParam())
            disk->afterSave = [this] { runtime.setStorageFull(true); };
        else
            runtime.setStorageFull(true);
    }

    void expectNothingInstalledThenMend() {
        EXPECT_THAT(filesOnDevice(), IsEmpty());
        EXPECT_FALSE(runtime::executesInBackground());
        // The hook goes too, since otherwise the retry's own save would fill the storage again.
        disk->afterSave = {};
        runtime.setStorageFull(false);
    }
};

INSTANTIATE_TEST_SUITE_P(, DownloadsThatRunOutOfRoom, Bool(),
                         [](const auto& info) { return info.param ? "WhileUnpacking" : "WhileSaving"; });

TEST_P(DownloadsThatRunOutOfRoom, OfTheBasicAssetsAskForRoomAndARetrySucceeds) {
    requestSetup();
    runtime.advance(1);
    // START is heard here because the shortage shows after the download has begun. A shortage seen
    // beforehand gives DISK_SPACE_NOT_AVAIL alone.
    EXPECT_THAT(takeHeard(), ElementsAre("START", "DISK_SPACE_NOT_AVAIL"));
    expectNothingInstalledThenMend();

    requestSetup();
    runtime.advance(1);
    EXPECT_THAT(takeHeard(), ElementsAre("START", "FIRST_TIME_SETUP_DONE", "COMPLETED"));
}

TEST_P(DownloadsThatRunOutOfRoom, OfAMachineAreDroppedAsNoNetworkErrorAndARetrySucceeds) {
    games().loadGame(0);
    runtime.advance(1);
    // The only event is the one about room: neither ERROR nor DOWNLOAD_ERROR may come with it.
    EXPECT_THAT(takeHeard(), ElementsAre("DOWNLOAD_NO_ROOM 0"));
    EXPECT_FALSE(games().isGameDownloading(0) || games().isGamePresentLocally(0));
    expectNothingInstalledThenMend();

    games().loadGame(0);
    runtime.advance(1);
    EXPECT_THAT(takeHeard(), ElementsAre("DOWNLOAD_COMPLETED 0"));
}

TEST_F(Downloads, TheBasicAssetsNeedRoomReportProgressAndComeOnce) {
    hear(Basic::PROGRESS);
    // The basic assets have size 1, yet exactly 2 megabytes free are refused and a single byte
    // more is enough.
    disk->space = 2 * megabyte;
    requestSetup();
    EXPECT_THAT(takeHeard(), ElementsAre("DISK_SPACE_NOT_AVAIL"));

    disk->space += 1;
    requestSetup();
    EXPECT_TRUE(runtime::executesInBackground());
    runtime.advance(0.75);
    // Progress 1 is not the end yet: completion is still out at 0.75 and is heard by 0.8.
    EXPECT_THAT(takeHeard(), ElementsAre("START", "PROGRESS 0.8", "PROGRESS 1"));
    runtime.advance(0.05);
    EXPECT_THAT(takeHeard(), Contains("FIRST_TIME_SETUP_DONE"));
    EXPECT_THAT(filesOnDevice(), UnorderedElementsAre("s", "l", "m"));

    // With the assets installed, the request is answered in the call, with no START and no
    // transfer. The host has seen one request in the whole test, so the refused attempt sent none
    // either.
    requestSetup();
    EXPECT_THAT(takeHeard(), ElementsAre("FIRST_TIME_SETUP_DONE"));
    EXPECT_THAT(host.requests(), ElementsAre(Field(&test::WebHost::Request::target, "/basic.zip?Signature=SECRET")));
}

TEST_F(Downloads, TheTransferCountsAsNothingWhileItsSizeIsUnknown) {
    hear(Basic::PROGRESS);
    // A chunked answer does not tell its length in advance, so there is no share to work out:
    // progress stays 0 through the transfer and then goes to 1.
    host.serve("/basic.zip", archive, Manner::Chunked);
    requestSetup();
    runtime.settle();
    EXPECT_THAT(takeHeard(), ElementsAre("START", "PROGRESS 0", "PROGRESS 1"));
}

TEST_F(Downloads, InTheBackgroundProgressIsDroppedAndOutcomesWait) {
    hear(Basic::PROGRESS, GameAssetsEventType::DOWNLOAD_PROGRESS_UPDATE);
    // Machine 0 is made to fail and the basic assets to succeed, so both kinds of outcome occur
    // while the program is inactive.
    host.forget("/a.zip");
    runtime.setActive(false);
    requestSetup();
    games().loadGame(0);
    runtime.advance(5);
    EXPECT_THAT(takeHeard(), ElementsAre("START"));
    // The machine's download is over by now although nothing has been heard of it: the work goes
    // on and the event waits.
    EXPECT_EQ(games().activeDownloads(), 0);

    runtime.setActive(true);
    // The waiting error comes as soon as the program is active. No PROGRESS comes with it, so
    // progress was dropped and not kept. The setup still needs its 0.8 of active time to complete.
    EXPECT_THAT(takeHeard(), ElementsAre("ERROR"));
    runtime.advance(0.8);
    EXPECT_THAT(takeHeard(), Contains("COMPLETED"));
}

TEST_F(Downloads, MachinesQueueForOneSlot) {
    hear(SessionEventType::REQUEST_BACKGROUND_EXECUTION, SessionEventType::SUSPEND_BACKGROUND_EXECUTION);
    host.serve("/b.zip", archive, Manner::Held);
    // The held transfer cannot finish before release(), so waiting for work is off while the loop
    // polls for the first sign of progress, and on again afterwards.
    runtime.setWaitsForWork(false);
    games().loadGame(1);
    games().loadGame(0);
    while (games().findDownloadedRatio(1) == 0)
        runtime.settle();
    EXPECT_NEAR(games().findDownloadedRatio(1), 0.4, 0.01);
    // The queued machine counts as downloading from the moment it is asked for, though its ratio
    // is 0 and the host has seen a single request.
    EXPECT_EQ(games().findDownloadedRatio(0), 0);
    EXPECT_TRUE(games().isGameDownloading(0));
    EXPECT_EQ(host.requests().size(), 1U);

    host.release();
    runtime.setWaitsForWork(true);
    runtime.advance(0.5);
    // Requests and suspensions have to balance, two of each, or background execution would stay
    // on. The machines finish in the order they were asked for, 1 before 0.
    EXPECT_THAT(heard, ElementsAre(StartsWith("REQUEST"), StartsWith("REQUEST"), StartsWith("SUSPEND"),
                                   StartsWith("SUSPEND"), "DOWNLOAD_COMPLETED 1", "DOWNLOAD_COMPLETED 0"));
    EXPECT_FALSE(runtime::executesInBackground());
}

TEST_F(Downloads, ADeletedMachineIsAbsentAtOnceAndCanComeAgain) {
    games().loadGame(0);
    runtime.settle();
    games().deleteGame(0);
    EXPECT_FALSE(games().isGamePresentLocally(0));
    // Asked for again with no turn in between, so any part of the deletion that is left for later
    // must not touch the new files.
    games().loadGame(0);
    runtime.settle();
    EXPECT_THAT(filesOnDevice(), UnorderedElementsAre("s", "l", "m"));

    // Machine 0 has size 1 and fits. Machine 1 has size 2 and is refused at 4 megabytes: as with
    // the basic assets, exactly twice the size is not enough.
    disk->space = 4 * megabyte;
    EXPECT_TRUE(games().isDiskSpaceAvailableForGame(0));
    EXPECT_FALSE(games().isDiskSpaceAvailableForGame(1));
}

/// Each resolution class has images of its own, and the sounds and the data serve every class.
TEST_F(Downloads, FilesOfAnotherClassCountAsAbsentAndADownloadReplacesThem) {
    const auto place = [](std::string_view address) {
        const std::filesystem::path file = runtime::resolve(address);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "of another class";
    };
    // The shell and machine 0 have images of the other class alone. The lobby is right, and
    // machine 1 is right in its main game but not in its bonus game.
    for (const char* file :
         {"app-storage:/assets/shell/images/2048x1536/s", "app-storage:/assets/lobby/images/1024x768/l",
          "app-storage:/games/a/main-game/images/2048x1536/m", "app-storage:/games/b/main-game/images/1024x768/m",
          "app-storage:/games/b/bonus/images/2048x1536/b"})
        place(file);
    EXPECT_FALSE(games().isGamePresentLocally(0));
    EXPECT_FALSE(games().isGamePresentLocally(1)) << "its bonus game is of another class";
    place("app-storage:/games/b/bonus/images/1024x768/b");
    EXPECT_TRUE(games().isGamePresentLocally(1));

    // START shows that the lobby's fitting images were not enough: one unfit part makes the whole
    // set of basic assets count as absent.
    requestSetup();
    runtime.advance(1);
    games().loadGame(0);
    runtime.advance(1);
    EXPECT_THAT(takeHeard(), ElementsAre("START", "FIRST_TIME_SETUP_DONE", "COMPLETED", "DOWNLOAD_COMPLETED 0"));
    EXPECT_TRUE(games().isGamePresentLocally(0));
    for (const char* gone :
         {"app-storage:/assets/shell/images/2048x1536/", "app-storage:/games/a/main-game/images/2048x1536/"})
        EXPECT_FALSE(runtime::exists(gone)) << gone;
}

/// The unpacking's list of files, sizes and digests finds what the machine lost since. Sizes show at a glance; what a
/// file holds shows when its contents are looked at.
TEST_F(Downloads, AMachineThatLostAFileOrHasOneCutShortIsAbsentAndSaysWhich) {
    const std::filesystem::path folder = runtime::resolve("app-storage:/games/a/");
    const std::filesystem::path file = folder / "main-game/images/1024x768/m";
    // The file "m" holds "the machine", 11 bytes. Cut to 3 or grown to 12 it is caught by size,
    // while eleven letters x keep the size and are caught by the digest.
    const struct {
        const char* damage;
        std::function<void()> cause;
        const char* said;
        // Whether isGamePresentLocally() notices the damage too; what it misses, findDamage() has
        // to report.
        bool bySize = true;
    } cases[] = {
        {"removed", [&] { std::filesystem::remove(file); }, "main-game/images/1024x768/m is missing"},
        {"cut short", [&] { std::filesystem::resize_file(file, 3); }, "main-game/images/1024x768/m holds 3 of its 11"},
        {"grown", [&] { std::ofstream(file, std::ios::app) << "!"; }, "holds 12 of its 11 bytes"},
        {"written over at its size", [&] { std::ofstream(file) << "xxxxxxxxxxx"; },
         "main-game/images/1024x768/m does not hold what was unpacked", false},
        {"a folder in its place",
         [&] {
             // Something with the right name is still there, but a folder is no file and counts as
             // missing.
             std::filesystem::remove(file);
             std::filesystem::create_directory(file);
         },
         "m is missing"},
        {"a damaged list", [&] { std::ofstream(folder / runtime::unpackedList, std::ios::app) << "11\n"; },
         "the list of its files is damaged"},
        {"a list that climbs out", [&] { std::ofstream(folder / runtime::unpackedList) << "1 ../b/x\n"; },
         "the list of its files is damaged"},
    };
    for (const auto& [damage, cause, said, bySize] : cases) {
        SCOPED_TRACE(damage);
        // Loading again has to repair what the pass before damaged, even the file written over at
        // its size, which still counted as present.
        games().loadGame(0);
        runtime.settle();
        ASSERT_TRUE(games().isGamePresentLocally(0));
        EXPECT_EQ(games().findDamage(0), std::nullopt);

        cause();
        EXPECT_EQ(games().isGamePresentLocally(0), !bySize);
        EXPECT_THAT(games().findDamage(0), Optional(HasSubstr(said)));
        EXPECT_EQ(games().findDamage(1), std::nullopt) << "a machine that is absent is not damaged";
    }
}

/// A folder unpacked by an earlier release, with a list of sizes alone or with none, is checked as a whole once and
/// listed anew, so that damage done to it afterwards shows as in any other.
TEST_F(Downloads, AMachineOfAnEarlierReleaseIsCheckedWholeOnceAndListedAnew) {
    // Each case starts from a machine loaded just now and turns its folder into one of an earlier
    // release by removing or replacing the list.
    const std::filesystem::path folder = runtime::resolve("app-storage:/games/a/");
    const std::filesystem::path list = folder / runtime::unpackedList;
    const std::filesystem::path file = folder / "main-game/images/1024x768/m";
    const auto write = [](const std::filesystem::path& path, std::string_view text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    };
    const struct {
        const char* what;
        std::function<void()> make;
        // The damage to be found, or empty where the folder is sound and has to be listed anew.
        std::optional<std::string> said;
    } cases[] = {
        {"without a list", [&] { std::filesystem::remove(list); }, std::nullopt},
        {"with sizes alone", [&] { std::ofstream(list) << "11 main-game/images/1024x768/m\n"; }, std::nullopt},
        {"with sizes alone, one of them wrong", [&] { std::ofstream(list) << "12 main-game/images/1024x768/m\n"; },
         "m holds 11 of its 12 bytes"},
        {"with an empty file",
         [&] {
             std::filesystem::remove(list);
             write(file, "");
         },
         "main-game/images/1024x768/m is empty"},
        {"with data that does not parse",
         [&] {
             std::filesystem::remove(list);
             write(folder / "main-game/data/gamedata.json", "{");
         },
         "main-game/data/gamedata.json cannot be read"},
        {"with an atlas without its picture",
         [&] {
             std::filesystem::remove(list);
             write(folder / "main-game/images/1024x768/atlas.xml", R"(<TextureAtlas imagePath="atlas.png"/>)");
         },
         "main-game/images/1024x768/atlas.png is missing"},
    };
    for (const auto& [what, make, said] : cases) {
        SCOPED_TRACE(what);
        games().loadGame(0);
        runtime.settle();
        make();
        if (said) {
            EXPECT_THAT(games().findDamage(0), Optional(HasSubstr(*said)));
            // The rest is about sound folders, which alone are expected to get a new list.
            continue;
        }
        EXPECT_EQ(games().findDamage(0), std::nullopt);
        const std::string listed = runtime::readFile("app-storage:/games/a/.unpacked");
        EXPECT_THAT(listed, StartsWith("files 2\n"));
        EXPECT_THAT(listed,
                    ContainsRegex("\n11 [1-9][0-9]* 6891799fa14f0ea57f27b466ecb378d1 main-game/images/1024x768/m\n"));
        // The same size with other contents: a list of sizes could not tell, so finding this
        // proves that the new digests are used.
        std::ofstream(file) << "xxxxxxxxxxx";
        EXPECT_THAT(games().findDamage(0), Optional(HasSubstr("does not hold what was unpacked")));
    }
}

TEST_F(Downloads, AConfigurationThatDoesNotParseStopsTheStart) {
    // A context of its own, because the fixture's has read a good configuration already. The
    // failure must end in one console line and no request for the preloader.
    mvc::Context other;
    mapAssetLoading(other, "{");
    other.events().listen(AssetsEventType::LOAD_PRE_LOADER_REQ, other, [] { ADD_FAILURE(); });
    other.events().dispatch(core::DataEventType::LOAD_ASSETS_URL_CONFIG_DATA);
    EXPECT_THAT(runtime.consoleLines, ElementsAre(StartsWith("[ Korvana Rovuv ] Could not parse AssetsUrlConfig: ")));
}

} // namespace
} // namespace korvana::shell
