#include "core/view/gui_builder.h"
#include "platform/display/bitmap.h"
#include "tests/support/runtime/test_runtime.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace korvana::core {
namespace {

using namespace display;
using nlohmann::json;
using testing::ElementsAre;

class GUIBuilderTest : public testing::Test {
protected:
    GUIBuilderTest() { store.addTexture("box", Texture(Bitmap::filled(40, 20, 0xFFFFFF), 1, "box")); }

    void build(const std::string& children) { builder.build({{"children", json::parse(children)}}, *screen); }

    test::TestRuntime runtime;
    AssetStore store;
    GUIBuilder builder{store, 0.5};
    std::shared_ptr<Container> screen = make<Container>();
};

TEST_F(GUIBuilderTest, TheScaleMovesPicturesAndSizesTexts) {
    build(R"([{"classname": "image", "name": "picture", "source": "box", "x": 512, "y": 100, "pivot": "center"},
              {"classname": "textField", "name": "label", "width": 160, "height": 160, "x": 20, "text": "Hi",
               "embedFonts": true, "fontName": "DosisMedium", "fontSize": 125, "color": "0x1EFF00", "halign": "right",
               "stroke": {"color": 255, "size": 13}}])");

    EXPECT_EQ(screen->find("picture")->bounds(), (Rect{236, 40, 40, 20}));
    const auto& label = *screen->find<TextField>("label");
    EXPECT_EQ(label.bounds(), (Rect{10, 0, 80, 80}));
    EXPECT_EQ(
        label.style,
        (TextStyle{
            .font = "DosisMedium", .size = 62.5, .color = 0x1EFF00, .align = Align::Right, .glow = Glow{255, 6.5}}));
}

TEST_F(GUIBuilderTest, AContainerKeepsItsPivotAndSkipsUnknownNodes) {
    build(R"([{"classname": "sprite", "name": "group", "x": 100, "pivot": "center", "children": [
                  {"classname": "image", "name": "first", "source": "box"},
                  {"classname": "video", "children": [{"classname": "image", "source": "box"}]},
                  {"name": "kindless"},
                  {"classname": "image", "name": "second", "source": "box"}]}])");

    const auto& group = *screen->find<Container>("group");
    EXPECT_EQ(group.bounds(), (Rect{50, 0, 40, 20}));
    ASSERT_EQ(group.children().size(), 2);
    EXPECT_EQ(group.children().back()->name, "second");
}

TEST_F(GUIBuilderTest, AButtonsOwnScaleUndoesItsMirror) {
    build(R"([{"classname": "button", "name": "mirrored", "upState": "box", "flipX": true, "fontName": "gone"},
              {"classname": "button", "name": "plain", "upState": "box", "flipX": true, "scaleX": 1, "embedFonts": true}])");

    auto& mirrored = *screen->find<Button>("mirrored");
    EXPECT_EQ(mirrored.scaleX, -1);
    EXPECT_EQ(mirrored.pivotX, 20);
    EXPECT_EQ(screen->find("plain")->scaleX, 1);
    EXPECT_EQ(mirrored.label().style.font, "Arial");
    EXPECT_THAT(runtime.consoleLines, ElementsAre("[Korvana Rovuv] Font Missing:gone"));
}

TEST_F(GUIBuilderTest, RestylingLeavesWhatTheNodeDoesNotChange) {
    auto& label = screen->addAt<TextField>(3, 4, 80, 80, "kept");
    builder.applyPropertiesToDisplayTextField(label, {{"width", 80}, {"height", 100}, {"alpha", 0}});

    EXPECT_EQ(label.bounds(), (Rect{3, 4, 80, 50}));
    EXPECT_EQ(label.text(), "kept");
    EXPECT_EQ(label.alpha, 0);
}

TEST_F(GUIBuilderTest, AMissingSectionBuildsNothing) {
    builder.build(json(), *screen);
    EXPECT_TRUE(screen->children().empty());
    EXPECT_THAT(runtime.consoleLines, ElementsAre("[Korvana Rovuv] : no valid config object found "));
}

} // namespace
} // namespace korvana::core
