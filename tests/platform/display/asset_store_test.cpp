/*
 * Loads real files, written into the test runtime's application folder, through the store's queue
 * and looks them up by name afterwards. Loading goes on in later turns, so a test first queues
 * addresses, then lets the runtime settle, and only then checks. Problems are expected as entries
 * in the runtime's list of missing resources, not as exceptions. There is no window here, so
 * nothing reaches a GPU.
 */
#include "platform/display/asset_store.h"
#include "platform/display/bitmap.h"
#include "platform/display/render/texture_page.h"
#include "platform/display/text_field.h"
#include "tests/support/runtime/test_runtime.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace korvana::display {
namespace {

using namespace testing;

struct AssetStoreTest : Test {
    test::TestRuntime runtime;
    AssetStore store;
    Activity loader;
    std::vector<double> ratios;

    void write(const std::string& file, std::string_view text) { runtime.applicationFolder.write(file, text); }
    void picture(const std::string& file, int width, int height) {
        // Writing an empty text first gives the path, which the picture then overwrites.
        Bitmap::filled(width, height, 0xFFFFFF).savePng(runtime.applicationFolder.write(file, ""));
    }
    void startLoading(std::initializer_list<const char*> addresses) {
        for (const char* address : addresses)
            store.enqueue(address);
        store.loadQueue(loader, [this](double ratio) { ratios.push_back(ratio); });
    }
};

// The name "bell" belongs to a texture, a sound and an object at once, so each kind needs names of
// its own.
TEST_F(AssetStoreTest, LoadsEveryKindOfFileUnderItsOwnNames) {
    picture("common/bell.png", 2, 2);
    picture("machine/deep/bell.png", 20, 10);
    picture("machine/sharp@3x.png", 60, 60);
    write("machine/bell.wav", test::wavBytes(0.1));
    write("machine/bell.json", R"({"reels": 5})");
    write("machine/sparkle.pex", "<particleEmitterConfig/>");
    picture("machine/atlas.png", 64, 64);
    write("machine/atlas.xml", R"(<TextureAtlas>
        <SubTexture name="frame-02" x="0" y="0" width="8" height="8"/>
        <SubTexture name="frame-01" x="8" y="0" width="8" height="8" frameX="-2" frameY="0" frameWidth="16" frameHeight="8"/>
        <SubTexture name="frames" x="0" y="8" width="8" height="8"/></TextureAtlas>)");
    picture("machine/digits.png", 16, 16);
    write("machine/digits.fnt", R"(<font><info size="16"/><common lineHeight="20" base="16"/><chars>
        <char id="48" width="8" height="12" yoffset="4" xadvance="10"/></chars></font>)");

    // The store's scale and the one in a file name multiply: 60 pixels at @3x give 60 / (2 * 3) =
    // 10 units, while the 20 pixels of the later bell give 20 / 2 = 10.
    store.scaleFactor = 2;
    startLoading({"app:/common", "app:/machine", "app:/absent"});
    // No progress is reported from within the call that starts the load.
    EXPECT_THAT(ratios, IsEmpty());
    runtime.settle();

    EXPECT_TRUE(std::ranges::is_sorted(ratios));
    EXPECT_EQ(std::ranges::count(ratios, 1), 1);
    EXPECT_EQ(store.texture("bell").width(), 10) << "the folder queued later wins";
    EXPECT_EQ(store.texture("sharp").width(), 10);
    // The textures come sorted by name, though the atlas lists frame-02 first. The width is that
    // of the untrimmed frame, 16 / 2 = 8 for frame-01, and "frames" lacks the dash of the prefix.
    EXPECT_THAT(store.textures("frame-"), ElementsAre(Property(&Texture::width, 8), Property(&Texture::width, 4)));
    EXPECT_THAT(store.soundNames("be"), ElementsAre("bell"));
    EXPECT_EQ(store.object("bell")["reels"], 5);
    EXPECT_EQ(store.xml("sparkle"), "<particleEmitterConfig/>");
    // Three zeros advance by 10 pixels each at scale 2: 3 * 10 / 2 = 15.
    EXPECT_EQ(TextField(99, 99, "000", {.font = "digits", .size = TextStyle::nativeSize}).textBounds().width, 15);
    // The absent folder, though queued, is not reported.
    EXPECT_THAT(runtime.missingResources, IsEmpty());

    // A copy of a texture stays usable after the store has been emptied, while the bitmap font,
    // which is looked up without the store, goes with it.
    const Texture kept = store.texture("bell");
    store.purge();
    EXPECT_EQ(kept.height(), 5);
    EXPECT_FALSE(store.hasTexture("bell") || store.hasSound("bell") || hasBitmapFont("digits"));
}

TEST_F(AssetStoreTest, ReportsWhatIsBrokenOrMissingAndCarriesOn) {
    write("machine/cut.png", "\x89PNG and no more");
    write("machine/data.json", "{");
    picture("machine/good.png", 1, 1);
    startLoading({"app:/machine"});
    runtime.settle();

    // Broken files count towards the progress, so the load still reaches 1.
    EXPECT_EQ(ratios.back(), 1);
    EXPECT_TRUE(store.texture("good"));
    EXPECT_FALSE(store.texture("lost"));
    EXPECT_FALSE(store.playSound("silent"));
    // The first two entries come from the load, the others from asking for names that the store
    // does not have. Only the files are listed by unreadable().
    EXPECT_THAT(runtime.missingResources,
                ElementsAre(HasSubstr("cut.png"), HasSubstr("data.json"), HasSubstr("lost"), HasSubstr("silent")));
    std::vector<std::string> unreadable;
    for (const std::filesystem::path& file : store.unreadable())
        unreadable.push_back(file.filename().string());
    EXPECT_THAT(unreadable, UnorderedElementsAre("cut.png", "data.json"))
        << "the names that were asked for and never there are no damage";

    startLoading({"app:/machine/good.png"});
    runtime.settle();
    EXPECT_THAT(store.unreadable(), IsEmpty()) << "each load tells of its own files";
}

TEST_F(AssetStoreTest, ALoadEndsHalfwayWhenTheStoreIsEmptiedOrItsOwnerEnds) {
    for (const char* name : {"a", "b", "c"})
        picture(std::string("machine/") + name + ".png", 1, 1);
    const std::function<void()> interruptions[] = {[&] { store.purge(); }, [&] { loader.cancel(); }};
    for (const auto& interrupt : interruptions) {
        int reports = 0;
        store.enqueue("app:/machine");
        // The first report interrupts the load from within its own callback. No further report may
        // follow, not even the final one, and the pictures must not turn up in the store. The
        // second pass also shows that an emptied store can load again.
        store.loadQueue(loader, [&](double) {
            ++reports;
            interrupt();
        });
        runtime.settle();
        EXPECT_EQ(reports, 1);
        EXPECT_FALSE(store.hasTexture("a") || store.hasTexture("c"));
    }
}

TEST_F(AssetStoreTest, WithNoGpuToFillAPreparationDecodesNothingAndStillAnswersInALaterTurn) {
    // Big enough that the file is smaller than the pixels, which a page then keeps in their place.
    picture("art/clip-1.png", 64, 64);
    startLoading({"app:/art"});
    runtime.settle();
    int done = 0;
    store.prepare(loader, {"clip-"}, [&] { ++done; });
    // With nothing to wait for, the callback still must not run inside prepare(), so a caller can
    // rely on one order.
    EXPECT_EQ(done, 0);
    runtime.settle();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(store.texture("clip-1").cut()->page->holdsFile()) << "its pixels would wait in memory for nothing";
}

} // namespace
} // namespace korvana::display
