/*
 * Draws the pay lines and plays a repeating display of the wins. Each line becomes a hidden shape
 * once, while each win gets a temporary shape in which the line is cut open at the boxes around
 * its matched cells. The display is a chain of delayed toggles: all winning lines blink together,
 * then each win blinks in turn while its cells are announced for animation, and the cycle starts
 * over. Showing active lines or new wins goes through stopWinDisplay first, which breaks that
 * chain.
 */
#include "games/common/view/pay_lines.h"

#include "games/common/events/game_events.h"
#include "games/common/events/view_events.h"
#include "platform/runtime/clock.h"

#include <cmath>

namespace korvana::games {
namespace {

using display::Rect;
using display::Shape;
using Path = PayLines::Path;

constexpr double secondsPerToggle = 0.5;
// Even, so that shapes hidden at the start of a phase are hidden again at its end; six toggles of
// 0.5 s make 3 s.
constexpr int togglesPerPhase = 6;
constexpr double casingShare = 0.3;
constexpr int TOTAL_ROWS = 3;

Path pathOf(const core::PayLineVO& line, double scale) {
    Path path;
    for (std::size_t index = 0; index < std::min(line.commands.size(), line.coordsData.size() / 2); ++index) {
        // The first point opens a run whatever its command, so back() has a run to add to and no
        // run is ever empty.
        if (path.empty() || line.commands[index] == core::PayLineVO::MOVE_TO)
            path.emplace_back();
        path.back().push_back(Point{line.coordsData[2 * index], line.coordsData[2 * index + 1]} * scale);
    }
    return path;
}

/// Adds the points at which a segment meets the outline of a frame.
void addCrossings(Point from, Point to, const Rect& frame, std::vector<Point>& crossings) {
    // A crossing is found as a share of the segment: from (0, 50) to (200, 50), a frame spanning x
    // 50 to 150 and y 0 to 100 gives shares 0.25 and 0.75.
    const Point along = to - from;
    // The small margin keeps rounding from rejecting a point that lies on the outline.
    const Rect reach = frame.inflated(1e-6);
    // A segment that runs along an axis divides by zero there, and so lies in no range.
    for (const double share : {(frame.x - from.x) / along.x, (frame.right() - from.x) / along.x,
                               (frame.y - from.y) / along.y, (frame.bottom() - from.y) / along.y}) {
        if (share >= 0 && share <= 1 && reach.contains(from + along * share))
            crossings.push_back(from + along * share);
    }
}

std::vector<Point> crossingsOf(const Path& path, const Rect& frame) {
    std::vector<Point> crossings;
    for (const auto& run : path) {
        for (std::size_t index = 1; index < run.size(); ++index)
            addCrossings(run[index - 1], run[index], frame, crossings);
    }
    return crossings;
}

/// Takes out what lies between two points of a path that runs from left to right.
Path cutBetween(const Path& path, Point entry, Point exit) {
    Path cut;
    for (const auto& run : path) {
        if (run.back().x <= entry.x || run.front().x >= exit.x) {
            cut.push_back(run);
            continue;
        }
        // With points at x 0, 100 and 200, entry 50 and exit 150 leave runs from 0 to 50 and from
        // 150 to 200; the point at 100 is dropped.
        std::vector<Point> before;
        std::vector<Point> after{exit};
        std::ranges::copy_if(run, std::back_inserter(before), [&](Point point) { return point.x < entry.x; });
        std::ranges::copy_if(run, std::back_inserter(after), [&](Point point) { return point.x > exit.x; });
        before.push_back(entry);
        cut.push_back(std::move(before));
        cut.push_back(std::move(after));
    }
    return cut;
}

} // namespace

PayLines::PayLines(double left, double top, double scaleFactor, double symbolSize)
    : scaleFactor_(scaleFactor), symbolSize_(symbolSize) {
    moveTo(left, top);
    touchable = false;
}

void PayLines::initialisePayLines(const LinesViewDataVO& data) {
    frameData_ = data.frameData;
    for (const core::PayLineVO& config : data.payLinesConfig) {
        // A line whose thickness is not given is a hairline.
        const double thickness = std::isnan(config.thickness) ? 1 : config.thickness * scaleFactor_;
        Line line{config.reelCode,
                  pathOf(config, scaleFactor_),
                  {.thickness = thickness, .color = config.color, .casing = thickness * casingShare}};
        line.shape = &addShape(line.path, line.style);
        line.shape->name = "payLine" + std::to_string(lines_.size() + 1);
        lines_.push_back(std::move(line));
    }
}

Shape& PayLines::addShape(const Path& path, const display::LineStyle& style) {
    Shape& shape = add<Shape>();
    shape.visible = false;
    for (const auto& run : path)
        shape.stroke(run, style);
    return shape;
}

void PayLines::showActiveLines(int count) {
    // A toggle still pending would otherwise change the visibility set below.
    stopWinDisplay();
    for (int number = 1; const Line& line : lines_)
        line.shape->visible = number++ <= count;
}

void PayLines::showWinPayLines(const LineMatches& wins) {
    showActiveLines(0);
    for (const LineMatchVO& win : wins) {
        const Line& line = lines_.at(win.lineIndex);
        wins_.push_back(buildWin(line, win.matchedSymbols));
        // A line can win under more than one condition; listed twice, it would be toggled twice
        // per step and never seem to blink.
        if (std::ranges::count(winningLines_, line.shape) == 0)
            winningLines_.push_back(line.shape);
    }
    if (!wins_.empty())
        blinkAllLines();
}

PayLines::Win PayLines::buildWin(const Line& line, const std::vector<int>& matchedReels) {
    Win win;
    Path path = line.path;
    std::vector<Rect> frames;
    for (const int reel : matchedReels) {
        const int row = line.reelCode.at(reel);
        // Frames are numbered reel by reel, so reel 2, row 1 is frame 2 x 3 + 1 = 7.
        const Point corner = globalToLocal(frameData_.at(reel * TOTAL_ROWS + row));
        win.cells.push_back({reel, row});
        frames.push_back({corner.x, corner.y, symbolSize_, symbolSize_});
        // Crossings are sought on the whole line and not on the path cut so far, so the reels may
        // come in either direction.
        if (const auto crossings = crossingsOf(line.path, frames.back()); crossings.size() > 1) {
            const auto [entry, exit] = std::ranges::minmax(crossings, {}, &Point::x);
            path = cutBetween(path, entry, exit);
        }
    }
    win.shape = &addShape(path, line.style);
    win.shape->name = "win" + std::to_string(wins_.size() + 1);
    for (const Rect& frame : frames)
        win.shape->strokeRect(frame, line.style);
    return win;
}

void PayLines::blinkAllLines() {
    blink(winningLines_, togglesPerPhase, [this] { showWin(0); });
}

void PayLines::showWin(std::size_t index) {
    if (index == wins_.size()) {
        blinkAllLines();
        return;
    }
    blink({wins_[index].shape}, togglesPerPhase, [this, index] {
        stopCurrentCells();
        showWin(index + 1);
    });
    currentCells_ = wins_[index].cells;
    events().dispatch(ViewEventType::SYMBOL_BOX_ANIMATION_STARTED, Cells(currentCells_));
}

void PayLines::blink(std::vector<Shape*> shapes, int togglesLeft, std::function<void()> next) {
    auto toggle = [this, shapes = std::move(shapes), togglesLeft, next = std::move(next)]() mutable {
        for (Shape* const shape : shapes)
            shape->visible = !shape->visible;
        if (togglesLeft > 1)
            blink(std::move(shapes), togglesLeft - 1, std::move(next));
        else
            next();
    };
    runtime::delay(blinking_, secondsPerToggle, guard(std::move(toggle)));
}

void PayLines::stopCurrentCells() {
    // The member is emptied before the event goes out, so a listener that stops the display again
    // finds no cells to announce twice.
    if (!currentCells_.empty())
        events().dispatch(ViewEventType::SYMBOL_BOX_ANIMATION_STOPPED, std::exchange(currentCells_, {}));
}

void PayLines::stopWinDisplay() {
    stopCurrentCells();
    // Must come before the shapes are disposed, as the pending toggle holds bare pointers to them.
    blinking_.cancel();
    for (const Win& win : std::exchange(wins_, {}))
        win.shape->dispose();
    winningLines_.clear();
}

void PayLinesMediator::onRegister() {
    callView(GameEventType::PAYLINES_INITIALIZED, &PayLines::initialisePayLines);
    callView(GameEventType::FRAME_DATA_INITIALIZED, &PayLines::initFrameData);
    callView(WinEventType::LINE_WINS, &PayLines::showWinPayLines);
    callView(LinesEventType::INCREASED, &PayLines::showActiveLines);
    callView(LinesEventType::DECREASED, &PayLines::showActiveLines);
    listen(GameEventType::STOP_REEL_ANIMATIONS, [this] { view().showActiveLines(0); });
    forward(ViewEventType::SYMBOL_BOX_ANIMATION_STARTED, GameEventType::ANIMATE_SYMBOL_ON_PAYLINE);
    forward(ViewEventType::SYMBOL_BOX_ANIMATION_STOPPED, GameEventType::STOP_SYMBOL_ANIMATION);
    // Sent last, so that the listeners above are in place even if the answer comes at once.
    dispatch(GameEventType::INIT_PAYLINES);
}

} // namespace korvana::games
