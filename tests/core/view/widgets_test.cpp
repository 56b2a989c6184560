#include "core/layout/screen_model.h"
#include "core/view/default_pop_up_component.h"
#include "core/view/effects.h"
#include "core/view/multi_page_component.h"
#include "core/view/progress_bars.h"
#include "platform/display/bitmap.h"
#include "platform/display/inspect.h"
#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "tests/support/runtime/test_runtime.h"

#include <gmock/gmock.h>

namespace korvana::core {
namespace {

using namespace display;
using testing::ElementsAre;

class Widgets : public testing::Test {
protected:
    test::TestRuntime runtime{runtime::Platform::IOS};
    ScreenModel screen{{1334, 750, true}};
    std::shared_ptr<Stage> stage = make<Stage>();
    Texture square{Bitmap::filled(20, 20, 0xFFFFFF)};
};

TEST_F(Widgets, APopUpGrowsFromTheStagesCentreOnItsFirstArrivalOnly) {
    const auto popUp = make<DefaultPopUpComponent>();
    int entries = 0;
    popUp->postOnAddedAnimationFunction = [&](auto&) { ++entries; };
    EXPECT_FALSE(popUp->visible);

    stage->addChild(popUp);
    EXPECT_TRUE(popUp->visible);
    EXPECT_EQ(popUp->localToGlobal({333, 187}), (Point{333, 187}));
    runtime.advance(0.3);
    EXPECT_NEAR(popUp->scaleX, 1.05, 0.01);
    runtime.advance(0.3);
    popUp->removeFromParent();
    stage->addChild(popUp);
    runtime.advance(1);
    EXPECT_EQ(entries, 1);

    popUp->showWithAnimation();
    EXPECT_EQ(popUp->scaleX, 0.5);
    runtime.advance(1);
    EXPECT_EQ(popUp->scaleX, 1);
    EXPECT_EQ(entries, 2);
}

TEST_F(Widgets, PagesTurnWithAClickAndStopAtTheEnds) {
    MultiPageComponent::Pages pages;
    for (const char* text : {"one", "two", "three"})
        pages.push_back(make<TextField>(10, 10, text));
    const auto next = make<Button>(square);
    next->x = 100;
    const auto click = std::make_shared<runtime::Sound>("click", test::wavBytes(1));
    auto& book = stage->add<MultiPageComponent>(pages, make<Button>(square), next, click);

    book.previousPage();
    EXPECT_THAT(shownTexts(book), ElementsAre("one"));
    EXPECT_FALSE(book.previousButton()->enabled());

    for (int tap = 0; tap < 3; ++tap)
        stage->tap({110, 10});
    EXPECT_THAT(shownTexts(book), ElementsAre("three"));
    EXPECT_THAT(runtime::playingSounds(), ElementsAre("click", "click"));
    EXPECT_TRUE(book.previousButton()->enabled());
    EXPECT_FALSE(next->enabled());
}

TEST_F(Widgets, TheRingRoundsUpAndRunsClockwiseFromTheTop) {
    auto& badge = stage->add<CircularProgressBar>(square, 100, 100, 40, 4);
    badge.update(0.001);
    EXPECT_THAT(shownTexts(badge), ElementsAre("1%"));

    badge.update(0.25);
    const auto& arc = dynamic_cast<Shape&>(*badge.children().at(1));
    ASSERT_EQ(arc.strokes().size(), 1);
    EXPECT_EQ(arc.localToGlobal(arc.strokes()[0].points.front()), (Point{50, 10}));
    EXPECT_NEAR(arc.localToGlobal(arc.strokes()[0].points.back()).x, 90, 1e-9);
}

TEST_F(Widgets, ACountUpEndsOnTheExactNumber) {
    auto& label = stage->add<TextField>(100, 20);
    NumberAnimator animator(1000.5, label);
    animator.start(label);
    std::vector<std::string> shown;
    for (int step = 0; step < 3; ++step) {
        animator.advanceTime(0.75);
        shown.push_back(label.text());
    }
    EXPECT_THAT(shown, ElementsAre("375", "750", "1,000.5"));
    animator.advanceTime(0.75);
    EXPECT_FALSE(animator.isAnimating());
}

TEST_F(Widgets, AColorFilterDependsOnItsValuesAlone) {
    ColorFilter filter;
    filter.setSaturation(-1);
    filter.setBrightness(-0.2);
    filter.setContrast(0.5);
    EXPECT_EQ(filter.rows(), ColorFilter(-0.2, 0.5, -1).rows());
    EXPECT_NE(filter.rows(), ColorFilter().rows());
}

TEST_F(Widgets, SparklesCircleTheirFrameUntilStopped) {
    SparkleFrame frame(square, "<particleEmitterConfig/>", *stage, 200, 100);
    const auto& first = dynamic_cast<ParticleSystem&>(*stage->children().at(0));
    const auto& second = dynamic_cast<ParticleSystem&>(*stage->children().at(1));

    frame.start();
    runtime.advance(1.8); // 1.6 s along, and half of the 0.4 s down.
    EXPECT_EQ(first.emitterX, 200);
    EXPECT_NEAR(first.emitterY, 50, 10);
    EXPECT_EQ(second.emitterX, 0);
    EXPECT_GT(first.particleCount(), 0);

    frame.stop();
    const double stoppedAt = first.emitterY;
    runtime.advance(1);
    EXPECT_EQ(first.emitterY, stoppedAt);
    EXPECT_EQ(first.particleCount(), 0);
}

} // namespace
} // namespace korvana::core
