#pragma once

#include "games/common/model/vos.h"
#include "platform/display/shape.h"
#include "platform/mvc/view/mediator.h"

namespace korvana::games {

/// The pay lines over the reels: the active ones while the player chooses them, and after a win an endless display
/// in which all winning lines blink together and then each shows with frames around its cells.
class PayLines : public display::Container {
public:
    /// `scaleFactor` multiplies the coordinates and thicknesses of the table of lines; `symbolSize` is a frame's size.
    PayLines(double left, double top, double scaleFactor, double symbolSize);

    void initialisePayLines(const LinesViewDataVO& data);
    void initFrameData(const FrameData& frameData) { frameData_ = frameData; }
    /// Ends the win display and shows the first so many lines.
    void showActiveLines(int count);
    void showWinPayLines(const LineMatches& wins);

    /// A line's runs of joined points, from left to right.
    using Path = std::vector<std::vector<Point>>;

private:
    struct Line {
        std::vector<int> reelCode;
        Path path;
        display::LineStyle style;
        display::Shape* shape;
    };
    struct Win {
        Cells cells;
        display::Shape* shape;
    };

    display::Shape& addShape(const Path& path, const display::LineStyle& style);
    Win buildWin(const Line& line, const std::vector<int>& matchedReels);
    void blinkAllLines();
    void showWin(std::size_t index);
    /// Toggles the shapes so many times and then goes on.
    void blink(std::vector<display::Shape*> shapes, int togglesLeft, std::function<void()> next);
    void stopCurrentCells();
    void stopWinDisplay();

    double scaleFactor_;
    double symbolSize_;
    std::vector<Line> lines_;
    FrameData frameData_;

    std::vector<Win> wins_;
    std::vector<display::Shape*> winningLines_;
    Cells currentCells_;
    Activity blinking_;
};

class PayLinesMediator : public mvc::Mediator<PayLines> {
public:
    void onRegister() override;
};

} // namespace korvana::games
