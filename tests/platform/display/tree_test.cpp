/*
 * Builds small display trees on a stage and checks who is told when nodes enter or leave it, which
 * node a point hits, and when a press on a button counts as a tap. The observer tests share one
 * log that two recorders write to, so the order of its entries is the order of the calls. The
 * button tests drive a stage owned by an engine, partly through the stage's own press and release
 * and partly through pointer events of the runtime. Expected hit points follow from positions,
 * scales and sizes that are set in the tests.
 */
#include "platform/display/button.h"
#include "platform/display/engine.h"
#include "platform/display/inspect.h"
#include "tests/support/runtime/test_runtime.h"

#include <gmock/gmock.h>

#include <numbers>

namespace korvana::display {
namespace {

using testing::ElementsAre;

// Takes the list by value so that its pointers can be moved into the node. Children are added in
// list order, and the order of the observer log depends on that.
std::shared_ptr<Container> named(std::string name, std::vector<std::shared_ptr<Container>> children = {}) {
    auto node = make<Container>();
    node->name = std::move(name);
    for (auto& child : children)
        node->addChild(std::move(child));
    return node;
}

// Writes one entry per call, such as "inner+a" for the tag "inner", a node entering and the name
// "a". The hook gets the same text without the tag, and runs after the entry is written, so
// whatever it sets off is logged behind the entry that caused it.
struct Recorder : StageObserver {
    Recorder(std::string tag, std::vector<std::string>& log) : tag(std::move(tag)), log(log) {}

    void onEnteredStage(DisplayObject& node) override { note('+', node); }
    void onLeftStage(DisplayObject& node) override { note('-', node); }
    void note(char sign, DisplayObject& node) {
        log.push_back(tag + sign + node.name);
        if (meddle)
            meddle(sign + node.name, node);
    }

    std::string tag;
    std::vector<std::string>& log;
    std::function<void(const std::string&, DisplayObject&)> meddle;
};

// The log is declared before the recorders because they keep a reference to it. The stage comes
// last and so is destroyed first, while the observer it points to still exists.
struct StageObservers : testing::Test {
    std::vector<std::string> log;
    Recorder outer{"", log};
    Recorder inner{"inner", log};
    Stage stage;

    StageObservers() { stage.setStageObserver(&outer); }
};

// An observer set on a node hears of that node's descendants on the way in, but not of the node
// itself: there is no "inner+module". On the way out through dispose it does hear of the node, as
// "inner-module". For each node the stage's observer comes before the module's.
TEST_F(StageObservers, HearOfParentsFirstAndTheOutermostFirst) {
    const auto module = named("module", {named("a", {named("b")})});
    module->setStageObserver(&inner);
    stage.addChild(module);
    // Exchanging the log for an empty one lets the next expectation see just what dispose causes.
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("+module", "+a", "inner+a", "+b", "inner+b"));

    module->dispose();
    EXPECT_THAT(log, ElementsAre("-module", "inner-module", "-a", "inner-a", "-b", "inner-b"));
    EXPECT_TRUE(module->find("b")->hasEnded());
    EXPECT_TRUE(stage.children().empty());
}

TEST_F(StageObservers, MayChangeTheTreeWhileTheyAreTold) {
    // "unseen" is expected in neither log: its parent is disposed while its own entering is being
    // told, before the walk gets down to it.
    const auto root = named("root", {named("doomed", {named("unseen")}), named("moved"), named("kept")});
    outer.meddle = [&](const std::string& what, DisplayObject& node) {
        // The new child goes behind "kept" in the list, yet it is logged right after "+root",
        // because root is already on the stage when it is added.
        if (what == "+root")
            root->addChild(named("early"));
        if (what == "+doomed" || what == "-root")
            node.dispose();
        // Moving the node to the stage makes it leave and enter again, which calls this hook a
        // second time with "+moved". The check on the parent ends that recursion.
        if (what == "+moved" && node.parent() != &stage)
            stage.addChild(node.shared_from_this());
    };
    stage.addChild(root);
    EXPECT_THAT(std::exchange(log, {}),
                ElementsAre("+root", "+early", "+doomed", "-doomed", "+moved", "-moved", "+moved", "+kept"));

    // By now "doomed" is disposed and "moved" belongs to the stage, so "kept" and "early" are what
    // remains under root. Disposing root from inside "-root" must not cut off the news about them.
    root->removeFromParent();
    EXPECT_THAT(log, ElementsAre("-root", "-kept", "-early"));
    // The hook refers to the local root, which is gone when the fixture later destroys the stage
    // with "moved" still on it, so it is taken out here.
    outer.meddle = {};
}

TEST(Tree, AChildOfADisposedContainerIsDisposedAndNoNodeHoldsItsParent) {
    const auto child = named("child");
    const auto parent = named("parent", {child});
    // The parent already contains the child, so accepting it would close a cycle in the tree.
    EXPECT_THROW(child->addChild(parent), std::invalid_argument);
    parent->dispose();
    EXPECT_TRUE(parent->add<Container>().isDisposed());
}

TEST(Tree, HitsFollowTransformsClipsAndMasks) {
    Stage stage;
    auto& holder = stage.addAt<Container>(100, 100);
    holder.setScale(2);
    auto& bar = holder.addCentered<Quad>(0, 0, 40, 10);
    // The quarter turn makes the bar 10 wide and 40 high, and the holder's scale doubles that to
    // 20 by 80. Around (100, 100) it covers x from 90 to 110 and y from 60 to 140, so (100, 135)
    // hits it and (135, 100) falls through to the stage.
    bar.rotation = std::numbers::pi / 2;
    EXPECT_EQ(stage.hitTest({100, 135}), &bar);
    EXPECT_EQ(stage.hitTest({135, 100}), &stage);

    // The clip is in the holder's coordinates, so on the stage it runs from 80 to 120 both ways.
    // That cuts off y 135 and keeps (95, 115).
    holder.clipRect = Rect{-10, -10, 20, 20};
    EXPECT_EQ(stage.hitTest({100, 135}), &stage);
    EXPECT_EQ(stage.hitTest({95, 115}), &bar);

    // The mask also follows the holder: 4 by 4 at its origin becomes 100 to 108 on the stage,
    // which leaves out (95, 115) and holds (104, 104).
    holder.mask = make<Image>(Texture(Bitmap::filled(4, 4, 0)));
    EXPECT_EQ(stage.hitTest({95, 115}), &stage);
    EXPECT_EQ(stage.hitTest({104, 104}), &bar);
}

struct Buttons : testing::Test {
    test::TestRuntime runtime;
    Engine engine{{400, 200}};
    Stage& stage = engine.stage();
    Container& screen = stage.add<Container>();
    Button& button = screen.addAt<Button>(10, 10, Texture(Bitmap::filled(40, 20, 0), 1, "btn-spin"));
    // The button covers (10, 10) to (50, 30), so this is its centre.
    Point onButton{30, 20};
    int taps = 0;

    Buttons() {
        button.onTap([this] { ++taps; });
    }
};

// Each interruption is undone before the release, so a button that merely looked at its state on
// release would wrongly count a tap. The step lets a frame pass while the interruption holds.
TEST_F(Buttons, APressComesToNothingOnceItsTargetStoppedTakingPresses) {
    const std::pair<const char*, std::function<void(bool)>> interruptions[] = {
        {"disabled", [&](bool on) { button.setEnabled(!on); }},
        {"untouchable", [&](bool on) { screen.touchable = !on; }},
        {"hidden", [&](bool on) { screen.visible = !on; }},
        {"stopped", [&](bool on) { on ? engine.stop() : engine.start(); }},
    };
    for (const auto& [what, interrupt] : interruptions) {
        stage.press(onButton);
        ASSERT_TRUE(button.isDown()) << what;
        interrupt(true);
        runtime.step();
        interrupt(false);
        EXPECT_FALSE(button.isDown()) << what;
        stage.release(onButton);
        EXPECT_EQ(taps, 0) << what;
    }
    // A plain tap at the end shows that the four interruptions left the button working.
    stage.tap(onButton);
    EXPECT_EQ(taps, 1);
}

TEST_F(Buttons, OnlyAPressThatBeginsAndEndsOnAnEnabledButtonIsATap) {
    stage.press(onButton);
    stage.release({200, 100});
    stage.press({200, 100});
    stage.release(onButton);
    button.setEnabled(false);
    stage.press(onButton);
    button.setEnabled(true);
    stage.release(onButton);
    EXPECT_EQ(taps, 0);
}

TEST_F(Buttons, ATapMayDisposeItsScreenAndStillRisesThroughIt) {
    Owner listener;
    Button* heard = nullptr;
    // The handler disposes the container that holds the button while the tap is still being
    // handled. The event must nevertheless reach the listener on the stage, with a button whose
    // texture can still be read.
    button.onTap([&] { screen.dispose(); });
    stage.events().listen(Button::TRIGGERED, listener, [&](Button* sender) {
        heard = sender;
        EXPECT_EQ(sender->upTexture().name(), "btn-spin");
    });
    stage.tap(onButton);
    // The pointer is just compared with null, since the button need not outlive the tap.
    EXPECT_NE(heard, nullptr);
    EXPECT_EQ(findShown(stage, "btn-spin"), nullptr);
}

TEST_F(Buttons, ThePointerReachesTheStageThroughItsViewport) {
    stage.stageWidth = stage.stageHeight = 100;
    // A stage of 100 by 100 shown in 200 by 200 is doubled and shifted right by 100, so (30, 20)
    // lands on (100 + 60, 0 + 40).
    stage.viewport = {100, 0, 200, 200};
    EXPECT_EQ(engine.stageToFrame(onButton), (Point{160, 40}));
    using enum runtime::PointerInput::Phase;
    // The first point is given in frame coordinates here, where it lies left of the viewport and
    // hits nothing. The second is the button's real place, so one tap is expected from the two
    // rounds.
    for (const Point at : {onButton, Point{160, 40}}) {
        for (const auto phase : {Began, Ended})
            runtime::events().dispatch(runtime::RuntimeEventType::POINTER, {phase, at.x, at.y});
    }
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace korvana::display
