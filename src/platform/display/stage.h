#pragma once

#include "platform/display/display_object.h"

namespace korvana::display {

/// The root of the display list. It routes the one pointer to the node under it. It needs no GPU, so a test can make
/// one on its stack and press on it.
class Stage : public Container {
public:
    explicit Stage(double width = 1024, double height = 768);
    ~Stage() override;

    double stageWidth;
    double stageHeight;
    /// The pixels of the frame that the stage fills.
    Rect viewport;

    /// Pixels per stage unit.
    double contentScaleFactor() const { return viewport.width / stageWidth; }
    Point center() const { return {stageWidth / 2, stageHeight / 2}; }

    /// The steps of a press, in stage coordinates.
    void press(Point point);
    void drag(Point point);
    void release(Point point);
    /// A press and its release.
    void tap(Point point);

    /// Ends the present press, if there is one, without a tap.
    void cancelPress();
    /// Cancels the present press when its target no longer takes presses.
    void checkPress();
    /// The node that is being pressed, or null.
    DisplayObject* pressed() const { return pressed_.get(); }

    /// Never null inside the stage: where nothing else is hit, the stage is.
    DisplayObject* hitTest(Point point) override;

private:
    void send(DisplayObject& target, Touch::Phase phase);

    std::shared_ptr<DisplayObject> pressed_;
    Point pointer_;
};

} // namespace korvana::display
