#include "core/events/data_events.h"
#include "core/services/file_system_service.h"
#include "core/services/sound_manager.h"
#include "core/services/url_loader_service.h"
#include "core/services/zip_files_manager.h"
#include "platform/mvc/context.h"
#include "tests/support/downloads/downloads.h"
#include "tests/support/runtime/test_runtime.h"

#include <gmock/gmock.h>

namespace korvana::core {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct Services : testing::Test {
    /// Gives what the callbacks said.
    std::vector<std::string> unpackOverFarm(const std::string& archive, bool storageFull = false) {
        runtime::writeFile("app-storage:/farm/old", "old");
        runtime::writeFile("app-storage:/farm.zip", archive);
        runtime.setStorageFull(storageFull);
        std::vector<std::string> heard;
        ZipFilesManager zip;
        const auto end = [&](const char* word) {
            zip.cleanUp();
            heard.emplace_back(word);
        };
        zip.onUnZipProgressCallback = [&](double ratio) { heard.push_back(describe(ratio)); };
        zip.onUnZipCompletionCallback = [&] { end("completed"); };
        zip.onUnZipFailedCallback = [&](bool noRoom) { end(noRoom ? "no room" : "failed"); };
        zip.unCompress("app-storage:/farm.zip", "app-storage:/farm/");
        runtime.settle();
        EXPECT_EQ(zip.unZipProgress(), 0);
        for (const char* temporary : {"app-storage:/farm.zip", "documents:/farm.zip", "documents:/farm"})
            EXPECT_FALSE(files.isFileExistsAt(temporary)) << temporary;
        return heard;
    }

    SoundManager& withMusic() {
        for (const char* id : {"a", "b"})
            sounds.addSound(id, std::make_shared<runtime::Sound>(id, test::wavBytes(5)));
        return sounds;
    }

    test::WebHost host;
    test::TestRuntime runtime;
    FileSystemService files;
    SoundManager sounds;
};

TEST_F(Services, TextFilesAreReplacedOrAppendedAndTheLogKeepsItsLastEntry) {
    files.saveWritableFileAsUTFBytes("f", "long text");
    files.saveWritableFileAsUTFBytes("f", "abc");
    files.saveWritableFileAsUTFBytes("f", "xy", false);
    EXPECT_EQ(files.loadWritableFile("f"), "abcxy");
    EXPECT_THROW(files.loadWritableFile("missing"), std::runtime_error);

    files.saveWritableFileAsUTFBytesAsync(runtime, "f/below-a-file", "x", [] { ADD_FAILURE(); });
    runtime.settle();

    FileLogWriter::log("first");
    FileLogWriter::log("second");
    EXPECT_EQ(files.loadWritableFile("KORVANA_ZIRUZ_LOG"), "second\n\n");
}

TEST_F(Services, UnpackingReplacesTheDestinationWhole) {
    EXPECT_THAT(unpackOverFarm(test::zipBytes({{"new", "new"}})), ElementsAre("1", "completed"));
    EXPECT_TRUE(files.isFileExistsWith("farm/new"));
    EXPECT_FALSE(files.isFileExistsWith("farm/old"));
}

TEST_F(Services, AFailedUnpackingLeavesTheDestination) {
    EXPECT_THAT(unpackOverFarm("no archive"), ElementsAre("failed"));
    EXPECT_TRUE(files.isFileExistsWith("farm/old"));
    EXPECT_THAT(runtime.consoleLines, ElementsAre(StartsWith("[ Korvana Rovuv ] UnZip Error ")));
}

TEST_F(Services, AnUnpackingWithoutRoomSaysSoAndLeavesTheDestination) {
    EXPECT_THAT(unpackOverFarm(test::zipBytes({{"new", "new"}}), true), ElementsAre("no room"));
    runtime.setStorageFull(false);
    EXPECT_TRUE(files.isFileExistsWith("farm/old"));
    EXPECT_FALSE(files.isFileExistsWith("farm/new"));
}

TEST_F(Services, ATextRequestAnswersWithTheNamedEventOrTheError) {
    static constexpr Event<std::string> reply{"reply"};
    mvc::Context context;
    std::vector<std::string> heard;
    context.events().listen(reply, context, [&](const std::string& text) { heard.push_back(text); });
    context.events().listen(DataEventType::ERROR, context, [&] { heard.emplace_back("error"); });
    host.serve("/time", "noon");

    const auto loader = context.injector().instantiate<URLLoaderService>();
    loader->load(host.address() + "/time", reply);
    loader->load(host.address() + "/missing", reply);
    runtime.settle();
    EXPECT_THAT(heard, ElementsAre("noon", "error"));
}

TEST_F(Services, ACrossFadeSwapsTwoSoundsAndMutingOnlyHidesIt) {
    withMusic().playSound("a");
    sounds.crossFade("a", "b", 2, 0.8);
    runtime.advance(1);
    EXPECT_NEAR(sounds.getSoundTransform("a").volume, 0.5, 0.02);
    EXPECT_NEAR(sounds.getSoundTransform("b").volume, 0.4, 0.02);

    sounds.muteAll();
    runtime.advance(1.1);
    EXPECT_THAT(runtime::playingSounds(), ElementsAre("b"));
    EXPECT_EQ(sounds.getSoundTransform("b").volume, 0);
    sounds.muteAll(false);
    EXPECT_DOUBLE_EQ(sounds.getSoundTransform("b").volume, 0.8);

    sounds.tweenVolume("b", 0, 10);
    runtime.advance(4);
    EXPECT_FALSE(sounds.soundIsPlaying("b"));
}

TEST_F(Services, TheSoundManagerTracksOnlyTheLatestPlayingOfAnId) {
    withMusic().playSound("a");
    runtime.advance(1);
    sounds.playSound("a");
    runtime.advance(4.5);
    EXPECT_TRUE(sounds.soundIsPlaying("a"));
    sounds.removeSound("a");
    EXPECT_THAT(runtime::playingSounds(), ElementsAre("a"));

    EXPECT_THROW(sounds.playSound("a"), std::logic_error);
    EXPECT_THROW(sounds.crossFade("a", "b"), std::logic_error);
    EXPECT_EQ(sounds.getSoundVolume("b"), 0);
}

} // namespace
} // namespace korvana::core
