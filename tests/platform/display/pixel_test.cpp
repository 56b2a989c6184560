/*
 * Draws into an offscreen window with real OpenGL ES and reads the pixels back. Most tests build a
 * small scene, then compare single colours or the rectangle that a colour covers. Others follow
 * when pictures are decoded and uploaded, through the entries of the work log, or count the draw
 * calls of the last frame. Loading takes two stages: settling the runtime runs the background
 * work, and drawing a frame lets waiting pictures go up to the GPU. Reading a pixel draws a frame
 * too, and so can cause decoding and uploading.
 */
#include "platform/base/work_log.h"
#include "platform/display/asset_store.h"
#include "platform/display/color_matrix_filter.h"
#include "platform/display/engine.h"
#include "platform/display/image.h"
#include "platform/display/render/painter.h"
#include "platform/display/render/renderer.h"
#include "platform/display/render/texture_page.h"
#include "platform/display/render/upload_queue.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"
#include "platform/runtime/files.h"
#include "platform/runtime/temporary_folder.h"
#include "tests/support/runtime/test_runtime.h"

#include <GLES2/gl2.h>
#include <gmock/gmock.h>

namespace korvana::display {
namespace {

constexpr Color RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF, WHITE = 0xFFFFFF, BLACK = 0x000000;

// Blending rounds, so each of the three channels may be off by 2. The channels are cast to signed
// before subtracting, since an unsigned difference below zero would wrap to a huge value.
MATCHER_P(IsAbout, expected, "") {
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(arg >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) <= 2;
    });
}

Texture plain(int size, Color color, double alpha = 1) {
    return Texture(Bitmap::filled(size, size, color, alpha));
}

/// A stage of 100 by 100 units, at two pixels a unit, between two bars.
struct Pixels : testing::Test {
    runtime::Window window{{.size = {300, 200}, .offscreen = true}};
    test::TestRuntime runtime{runtime::Platform::Android, runtime::executableFolder() / "../baked/app"};
    Engine engine{window.frameSize()};
    Stage& stage = engine.stage();

    Pixels() {
        test::loadsTheGraphicsDriver();
        stage.stageWidth = stage.stageHeight = 100;
        // A stage point x, y is the frame pixel 50 + 2x, 2y, which the expected rectangles below
        // rely on: 60, 60 becomes 170, 120. The bars are the 50 pixels left and right.
        stage.viewport = {50, 0, 200, 200};
    }

    /// One turn of the loop: the update, and the drawing, which puts up some of what waits to go up.
    void nextFrame() {
        runtime.step();
        engine.draw(window);
    }

    Color at(double x, double y) {
        const Point pixel = engine.stageToFrame({x, y});
        // Each call draws and reads back a whole frame, so engine.drawCalls() after it speaks of
        // that frame.
        return engine.capture(window).colorAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    /// The pixels of exactly this colour, as the rectangle around them.
    Rect extentOf(Color color) {
        const Bitmap frame = engine.capture(window);
        // Empty until the first match, so that the rectangle does not grow from the origin. A
        // colour that is nowhere gives an empty rectangle, and blended edge pixels do not count,
        // as the comparison is exact.
        std::optional<Rect> extent;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                if (const Rect pixel{1.0 * x, 1.0 * y, 1, 1}; frame.colorAt(x, y) == color)
                    extent = extent.value_or(pixel).united(pixel);
            }
        }
        return extent.value_or(Rect{});
    }
};

TEST_F(Pixels, TheViewportAndNestedClipsLimitWhatIsDrawn) {
    stage.addAt<Quad>(-50, -50, 200, 200, BLUE);
    auto& outer = stage.addAt<Container>(10, 10);
    outer.clipRect = Rect{0, 0, 30, 30};
    auto& inner = outer.add<Container>();
    // Within the outer clip of 0 to 30, this leaves x from 20 to 30 and y from 0 to 10. With the
    // container at 10, 10 that starts at stage point 30, 10, or pixel 110, 20, and is 20 pixels
    // wide and high. The green quad, added later outside both clips, must come out whole.
    inner.clipRect = Rect{20, -5, 50, 15};
    inner.add<Quad>(100, 100, RED);
    stage.addAt<Quad>(60, 60, 10, 10, GREEN);

    EXPECT_EQ(extentOf(BLUE), stage.viewport);
    EXPECT_EQ(extentOf(RED), (Rect{110, 20, 20, 20}));
    EXPECT_EQ(extentOf(GREEN), (Rect{170, 120, 20, 20}));
}

TEST_F(Pixels, OpacityFiltersAndMasksReachEverythingInAContainer) {
    stage.add<Quad>(100, 100, BLUE);
    auto& holder = stage.add<Container>();
    auto& picture = holder.add<Image>(plain(40, RED, 0.5));
    holder.alpha = 0.5;
    // The opacities multiply: 0.5 * 0.5 = 0.25 of red, or 0x40, over 0.75 of blue, or 0xBF.
    EXPECT_THAT(at(5, 5), IsAbout(0x4000BF));

    holder.alpha = 1;
    picture.texture = plain(40, RED);
    const auto filter = std::make_shared<ColorMatrixFilter>();
    holder.filter = filter;
    // The filter is changed after it was assigned, and the next frame must show it. Without
    // saturation, red turns into its luminance, about 0.3 * 255 = 76 or 0x4C; a brightness of 0.2
    // then adds 51, which gives 0x7F.
    filter->adjustSaturation(-1);
    EXPECT_THAT(at(5, 5), IsAbout(0x4C4C4C));
    filter->adjustBrightness(0.2);
    EXPECT_THAT(at(5, 5), IsAbout(0x7F7F7F));

    holder.filter.reset();
    // The mask is 10 units wide and starts at x = 10. Its half opacity mixes red and blue evenly
    // at 15, and at 5, outside it, nothing of the container is drawn.
    holder.mask = make<Image>(plain(10, WHITE, 0.5));
    holder.mask->x = 10;
    EXPECT_THAT(at(15, 5), IsAbout(0x80007F));
    EXPECT_EQ(at(5, 5), BLUE);
}

TEST_F(Pixels, ATrimmedPartOfAnAtlasLandsOnWholePixels) {
    Bitmap page = Bitmap::filled(16, 1, GREEN);
    // Eight pixels in, at four bytes a pixel: the red part fills pixels 8 to 11 of the page.
    std::ranges::copy(Bitmap::filled(4, 1, RED).pixels, page.pixels.begin() + 8 * 4);
    // The frame says that 6 and 2 pixels were trimmed at the left and top, which is 3 and 1 units
    // at scale 2. The part so starts at 13.2, 11.1 units, or pixel 76.4, 22.2, and must snap to
    // 76, 22; otherwise smoothing would blur the red and the exact match would fail.
    const Texture part(Texture(std::move(page), 2), "part", {8, 0, 4, 1}, Rect{-6, -2, 20, 20});
    stage.addAt<Image>(10.2, 10.1, part);
    EXPECT_EQ(extentOf(RED), (Rect{76, 22, 4, 1}));
}

TEST_F(Pixels, APictureThatKeepsItsFileIsDecodedWhenFirstDrawn) {
    // Green on the left, half-transparent red on the right.
    Bitmap picture = Bitmap::filled(32, 8, RED, 0.5);
    for (int row = 0; row < 8; ++row)
        std::ranges::copy(Bitmap::filled(16, 1, GREEN).pixels, picture.pixels.begin() + row * 32 * 4);
    const runtime::TemporaryFolder folder;
    picture.savePng(folder.path() / "picture.png");
    std::string file = runtime::readPath(folder.path() / "picture.png");
    ASSERT_LT(file.size(), picture.pixels.size()) << "else the page keeps the pixels";
    const Texture texture(Bitmap::decode(file), file, 2, "picture");
    ASSERT_FALSE(texture.cut()->opaque) << "learnt from the pixels, before they are dropped";

    stage.addAt<Quad>(0, 0, 100, 100, BLUE);
    stage.addAt<Image>(10, 10, texture);
    // The same picture from decoded pixels, ten units lower, serves as the reference. The picture
    // is 16 units wide, so 12 units in from its left edge, at x = 22, lies its half-transparent
    // red.
    stage.addAt<Image>(10, 20, Texture(Bitmap::decode(file), 2));
    EXPECT_EQ(at(12, 11), GREEN);
    EXPECT_NE(at(22, 11), BLUE);
    EXPECT_EQ(at(22, 11), at(22, 21)) << "as the decoded pixels draw";
}

TEST_F(Pixels, ADecodedPictureIsOnTheGpuWhenItsLoadEndsAndAFileWhenItIsFirstDrawn) {
    const std::filesystem::path folder = runtime::resolve("app-storage:/pictures");
    std::filesystem::create_directories(folder);
    for (const char* name : {"ahead.png", "late.png"})
        Bitmap::filled(64, 32, GREEN).savePng(folder / name);
    std::vector<std::string> work;
    // The log's listener is global and writes to a local vector, so it has to be taken off before
    // the test ends.
    WorkLog::setListener([&](std::string_view what, double) { work.emplace_back(what); });
    engine.draw(window);

    AssetStore store;
    const Activity loader;
    std::vector<double> ratios;
    // Only this picture is asked for decoded. The other one keeps the default, and its decoding
    // shows up in the log at the first draw.
    store.enqueue("app-storage:/pictures/ahead.png", AssetStore::Pictures::Decoded);
    store.enqueue("app-storage:/pictures/late.png");
    store.loadQueue(loader, [&](double ratio) { ratios.push_back(ratio); });
    runtime.settle();
    EXPECT_THAT(ratios, testing::Not(testing::Contains(1))) << "nothing has gone up yet";
    work.clear();
    // Drawing is what moves the queue on: settling alone has left the load short of 1, and this
    // frame completes it.
    nextFrame();
    EXPECT_THAT(ratios, testing::Contains(1));
    EXPECT_THAT(work, testing::ElementsAre("uploading ahead"));

    work.clear();
    stage.addAt<Image>(0, 0, store.texture("ahead"));
    stage.addAt<Image>(50, 0, store.texture("late"));
    EXPECT_EQ(at(10, 10), GREEN);
    EXPECT_EQ(at(60, 10), GREEN);
    EXPECT_THAT(work, testing::Contains("decoding late"));
    EXPECT_THAT(work, testing::Not(testing::Contains("decoding ahead")));
    EXPECT_THAT(work, testing::Not(testing::Contains("uploading ahead")));
    WorkLog::setListener({});

    // Emptied while its pictures wait to go up, the store ends its load there.
    ratios.clear();
    store.enqueue("app-storage:/pictures/ahead.png", AssetStore::Pictures::Decoded);
    store.loadQueue(loader, [&](double ratio) { ratios.push_back(ratio); });
    runtime.settle();
    store.purge();
    nextFrame();
    EXPECT_THAT(ratios, testing::Not(testing::Contains(1)));
}

/// Green pictures that keep their files, in a store, with what the game's thread decodes and uploads.
struct Preparations : Pixels {
    AssetStore store;
    const Activity owner;
    std::vector<std::string> work;

    // The listener is set before the load, so the log may already hold entries when this returns;
    // tests clear it before the part that they measure.
    void load(std::initializer_list<const char*> names) {
        const std::filesystem::path folder = runtime::resolve("app-storage:/art");
        std::filesystem::create_directories(folder);
        for (const char* name : names)
            Bitmap::filled(64, 32, GREEN).savePng(folder / (std::string(name) + ".png"));
        WorkLog::setListener([this](std::string_view what, double) { work.emplace_back(what); });
        engine.draw(window);
        store.enqueue("app-storage:/art");
        store.loadQueue(owner, [](double) {});
        runtime.settle();
    }
    // The body of the destructor runs before the members go, so the listener is off before the
    // vector that it writes to is destroyed.
    ~Preparations() { WorkLog::setListener({}); }
};

TEST_F(Preparations, APreparedPictureIsDecodedOffTheGameThreadAndGoesBackToItsFileWhenReleased) {
    load({"clip-1", "clip-2", "other"});

    // An owner that ends, or a store that is emptied, before the decoding is done leaves the pictures as they were.
    int cancelledDone = 0;
    Activity gone;
    store.prepare(gone, {"clip-"}, [&] { ++cancelledDone; });
    gone.cancel();
    bool prepared = false;
    work.clear();
    // Asks for the same pictures that the cancelled preparation was for. That one's callback must
    // stay silent, while this one has to complete as if it were the first.
    store.prepare(owner, {"clip-"}, [&] { prepared = true; });
    EXPECT_FALSE(prepared) << "in a later turn";
    // The limit of ten frames makes a preparation that never ends fail the test instead of hanging
    // it.
    for (int frame = 0; frame < 10 && !prepared; ++frame)
        nextFrame();
    EXPECT_TRUE(prepared);
    EXPECT_EQ(cancelledDone, 0);
    // The log tells of work on the game's thread, so uploads without any decoding show that the
    // decoding happened elsewhere.
    EXPECT_THAT(work, testing::UnorderedElementsAre("uploading clip-1", "uploading clip-2"));

    work.clear();
    stage.addAt<Image>(0, 0, store.texture("clip-1"));
    stage.addAt<Image>(50, 0, store.texture("other"));
    EXPECT_EQ(at(10, 10), GREEN);
    EXPECT_THAT(work, testing::Contains("decoding other"));
    EXPECT_THAT(work, testing::Not(testing::Contains("decoding clip-1")));
    EXPECT_THAT(work, testing::Not(testing::Contains("uploading clip-1")));

    // The picture is still on the stage when it is released. The next frame must draw it all the
    // same, which takes decoding it again.
    store.release({"clip-"});
    work.clear();
    EXPECT_EQ(at(10, 10), GREEN) << "drawn from its file again";
    EXPECT_THAT(work, testing::Contains("decoding clip-1"));

    bool afterPurge = false;
    store.prepare(owner, {"clip-"}, [&] { afterPurge = true; });
    store.purge();
    runtime.settle();
    nextFrame();
    EXPECT_FALSE(afterPurge) << "emptying the store cancels its preparations";
}

TEST_F(Pixels, ALargePageGoesUpInBandsOverSeveralFramesEachToItsOwnRows) {
    // Red above and blue below: a band that landed in another's rows would leave a stripe undefined.
    Bitmap picture = Bitmap::filled(1024, 640, RED);
    std::ranges::copy(Bitmap::filled(1024, 320, BLUE).pixels, picture.pixels.begin() + 1024 * 320 * 4);
    // At 10.24 pixels a unit the page is 100 units wide and 62.5 high. The blue starts at row 320,
    // or 31.25 units, between the checks at 30 and 33.
    const Texture large(std::move(picture), 10.24, "large");
    engine.draw(window);
    Renderer renderer;
    UploadQueue queue;
    queue.open();
    const Texture small(Bitmap::filled(8, 8, GREEN));
    bool up = false;
    queue.push({small.cut()->page, large.cut()->page}, [&] { up = true; });
    // A whole second is ample time, yet only the small page may be finished in this call.
    queue.feed(renderer, std::chrono::seconds(1));
    EXPECT_TRUE(renderer.hasTexture(*small.cut()->page));
    EXPECT_FALSE(renderer.hasTexture(*large.cut()->page)) << "making it starts a frame of its own";
    int frames = 0;
    for (; !up && frames < 100; ++frames)
        queue.feed(renderer, std::chrono::nanoseconds(0));
    EXPECT_TRUE(up);
    EXPECT_GT(frames, 1);

    std::vector<std::string> work;
    WorkLog::setListener([&](std::string_view what, double) { work.emplace_back(what); });
    stage.addAt<Image>(0, 0, large);
    EXPECT_EQ(at(50, 5), RED);
    EXPECT_EQ(at(50, 30), RED);
    EXPECT_EQ(at(50, 33), BLUE);
    EXPECT_EQ(at(50, 60), BLUE);
    // Drawing has to use what the queue put up, without uploading the page a second time.
    EXPECT_THAT(work, testing::Not(testing::Contains("uploading large")));
    WorkLog::setListener({});
}

TEST_F(Preparations, APictureReleasedWhilePreparedStaysAFile) {
    load({"drawn", "early", "queued"});

    const struct {
        const char* picture;
        const char* when;
        // Runs right after prepare() has been called, so each case releases its picture at another
        // stage of the same preparation.
        std::function<void()> meanwhile;
    } releases[] = {
        {"drawn", "drawn and released while it is decoded",
         [&] {
             auto& shown = stage.addAt<Image>(0, 0, store.texture("drawn"));
             EXPECT_EQ(at(10, 10), GREEN);
             shown.removeFromParent(true);
             store.release({"drawn"});
         }},
        {"early", "released before it is decoded", [&] { store.release({"early"}); }},
        {"queued", "released once decoded, before it goes up",
         [&] {
             // Settling finishes the decoding but draws no frame, so the pixels are still waiting
             // to go up when the release comes.
             runtime.settle();
             store.release({"queued"});
         }},
    };
    for (const auto& release : releases) {
        SCOPED_TRACE(release.when);
        int done = 0;
        store.prepare(owner, {release.picture}, [&] { ++done; });
        release.meanwhile();
        // Cleared only after the release, because the case that draws the picture decodes it on
        // the game's thread and logs that. From here on, the released picture must cause no work,
        // though its callback still comes, once.
        work.clear();
        for (int frame = 0; frame < 5; ++frame)
            nextFrame();
        EXPECT_EQ(done, 1);
        EXPECT_THAT(work, testing::IsEmpty()) << "neither decoded nor uploaded again";
        EXPECT_TRUE(store.texture(release.picture).cut()->page->holdsFile());
    }
}

TEST_F(Pixels, EveryWayThatThePainterDrawsInIsWarmedAhead) {
    Renderer renderer;
    // The argument says how many states to warm, and the result of the next call, 0, how many are
    // left.
    renderer.warm(static_cast<int>(Renderer::paintedStates().size()));
    ASSERT_EQ(renderer.drawnStates(), Renderer::paintedStates());
    EXPECT_EQ(renderer.warm(1), 0);

    // The whole window, at two pixels a unit: large and small, on their own pixels or scaled, opaque or not,
    // filtered, masked, turned.
    stage.stageWidth = 150;
    stage.viewport = {0, 0, 300, 200};
    // At scale 2 these 300 by 200 pixels fill the 150 by 100 units with one texel a pixel. The
    // next picture covers the same area with half as many each way, and so is drawn scaled.
    const Texture ownPixels(Bitmap::filled(300, 200, RED), 2);
    const Texture scaled(Bitmap::filled(150, 100, RED));
    const auto greyed = std::make_shared<ColorMatrixFilter>();
    greyed->adjustSaturation(-1);
    const std::vector<std::function<void(Container&)>> scenes{
        [&](Container& scene) { scene.add<Image>(ownPixels); },
        [&](Container& scene) { scene.add<Image>(scaled); },
        [&](Container& scene) { scene.add<Quad>(150, 100, BLUE); },
        [&](Container& scene) { scene.add<Quad>(10, 10, BLUE).alpha = 0.5; },
        [&](Container& scene) { scene.addAt<Image>(10, 10, plain(8, GREEN, 0.5)).scaleX = 1.5; },
        [&](Container& scene) { scene.addAt<Image>(10, 10, plain(8, GREEN)).rotation = 0.3; },
        [&](Container& scene) {
            scene.filter = greyed;
            scene.add<Image>(ownPixels);
            scene.add<Image>(scaled);
            scene.add<Quad>(150, 100, BLUE);
        },
        [&](Container& scene) {
            scene.mask = make<Image>(plain(10, WHITE, 0.5));
            scene.add<Image>(ownPixels);
            scene.add<Quad>(150, 100, BLUE);
        },
    };
    for (const auto& build : scenes) {
        stage.removeChildren(true);
        build(stage.add<Container>());
        DrawList list;
        // Painting and drawing are done by hand here, because the states have to be recorded by
        // the renderer warmed above and not by the engine's own. A scene that needed a new state
        // would make its set larger than the painted one.
        Painter(list, stage.viewport, {stage.stageWidth, stage.stageHeight}).paint(stage);
        renderer.draw(list, window.surfaceSize());
    }
    EXPECT_EQ(renderer.drawnStates().size(), Renderer::paintedStates().size()) << "no way of drawing is met anew";
}

TEST_F(Pixels, AFrameOfMoreQuadsThanTheIndicesReachIsDrawnWhole) {
    // A pixel a unit; a quad a pixel, row after row. Pictures, then more fills than 16-bit indices reach: the fills'
    // first batch ends across the reach, which the vertex buffer holds at a time.
    stage.stageWidth = 300;
    stage.stageHeight = 200;
    stage.viewport = {0, 0, 300, 200};
    constexpr int pictures = 100, fills = 16500;
    const Texture red = plain(1, RED);
    for (int index = 0; index < pictures + fills; ++index) {
        if (index < pictures)
            stage.addAt<Image>(index % 300, index / 300, red);
        else
            stage.addAt<Quad>(index % 300, index / 300, 1, 1, GREEN);
    }
    const Bitmap frame = engine.capture(window);
    for (const int index : {0, pictures - 1})
        EXPECT_EQ(frame.colorAt(index % 300, index / 300), RED) << index;
    // A quad has four vertices, so 16-bit indices reach 65536 / 4 = 16384 quads. The first batch
    // of fills starts at quad 100 and ends after 16483, which crosses that reach; the indices
    // checked lie on both sides of the cut and of the batch's end.
    for (const int index : {pictures, 16383, 16384, 16385, pictures + 16383, pictures + 16384, pictures + fills - 1})
        EXPECT_EQ(frame.colorAt(index % 300, index / 300), GREEN) << index;
    // Quad 16600 would be the first one too many: column 100 of row 55, which must have stayed
    // black.
    const int beyond = pictures + fills;
    EXPECT_EQ(frame.colorAt(beyond % 300, beyond / 300), BLACK);
    EXPECT_EQ(engine.drawCalls(), 4) << "the pictures, and the fills' two batches in three calls, cut at the reach";
}

TEST_F(Pixels, TheVertexArraysNeverMove) {
    // A driver may compile its fetching of vertices anew for arrays that it sees moving, in the middle of play.
    const auto pointers = [] {
        std::vector<std::pair<void*, GLint>> seen;
        for (const GLuint attribute : {0, 1, 2}) {
            void* pointer = nullptr;
            GLint buffer = 0;
            glGetVertexAttribPointerv(attribute, GL_VERTEX_ATTRIB_ARRAY_POINTER, &pointer);
            glGetVertexAttribiv(attribute, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &buffer);
            seen.emplace_back(pointer, buffer);
        }
        return seen;
    };
    // A first frame sets the arrays up. The second one must then take several draw calls, or there
    // would be little chance for the arrays to move.
    nextFrame();
    const auto before = pointers();
    const Texture red = plain(10, RED), green = plain(4, GREEN);
    for (int column = 0; column < 9; ++column) {
        stage.addAt<Image>(column * 11, 0, red);
        stage.addAt<Quad>(column * 11, 0, 4, 4, BLUE).alpha = 0.5;
        stage.addAt<Image>(column * 11 + 2, 0, green);
    }
    nextFrame();
    ASSERT_GT(engine.drawCalls(), 2);
    EXPECT_EQ(pointers(), before);
    EXPECT_EQ(at(3, 1), GREEN);
}

TEST_F(Pixels, APageWithASideOfAPowerOfTwoEndsInItsOwnEdgeWhenScaled) {
    stage.add<Quad>(100, 100, BLUE);
    // Two by two pixels, drawn a hundred units wide and smoothed: the GPU's texel beyond the edge repeats it.
    stage.addAt<Image>(0, 0, plain(2, RED)).scaleX = 50;
    stage.children().back()->scaleY = 50;
    // 99.8 units fall on the last pixel of the viewport, 50 + 199 = 249 across and 199 down, where
    // a neighbour from beyond the edge would mix in most.
    for (const auto& [x, y] : {std::pair{99.8, 50.0}, {50.0, 99.8}, {99.8, 99.8}, {0.2, 0.2}})
        EXPECT_THAT(at(x, y), IsAbout(RED)) << x << ", " << y;
}

TEST_F(Pixels, QuadsShareADrawCallOnlyWhereThatKeepsTheirOrder) {
    const Texture red = plain(10, RED), green = plain(4, GREEN);
    // The columns are 11 units apart and the pictures at most 10 wide, so columns do not overlap.
    // All red pictures can therefore go before all green ones, which makes two calls out of 18
    // pictures.
    for (int column = 0; column < 9; ++column) {
        stage.addAt<Image>(column * 11, 0, red);
        stage.addAt<Image>(column * 11, 0, green);
    }
    EXPECT_EQ(at(89, 1), GREEN);
    EXPECT_EQ(engine.drawCalls(), 2);

    // This red picture covers the last green one. Joining it to the earlier reds would save a call
    // but put it underneath.
    stage.addAt<Image>(88, 0, red);
    EXPECT_EQ(at(89, 1), RED);

    auto& cover = stage.add<Image>(plain(100, BLUE));
    EXPECT_EQ(at(89, 1), BLUE);
    EXPECT_EQ(engine.drawCalls(), 1) << "what an opaque picture hides is not drawn";
    // No longer opaque, the cover must let the pictures below be drawn again: half red and half
    // blue.
    cover.alpha = 0.5;
    EXPECT_THAT(at(89, 1), IsAbout(0x7F0080));
}

TEST_F(Pixels, AStrokeIsCentredOnItsPath) {
    stage.add<Shape>().strokeRect({20, 20, 40, 40}, {4, RED});
    // Half of the stroke's 4 units lies outside the path, so it reaches from 18 to 62 units. That
    // is pixel 50 + 36 = 86 across, 36 down and 88 pixels each way. The middle stays unfilled.
    EXPECT_EQ(extentOf(RED), (Rect{86, 36, 88, 88}));
    EXPECT_EQ(at(40, 40), BLACK);
}

TEST_F(Pixels, TextIsCentredOutlinedShadowedAndShrunkToFit) {
    auto& field = stage.add<TextField>(100, 100, "HH", TextStyle{"NeuronExtraBold", 40, WHITE});
    field.style.glow = Glow{RED, 6};
    field.style.shadow = DropShadow{.distance = 10, .angle = 0, .color = GREEN, .alpha = 1, .blur = 0};
    const Rect letters = extentOf(WHITE);
    EXPECT_NEAR(letters.center().x, 150, 2);
    EXPECT_NEAR(letters.center().y, 100, 2);
    // The glow of 6 units, or 12 pixels, is shared by the top and the bottom of the letters. The
    // shadow's 10 units at angle 0 push it 20 pixels to the right.
    EXPECT_NEAR(extentOf(RED).height, letters.height + 12, 2);
    EXPECT_NEAR(extentOf(GREEN).right(), extentOf(RED).right() + 20, 2);
    // Letters, glow and shadow have to come out of one draw call.
    EXPECT_EQ(engine.drawCalls(), 1);

    field.setText("HH HH");
    EXPECT_GT(extentOf(WHITE).height, 2 * letters.height) << "two lines";
    field.setText("1,000,000,000");
    // The number has no space to break at, so it has to shrink until it is inside the field.
    EXPECT_TRUE(field.localBounds().contains(field.textBounds()));
    EXPECT_THAT(runtime.missingResources, testing::IsEmpty());

    field.style.font = "Unknown";
    EXPECT_FALSE(extentOf(WHITE).isEmpty()) << "the default font stands in";
    EXPECT_THAT(runtime.missingResources, testing::ElementsAre(testing::HasSubstr("Unknown")));
}

} // namespace
} // namespace korvana::display
