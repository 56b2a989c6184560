#pragma once

#include "platform/display/display_object.h"
#include "platform/display/texture.h"

namespace korvana::display {
class Shape;
class TextField;
} // namespace korvana::display

namespace korvana::core {

/// A track with a fill that is uncovered from the left.
class ProgressBar : public display::Container {
public:
    /// The size is that of the full fill.
    ProgressBar(display::Texture bkgTexture, display::Texture fillTexture, double width, double height);

    void maskFill(int percent);

private:
    display::Container* fill_;
    double fullWidth_;
    double fullHeight_;
};

/// A round badge with a percentage. On iOS an arc around it grows with the progress too.
class CircularProgressBar : public display::Container {
public:
    CircularProgressBar(display::Texture bkgTexture, double containerWidth, double containerHeight, double radius,
                        double strokeThickness, double numericalProgressFontSize = 35);

    /// From 0 to 1. The percentage and the arc's degrees are rounded up.
    void update(double value);

private:
    void drawArc(int degrees);

    display::Shape* ring_ = nullptr;
    display::TextField* label_;
    double radius_;
    double strokeThickness_;
    int drawnDegrees_ = 0;
};

} // namespace korvana::core
