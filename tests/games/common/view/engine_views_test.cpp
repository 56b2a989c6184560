/*
 * Runs the engine's views on a stage without a window, with events in place of the models. Each
 * test adds a view to the root, where its mediator connects it to the dispatcher, then sends
 * events or touches, moves the test clock and looks at what is shown or sent back. Symbols are
 * numbered by their place on the strip, so a texture's name tells where a reel stands. Times are
 * in seconds and the views move just when the runtime is advanced.
 */
#include "core/layout/screen_model.h"
#include "core/view/kv_asset_manager.h"
#include "games/common/events/game_events.h"
#include "games/common/view/balance_pop_ups.h"
#include "games/common/view/engine_views.h"
#include "games/common/view/pay_lines.h"
#include "games/common/view/preloader_view.h"
#include "games/common/view/reels_view.h"
#include "games/common/view/win_pop_ups.h"
#include "platform/controls/pop_up_manager.h"
#include "platform/display/engine.h"
#include "platform/display/inspect.h"
#include "platform/mvc/view/view_context.h"
#include "tests/support/runtime/test_runtime.h"

#include <gmock/gmock.h>

#include <numeric>

namespace korvana::games {
namespace {

using namespace display;
using namespace testing;
using controls::PopUpManager;

constexpr double CELL = 100;
constexpr int STRIP_LENGTH = 37;
constexpr int CLIP_SYMBOL = 0;

std::string textureOf(int id) {
    return "sym-" + std::to_string(id);
}

// Gives frames to symbol 0 alone. For the others the list is empty, which makes their cells pulse
// instead of playing a clip.
struct Animator : BaseSymbolAnimator {
    std::vector<Texture> getMovieClipTextures(int id) const override {
        return id == CLIP_SYMBOL ? core::KVAssetManager::instance().textures("clip-") : std::vector<Texture>();
    }
};

struct ViewsContext : mvc::ViewContext {
    using ViewContext::ViewContext;
    void startup() override {
        injector().mapClass<BaseSymbolAnimator, Animator>();
        mapEngineViews(mediators());
    }
};

/// The engine's views in a context of their own, with the test in the place of the models.
struct EngineViews : Test, Owner {
    // The members build on one another from top to bottom, stage from engine, root from stage and
    // context from root, and are destroyed in the opposite order. Moving one can leave a reference
    // to something not yet built.
    test::TestRuntime runtime;
    core::ScreenModel screen{{1024, 768}};
    core::KVAssetManager stores;
    Engine engine{{1024, 768}};
    Stage& stage = engine.stage();
    Container& root = stage.add<Container>();
    ViewsContext context{root};
    EventDispatcher& events = context.injector().events();
    std::vector<std::string> heard;
    Strip strip = Strip(STRIP_LENGTH);

    EngineViews() {
        // Symbol n sits at position n of the strip.
        std::iota(strip.begin(), strip.end(), 0);
        for (const int id : strip)
            addTexture(textureOf(id));
        for (const char* name : {"clip-1", "btn-ok-up", "btn-popup-close-up", "btn-popup-buy-coins-up",
                                 "bkg-big-win-set-01-frame-1", "bkg-big-win-set-02-frame-1"})
            addTexture(name);
        context.start();
        PopUpManager::setRoot(&root);
    }

    static void addTexture(const std::string& name) {
        // One pixel at a scale of 1 / CELL is shown 100 units wide, so a texture fills a cell
        // exactly.
        core::KVAssetManager::instance().addTexture(name, Texture(Bitmap::filled(1, 1, 0), 1 / CELL, name));
    }

    // Notes the names of the given events, without their data, in the order in which they are
    // sent. The listeners belong to the fixture and last as long as it does.
    template <class... Events>
    void record(const Events&... all) {
        (events.listen(all, *this, [this, name = all.name()] { heard.emplace_back(name); }), ...);
    }

    /// Cell (0, 0) lies at (43, 200) of the stage.
    ReelsView& addReels() {
        // Cells are 100 wide with a gap of 10, so the reels stand 110 apart and five of them need
        // the window's 540. The 43.8 comes out as 43: the view places its cells on whole numbers.
        auto& reels = root.add<ReelsView>(ReelsViewConfig{43.8, 0, 10, CELL, textureOf, {0, 200, 540, 300}});
        // The view has no strips until this event, so it is sent before the view is handed to a
        // test.
        events.dispatch(OrderTableEventType::INIT_COMPLETED,
                        {OrderTable(5, strip), 3, Stops(5, 0), strip, {13, 1.8, 0.08, 0.2}});
        return reels;
    }

    /// What a player sees in the window, reel by reel.
    std::vector<std::string> seen(ReelsView& reels) {
        // Names are appended, so two pictures lying on one cell give a joined name that matches no
        // expectation. A picture that lies on no cell gives index 15, and at() throws.
        std::vector<std::string> names(15);
        for (const DisplayObject* node : shownNodes(reels)) {
            const auto cell = std::ranges::find(reels.frameData(), node->localToGlobal({}));
            if (!node->shownTexture().empty())
                names.at(cell - reels.frameData().begin()) += node->shownTexture();
        }
        return names;
    }

    static std::vector<std::string> gridAt(const Stops& stops) {
        std::vector<std::string> names;
        // The window wraps around the strip: stop 36 shows symbols 36, 0 and 1.
        for (const int stop : stops) {
            for (int row = 0; row < 3; ++row)
                names.push_back(textureOf((stop + row) % STRIP_LENGTH));
        }
        return names;
    }

    // The named node must be on screen, since the result of the search is used unchecked.
    void tap(std::string_view name) { stage.tap(findShown(stage, name)->stageBounds().center()); }
};

TEST_F(EngineViews, ReelsStopOnScheduleAndShowTheirStopsSpinAfterSpin) {
    ReelsView& reels = addReels();
    // Positions count down each reel in turn: 7 is reel 2, row 1, so x is 43 + 2 * 110 = 263 and y
    // is 200 + 100 = 300.
    EXPECT_EQ(reels.getFrameCoordsByPosition(7), (Point{263, 300}));

    // Played from the back, so the spin under way is the last element until it has been checked.
    std::vector<Stops> series{{36, 0, 1, 35, 20}, {5, 5, 5, 5, 5}, {0, 36, 17, 2, 9}};
    std::vector<double> stopTimes;
    double start = runtime::frameTime();
    events.listen(SpinEventType::SINGLE_REEL_STOP, *this, [&] { stopTimes.push_back(runtime::frameTime() - start); });
    // Each spin is started from inside the end of the one before, as free spins are.
    events.listen(SpinEventType::REQUEST_STOP, *this, [&] {
        EXPECT_EQ(seen(reels), gridAt(series.back()));
        // Each reel stops 0.28 after the one before it, and the fifth at 1.8 + 4 * 0.28 = 2.92.
        // Three such spins take under 9 seconds, which leaves room in the 10 below.
        EXPECT_THAT(std::exchange(stopTimes, {}), Pointwise(DoubleNear(0.02), {1.8, 2.08, 2.36, 2.64, 2.92}));
        // The finished spin is removed and the clock is reset before the next one is sent, because
        // that spin starts inside the dispatch.
        series.pop_back();
        start = runtime::frameTime();
        if (!series.empty())
            events.dispatch(SpinEventType::RANDOM_NUMBERS_DONE, series.back());
    });
    events.dispatch(SpinEventType::RANDOM_NUMBERS_DONE, series.back());
    runtime.advance(10);
    EXPECT_THAT(series, IsEmpty());
}

TEST_F(EngineViews, AReelLandsOnItsStopHoweverLongItsFramesAre) {
    SymbolTextures textures;
    for (const int id : strip)
        textures[id] = core::KVAssetManager::instance().texture(textureOf(id));
    const auto reel = make<Reel>(strip, 0, CELL, textures);
    reel->configureAnimation(0.08, 2, 13);
    // The frames run from far shorter than a symbol's passage to longer than the whole spin. The
    // stops go 7, 14, 21, 28 and 35, and the last one wraps: 35, 36, 0.
    for (int stop = 0; const double frame : {0.001, 0.3, 0.97, 1.0, 30.0}) {
        reel->updateReelStop(stop += 7);
        for (reel->reset(); !reel->isAnimationCompleted();)
            reel->advanceTime(frame);
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(reel->symbolAt(row).texture().name(), textureOf((stop + row) % STRIP_LENGTH)) << frame;
            // The first visible row lies two cells down in the reel, at y 200, and must sit there
            // exactly, with nothing left over from the last frame.
            EXPECT_EQ(reel->symbolAt(row).y, (row + 2) * CELL) << frame;
        }
    }
}

TEST_F(EngineViews, AHeldReelKeepsItsPictureAndTakesTheNewStopForLater) {
    ReelsView& reels = addReels();
    record(SpinEventType::SINGLE_REEL_STOP);
    events.dispatch(ReelEventType::HOLD_REEL, 2);
    events.dispatch(SpinEventType::RANDOM_NUMBERS_DONE, {9, 9, 9, 9, 9});
    runtime.advance(4);
    // Four stops and not five: a held reel does not turn and does not report.
    EXPECT_EQ(heard.size(), 4U);
    EXPECT_EQ(seen(reels), gridAt({9, 9, 0, 9, 9}));

    // The stop that arrived during the hold was stored, and this event draws it. Until then the
    // reel went on showing stop 0.
    events.dispatch(ReelEventType::UPDATE_REEL_VIEW, 2);
    EXPECT_EQ(seen(reels), gridAt({9, 9, 9, 9, 9}));
}

TEST_F(EngineViews, WinningCellsPulseOrPlayTheirClipAndComeBackAsTheyWere) {
    ReelsView& reels = addReels();
    // Cell (0, 0) shows symbol 0, which has a clip, and (1, 1) shows symbol 1, which pulses. The
    // second event names (1, 1) again while it is already moving.
    events.dispatch(WinEventType::SCATTER_WINS, {{0, 0}, {1, 1}});
    events.dispatch(WinEventType::BONUS_WIN, {{1, 1}});
    runtime.advance(0.25);
    EXPECT_NE(findShown(reels.symbolAt(0, 0), "clip-1"), nullptr);
    // The still picture has to give way to the clip, or both would be seen on one cell.
    EXPECT_EQ(findShown(reels.symbolAt(0, 0), textureOf(CLIP_SYMBOL)), nullptr);
    // Cell (1, 1) starts at x 153. Its left edge has moved in by 12.5, as it does when a cell of
    // 100 shrinks to 75 about its centre, so the repeated event has not shrunk it twice.
    EXPECT_NEAR(reels.symbolAt(1, 1).stageBounds().x, 153 + 12.5, 1e-6);

    events.dispatch(GameEventType::STOP_REEL_ANIMATIONS);
    runtime.advance(0.1);
    EXPECT_EQ(seen(reels), gridAt(Stops(5, 0)));
}

TEST_F(EngineViews, ADownwardSwipeAsksForASpinUnlessTheControlsWereDisabledMeanwhile) {
    ReelsView& reels = addReels();
    record(GameEventType::CHECK_LOW_BALANCE, GameEventType::STOP_REEL_MUSIC_REQUST);
    // Returns how many events the gesture sent. The finger is lifted where it went down, so the
    // length has to come from the drag and not from the point of release.
    const auto swipe = [&](double fromY, double length, bool interrupted = false) {
        stage.press({148, fromY});
        stage.drag({148, fromY + length});
        // The controls are enabled again before the release, with a frame in between. A view that
        // looked at their state just at the end would accept the swipe.
        if (interrupted) {
            events.dispatch(GameEventType::DISABLE_CONTROLS);
            runtime.step();
            events.dispatch(GameEventType::ENABLE_CONTROLS);
        }
        stage.release({148, fromY});
        return std::exchange(heard, {}).size();
    };
    // 15 is long enough and 14 is not. The third swipe is long, but it starts at 150, above the
    // window's top edge at 200.
    EXPECT_EQ(swipe(250, 15), 1U);
    EXPECT_EQ(swipe(250, 14), 0U);
    EXPECT_EQ(swipe(150, 99), 0U);
    EXPECT_EQ(swipe(250, 99, true), 0U);

    // Taking the view off the stage asks for the reel music to end.
    reels.removeFromParent(true);
    EXPECT_THAT(heard, ElementsAre(GameEventType::STOP_REEL_MUSIC_REQUST.name()));
}

TEST_F(EngineViews, WinningLinesBlinkTogetherAndThenShowInTurnCutOutOfTheirFrames) {
    // The line runs from (0, 700) to (1200, 700) with a thickness of 6. At the scale of 0.5 below,
    // that is y 350, through the middle of row 1, from x 0 to 600 and 3 thick.
    const core::PayLineVO middle{{1, 1, 1, 1, 1}, {0, 700, 1200, 700}, {1, 2}, 6};
    const FrameData frames = addReels().frameData();
    auto& lines = root.add<PayLines>(0, 0, 0.5, CELL);
    events.dispatch(GameEventType::PAYLINES_INITIALIZED, {3, {middle, middle, middle}, frames});
    record(GameEventType::ANIMATE_SYMBOL_ON_PAYLINE, GameEventType::STOP_SYMBOL_ANIMATION);
    const auto shown = [&] {
        std::string names;
        for (const DisplayObject* node : shownNodes(lines))
            names += node->name + " ";
        return names;
    };

    events.dispatch(WinEventType::LINE_WINS, {{2, true, {0, 1, 2}}, {0, true, {0, 1}}, {2, true, {4, 3}}});
    runtime.advance(0.5);
    // A turn lasts 3 seconds: shown at 0.5, dark at 1.0, then 2.5 more lead to the same point of
    // the next turn. After the last win the lines are shown together again.
    for (const char* expected : {"payLine1 payLine3 ", "win1 ", "win2 ", "win3 ", "payLine1 payLine3 "}) {
        EXPECT_EQ(shown(), expected);
        runtime.advance(0.5);
        EXPECT_EQ(shown(), "");
        runtime.advance(2.5);
    }

    std::vector<std::pair<double, double>> runs;
    for (const Shape::Stroke& stroke : lines.find<Shape>("win1")->strokes()) {
        // The closed strokes are the frames around the winning cells; the open ones are what
        // remains of the line.
        if (!stroke.closed)
            runs.emplace_back(std::round(stroke.points.front().x), std::round(stroke.points.back().x));
        EXPECT_EQ(stroke.style.thickness, 3);
    }
    // The first win covers cells 0 to 2, at 43 to 143, 153 to 253 and 263 to 363. The line is cut
    // there and shows in the gaps, then runs on unbroken to 600 across the two cells that did not
    // win.
    EXPECT_THAT(runs, ElementsAre(Pair(0, 43), Pair(143, 153), Pair(253, 263), Pair(363, 600)));

    // Choosing fewer lines ends the show of wins. The lines now in play are shown instead, and
    // they are still there 5 seconds later.
    events.dispatch(LinesEventType::DECREASED, 2);
    runtime.advance(5);
    EXPECT_EQ(shown(), "payLine1 payLine2 ");
    // By now the first win is having its second turn, so cells were started four times, and with
    // four stops that makes 8.
    EXPECT_EQ(heard.size(), 8U) << "every start of cells has had its stop";
    EXPECT_EQ(heard.back(), GameEventType::STOP_SYMBOL_ANIMATION.name());
}

TEST_F(EngineViews, AGreatWinCountsUpAndAsksOnceToBeHidden) {
    record(BigMegaWinEventType::HIDE);
    for (const bool tapped : {false, true}) {
        auto& win = PopUpManager::show<BigWinView>({.modal = false, .centered = true}, 1500);
        EXPECT_THAT(shownTexts(win), ElementsAre("1500"));
        runtime.advance(2.1);
        EXPECT_THAT(shownTexts(win), ElementsAre("1,500"));
        EXPECT_NE(findShown(win, "bkg-big-win-set-02-frame-1"), nullptr);
        if (tapped)
            stage.tap({5, 5});
        // Untouched, the view has sent nothing after 4.9 seconds and asks to be hidden by 5.0. If
        // it was tapped, the request is already out, and the end of its time must not send a
        // second one.
        runtime.advance(2.8);
        EXPECT_EQ(heard.size(), tapped ? 1U : 0U);
        runtime.advance(0.1);
        EXPECT_EQ(std::exchange(heard, {}).size(), 1U);
        win.dispose();
    }
}

TEST_F(EngineViews, PopUpButtonsSendTheirEvents) {
    record(BetEventType::ADJUST_APPROVE, GameEventType::BUY_COINS_REQUEST);
    const auto low = [] { PopUpManager::show<LowBalanceView>({}); };
    const auto zero = [] { PopUpManager::show<ZeroBalanceView>({}); };
    // Closing the low balance pop-up approves the adjusted bet, while closing the zero balance one
    // sends nothing. Both buttons also take the pop-up away, which the loop checks by the empty
    // root.
    const std::tuple<void (*)(), const char*, std::vector<std::string>> cases[] = {
        {low, "btn-popup-close-up", {"BetEvent.ADJUST_APPROVED"}},
        {low, "btn-popup-buy-coins-up", {"GameEventType.BUY_COINS_REQUEST"}},
        {zero, "btn-popup-close-up", {}},
        {zero, "btn-popup-buy-coins-up", {"GameEventType.BUY_COINS_REQUEST"}},
    };
    for (const auto& [show, button, expected] : cases) {
        show();
        runtime.advance(0.5);
        tap(button);
        EXPECT_EQ(std::exchange(heard, {}), expected);
        EXPECT_THAT(root.children(), IsEmpty());
    }

    record(GameEventType::WIN_FLOW_EXEC_REQ);
    // Plays the part of the listener that removes the pop-up. It does so in the middle of the
    // button's own handling, and the request to go on with the win flow must still be sent after
    // it.
    events.listen(GameEventType::HIDE_FIVE_OF_KIND_REQ, *this, [&] { root.removeChildren(true); });
    PopUpManager::show<FiveOfAKindView>({}, Texture());
    runtime.advance(0.5);
    tap("btn-ok-up");
    EXPECT_THAT(heard, ElementsAre("GameEventType.WIN_FLOW_EXEC_REQ")) << "sent although the pop-up is gone by then";
}

TEST_F(EngineViews, ThePreloaderMapsTheLoadIntoWhatUnpackingLeavesOfItsBar) {
    auto& preloader = root.add<PreloaderView>("title", "bar", "fill");
    events.dispatch(AssetsEventType::LOAD_STATUS, 0.29);
    // The share is cut and not rounded: 0.29 times 100 is just under 29 as a double.
    EXPECT_THAT(shownTexts(preloader), ElementsAre("28%"));
    events.dispatch(AssetsEventType::UNCOMPRESS_STATUS);
    runtime.advance(0.4);
    EXPECT_THAT(shownTexts(preloader), ElementsAre("40%"));
    events.dispatch(AssetsEventType::LOAD_STATUS, 0.5);
    // Unpacking has taken the bar to 40%, and the load now fills the remaining 60: 40 + 0.5 * 60 =
    // 70.
    EXPECT_THAT(shownTexts(preloader), ElementsAre("70%"));
}

} // namespace
} // namespace korvana::games
