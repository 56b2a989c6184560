/*
 * Drives the controls through a stage of 400 by 300 units, with simulated fingers and a clock that
 * the test runtime advances by hand. Taps, holds and changes are written as short strings into one
 * list, whose contents and order the tests then compare. Layout is checked through bounds on the
 * stage, and gestures through the page on which a list comes to rest.
 */
#include "platform/controls/image_loader.h"
#include "platform/controls/pop_up_manager.h"
#include "platform/controls/radio_group.h"
#include "platform/controls/tiled_list.h"
#include "platform/display/button.h"
#include "platform/display/engine.h"
#include "tests/support/runtime/test_runtime.h"

#include <gmock/gmock.h>

namespace korvana::controls {
namespace {

using namespace display;
using testing::ElementsAre;

// The fixture is itself the owner of the listeners that it registers. The runtime is declared
// before the engine, so it is there first and goes last.
struct Controls : testing::Test, Owner {
    test::TestRuntime runtime;
    Engine engine{{400, 300}};
    Stage& stage = engine.stage();
    Texture square{Bitmap::filled(100, 100, 0)};
    std::vector<std::string> heard;

    void record(DisplayObject& node, const Event<int>& event, std::string tag) {
        // The tag is captured by copy, because the listener outlives this call.
        node.events().listen(event, *this, [this, tag](int index) { heard.push_back(tag + std::to_string(index)); });
    }

    TiledList& addList() {
        // Three tiles of 100 with gaps of 20 take 340 of the 400 units, so a row starts at x = 30.
        // Two rows fit between the paddings, which makes six tiles a page and puts the eight tiles
        // on two pages.
        auto& list = stage.add<TiledList>(
            TiledListOptions{.width = 400, .height = 300, .padding = 20, .horizontalGap = 20, .longPressSeconds = 2},
            std::vector(8, square));
        record(list, TiledList::TILE_TAPPED, "tap ");
        record(list, TiledList::TILE_LONG_PRESSED, "hold ");
        return list;
    }
};

TEST_F(Controls, AModalPopUpCancelsThePressUnderWayAndTakesItsOverlayAlong) {
    auto& root = stage.addAt<Container>(50, 50);
    root.add<Button>(square).onTap([&] { heard.emplace_back("spin"); });
    PopUpManager::setRoot(&root);

    // Closing through the manager and disposing of the pop-up directly must both remove the
    // overlay; the child count of 1 after each pass shows it.
    const std::function<void(Quad&)> closings[] = {[](Quad& popUp) { PopUpManager::removePopUp(&popUp); },
                                                   [](Quad& popUp) { popUp.dispose(); }};
    for (const auto& close : closings) {
        stage.press({60, 60});
        // The pop-up opens between press and release, so the release at the same point must not
        // count as a tap on the button. The tap after it lands on the overlay.
        auto& popUp = PopUpManager::show<Quad>({.centered = true, .overlay = blackOverlay(0.5)}, 20, 20);
        stage.release({60, 60});
        stage.tap({60, 60});
        EXPECT_EQ(popUp.stageBounds().center(), stage.center());
        // The overlay sits between the button and the pop-up. It covers the stage from 0, 0
        // although its parent is placed at 50, 50.
        EXPECT_EQ(root.children()[1]->stageBounds(), (Rect{0, 0, 400, 300}));
        close(popUp);
        EXPECT_EQ(root.children().size(), 1U);
    }
    // The button is no pop-up, so this call must leave it in place. The tap that follows gives the
    // only "spin" of the test.
    PopUpManager::removePopUp(root.children().front().get());
    stage.tap({60, 60});
    EXPECT_THAT(heard, ElementsAre("spin"));

    PopUpManager::show<Quad>({}, 20, 20);
    // Disposing of the root while it holds a pop-up clears the manager's root, and the next pop-up
    // goes straight onto the stage.
    root.dispose();
    EXPECT_EQ(PopUpManager::root(), nullptr);
    EXPECT_EQ(PopUpManager::show<Quad>({}, 20, 20).parent(), &stage);
}

TEST_F(Controls, TilesFillPagesAndTellATapFromAHoldAndADrag) {
    TiledList& list = addList();
    EXPECT_EQ(list.tile(4).stageBounds(), (Rect{150, 120, 100, 100}));
    // Tile 6 is the first of the second page: 400 + 30 = 430.
    EXPECT_EQ(list.tile(6).stageBounds(), (Rect{430, 20, 100, 100}));

    stage.tap({200, 170});
    stage.press({80, 70});
    // Two seconds are exactly the long press of this list. The hold is reported, and the release
    // after it adds no tap.
    runtime.advance(2);
    stage.release({80, 70});

    stage.press({320, 70});
    // The finger moves 240 units, more than half a page. Having become a drag, the press gives no
    // hold, even after three seconds at rest.
    stage.drag({80, 70});
    runtime.advance(3);
    stage.release({80, 70});
    runtime.advance(1);
    EXPECT_EQ(list.scrollPosition(), 400) << "a finger that came to rest settles on the nearest page";

    stage.tap({80, 70});
    EXPECT_THAT(heard, ElementsAre("tap 4", "hold 0", "tap 6"));
}

/// Pages of 400 units, three of them; each gesture starts with the list resting on the middle one.
TEST_F(Controls, EveryGestureSettlesTheListOnAPage) {
    struct Gesture {
        std::string_view name;
        double way;     ///< Units the finger moves; to the left turns to later pages.
        double seconds; ///< How long it moves, a frame a step.
        double rest = 0;
        bool cutShort = false;
        int page;
    };
    // Speed decides for a finger that is lifted while moving: 100 units in 0.1 seconds turn the
    // page, 100 in a whole second do not. After a rest, or when the press is cancelled, only the
    // distance counts, with the limit at half a page: 180 stays, 220 and 300 turn.
    const Gesture gestures[] = {
        {.name = "a short fling", .way = -100, .seconds = 0.1, .page = 2},
        {.name = "a short fling back", .way = 100, .seconds = 0.1, .page = 0},
        {.name = "a long fling goes one page only", .way = -350, .seconds = 0.1, .page = 2},
        {.name = "a short slow drag", .way = -100, .seconds = 1, .page = 1},
        {.name = "a long slow drag", .way = -350, .seconds = 1, .page = 2},
        {.name = "a drag that came to rest short of half", .way = -180, .seconds = 0.2, .rest = 0.5, .page = 1},
        {.name = "a drag that came to rest past half", .way = 220, .seconds = 0.2, .rest = 0.5, .page = 0},
        {.name = "a fling cut short", .way = -300, .seconds = 0.2, .cutShort = true, .page = 2},
        {.name = "a short fling cut short", .way = -100, .seconds = 0.1, .cutShort = true, .page = 1},
    };
    auto& list = stage.add<TiledList>(TiledListOptions{.width = 400, .height = 300, .padding = 20, .horizontalGap = 20},
                                      std::vector(14, square));
    record(list, TiledList::TILE_TAPPED, "tap ");
    for (const Gesture& gesture : gestures) {
        SCOPED_TRACE(gesture.name);
        list.setScrollPosition(400);
        heard.clear();
        // Starting near the edge that the finger moves away from keeps the whole way on the stage:
        // 390 - 350 = 40, and 10 + 220 = 230.
        const Point from{gesture.way < 0 ? 390.0 : 10.0, 70};
        stage.press(from);
        const int frames = static_cast<int>(gesture.seconds * 60);
        for (int frame = 1; frame <= frames; ++frame, runtime.step())
            stage.drag({from.x + gesture.way * frame / frames, from.y});
        runtime.advance(gesture.rest);
        const Point to{from.x + gesture.way, from.y};
        if (gesture.cutShort)
            stage.cancelPress();
        else
            stage.release(to);

        // A tap before the list is on its page only stops nothing; the tiles are not yet where they will be.
        runtime.step();
        stage.tap({80, 70});
        runtime.advance(1);
        EXPECT_EQ(list.scrollPosition(), gesture.page * 400);
        EXPECT_THAT(heard, testing::IsEmpty());
        // Once it rests, a tap lands on the tile that it shows there.
        stage.tap({80, 70});
        EXPECT_THAT(heard, ElementsAre("tap " + std::to_string(gesture.page * 6)));
    }
}

TEST_F(Controls, ExactlyOneRadioButtonIsSelected) {
    auto& group = stage.add<RadioGroup>();
    const Radio& first = group.addRadio({0, 0, 200, 50}, square);
    const Radio& second = group.addRadio({0, 50, 200, 50}, square);
    record(group, RadioGroup::CHANGE, "");
    EXPECT_TRUE(first.isSelected());

    // This point is in the second box, which reaches from y = 50 to 100. The repeated tap and the
    // index 7, which no button has, must neither send a change nor move the selection, so "1" is
    // heard once.
    stage.tap({190, 60});
    stage.tap({190, 60});
    group.select(7);
    EXPECT_THAT(heard, ElementsAre("1"));
    EXPECT_TRUE(second.isSelected() && !first.isSelected());
}

TEST_F(Controls, APictureThatCannotBeFetchedLeavesItsBoxEmpty) {
    // Nothing normally listens on this port of the local machine, so the fetch fails without
    // needing a network.
    auto& loader = stage.add<ImageLoader>(50, 50, "http://127.0.0.1:1/picture");
    loader.events().listen(ImageLoader::FAILED, *this, [&] { heard.emplace_back("failed"); });
    runtime.settle();
    EXPECT_THAT(heard, ElementsAre("failed"));
    EXPECT_FALSE(loader.isLoaded());
}

} // namespace
} // namespace korvana::controls
