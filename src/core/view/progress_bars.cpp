/*
 * Builds two progress displays out of display-list children and changes them in place as progress
 * comes in. The straight bar stacks a full-size fill over its track and shows part of it by moving
 * a clip rectangle. The round one rewrites a text label at each update and, on iOS, strokes an arc
 * again when its whole-degree angle has changed.
 */
#include "core/view/progress_bars.h"

#include "core/constants/fonts.h"
#include "core/services/device_capabilities.h"
#include "platform/base/numbers.h"
#include "platform/display/image.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"

namespace korvana::core {

using namespace display;

ProgressBar::ProgressBar(Texture bkgTexture, Texture fillTexture, double width, double height)
    : fullWidth_(width), fullHeight_(height) {
    add<Image>(std::move(bkgTexture));
    fill_ = &add<Container>();
    fill_->add<Image>(std::move(fillTexture));
    maskFill(0);
}

void ProgressBar::maskFill(int percent) {
    // Multiplies before dividing, in doubles, so a width of 150 at 25 percent clips at 37.5. The
    // percentage is not clamped here.
    fill_->clipRect = Rect{0, 0, fullWidth_ * percent / 100, fullHeight_};
}

CircularProgressBar::CircularProgressBar(Texture bkgTexture, double containerWidth, double containerHeight,
                                         double radius, double strokeThickness, double numericalProgressFontSize)
    : radius_(radius), strokeThickness_(strokeThickness) {
    constexpr double labelSide = 120;
    const Point center{containerWidth / 2, containerHeight / 2};

    touchable = false;
    addCentered<Image>(center.x, center.y, std::move(bkgTexture));
    // Elsewhere ring_ stays null, which update() tests before drawing.
    if (DeviceCapabilities::isiOS())
        ring_ = &addAt<Shape>(center.x, center.y);
    label_ = &addCentered<TextField>(
        center.x, center.y, labelSide, labelSide, "0%",
        TextStyle{.font = Fonts::NEURON_EXTRA_BOLD, .size = numericalProgressFontSize, .color = 0xFFFFFF});
}

void CircularProgressBar::update(double value) {
    // Rounding up makes the first sign of progress visible: 0.001 gives 1 degree and "1%".
    const int degrees = toInt32(std::ceil(value * 360));
    if (ring_ && degrees != drawnDegrees_)
        drawArc(degrees);
    label_->setText(std::to_string(toInt32(std::ceil(value * 100))) + "%");
}

void CircularProgressBar::drawArc(int degrees) {
    drawnDegrees_ = degrees;
    ring_->clear();
    if (degrees <= 0)
        return;
    std::vector<Point> points;
    // Degree 0 is the top, (0, -radius), and 90 is (radius, 0), so the arc runs clockwise. Both
    // ends count: 90 degrees make 91 points.
    for (int degree = 0; degree <= degrees; ++degree)
        points.push_back({radius_ * std::sin(toRadians(degree)), -radius_ * std::cos(toRadians(degree))});
    ring_->stroke(points, {.thickness = strokeThickness_, .color = 0xB8FF40});
}

} // namespace korvana::core
