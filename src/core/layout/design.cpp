/*
 * Holds the design stages and the geometry that carries the iPhone layout over to the larger
 * iPhones.
 */
#include "core/layout/design.h"

#include <algorithm>

namespace korvana::core {

std::string_view nameOf(Design design) {
    // Matched by position, so the order must be that of Design.
    constexpr PerDesign<std::string_view> names{{"iPad", "iPhone", "iPhone5", "iPhone6", "iPhone6Plus"}};
    return names[design];
}

StageRect stageOf(Design design) {
    using Stages = DesignResConstants;
    constexpr PerDesign<StageRect> stages{
        {Stages::IPAD, Stages::IPHONE, Stages::IPHONE_5, Stages::IPHONE_6, Stages::IPHONE_6_PLUS}};
    return stages[design];
}

// The iPad fits into itself at scale 1. The iPhone6 gets an area 562.5 wide at x 52.25, with a
// scale of 375 / 320 = 1.171875.
VirtualStage virtualStageOf(Design design) {
    const StageRect base = design == Design::IPad ? DesignResConstants::IPAD : DesignResConstants::IPHONE;
    const StageRect area = fitInto(base, stageOf(design));
    return {area, area.height / base.height};
}

StageRect fitInto(const StageRect& content, const StageRect& box) {
    // Multiplying before dividing keeps whole results whole: a width of 719.99999 would pick the wrong art.
    const double width = std::min(box.width, content.width * box.height / content.height);
    const double height = std::min(box.height, content.height * box.width / content.width);
    // Half of the spare space goes to each side.
    return {box.x + (box.width - width) / 2, box.y + (box.height - height) / 2, width, height};
}

} // namespace korvana::core
