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

struct Controls : testing::Test, Owner {
    test::TestRuntime runtime;
    Engine engine{{400, 300}};
    Stage& stage = engine.stage();
    Texture square{Bitmap::filled(100, 100, 0)};
    std::vector<std::string> heard;

    void record(DisplayObject& node, const Event<int>& event, std::string tag) {
        node.events().listen(event, *this, [this, tag](int index) { heard.push_back(tag + std::to_string(index)); });
    }

    TiledList& addList() {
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

    const std::function<void(Quad&)> closings[] = {[](Quad& popUp) { PopUpManager::removePopUp(&popUp); },
                                                   [](Quad& popUp) { popUp.dispose(); }};
    for (const auto& close : closings) {
        stage.press({60, 60});
        auto& popUp = PopUpManager::show<Quad>({.centered = true, .overlay = blackOverlay(0.5)}, 20, 20);
        stage.release({60, 60});
        stage.tap({60, 60});
        EXPECT_EQ(popUp.stageBounds().center(), stage.center());
        EXPECT_EQ(root.children()[1]->stageBounds(), (Rect{0, 0, 400, 300}));
        close(popUp);
        EXPECT_EQ(root.children().size(), 1U);
    }
    PopUpManager::removePopUp(root.children().front().get());
    stage.tap({60, 60});
    EXPECT_THAT(heard, ElementsAre("spin"));

    PopUpManager::show<Quad>({}, 20, 20);
    root.dispose();
    EXPECT_EQ(PopUpManager::root(), nullptr);
    EXPECT_EQ(PopUpManager::show<Quad>({}, 20, 20).parent(), &stage);
}

TEST_F(Controls, TilesFillPagesAndTellATapFromAHoldAndADrag) {
    TiledList& list = addList();
    EXPECT_EQ(list.tile(4).stageBounds(), (Rect{150, 120, 100, 100}));
    EXPECT_EQ(list.tile(6).stageBounds(), (Rect{430, 20, 100, 100}));

    stage.tap({200, 170});
    stage.press({80, 70});
    runtime.advance(2);
    stage.release({80, 70});

    stage.press({320, 70});
    stage.drag({120, 70});
    runtime.advance(3);
    stage.release({120, 70});
    runtime.advance(1);
    EXPECT_EQ(list.scrollPosition(), 200) << "a finger that came to rest leaves no momentum";

    stage.tap({280, 70});
    EXPECT_THAT(heard, ElementsAre("tap 4", "hold 0", "tap 6"));
}

TEST_F(Controls, AFlickedListGlidesToItsHardEnd) {
    TiledList& list = addList();
    stage.press({350, 70});
    for (double x = 320; x >= 200; x -= 30, runtime.step())
        stage.drag({x, 70});
    stage.release({200, 70});
    runtime.advance(2);
    EXPECT_EQ(list.scrollPosition(), 400);
}

TEST_F(Controls, ExactlyOneRadioButtonIsSelected) {
    auto& group = stage.add<RadioGroup>();
    const Radio& first = group.addRadio({0, 0, 200, 50}, square);
    const Radio& second = group.addRadio({0, 50, 200, 50}, square);
    record(group, RadioGroup::CHANGE, "");
    EXPECT_TRUE(first.isSelected());

    stage.tap({190, 60});
    stage.tap({190, 60});
    group.select(7);
    EXPECT_THAT(heard, ElementsAre("1"));
    EXPECT_TRUE(second.isSelected() && !first.isSelected());
}

TEST_F(Controls, APictureThatCannotBeFetchedLeavesItsBoxEmpty) {
    auto& loader = stage.add<ImageLoader>(50, 50, "http://127.0.0.1:1/picture");
    loader.events().listen(ImageLoader::FAILED, *this, [&] { heard.emplace_back("failed"); });
    runtime.settle();
    EXPECT_THAT(heard, ElementsAre("failed"));
    EXPECT_FALSE(loader.isLoaded());
}

} // namespace
} // namespace korvana::controls
