/*
 * Picks the design, viewport and art class for a device's frame. `chooseScreen` wraps the frame's
 * size as a rectangle at the origin and sends it down one of two paths: iOS accepts exact sizes
 * only, while other platforms get the nearest match, first by shape and then by width.
 */
#include "core/layout/resolution.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace korvana::core {
namespace {

using Classes = ResolutionTypeConstants;

constexpr std::array iosClasses{Classes::IPAD,     Classes::IPAD_HD,  Classes::IPHONE,       Classes::IPHONE_4,
                                Classes::IPHONE_5, Classes::IPHONE_6, Classes::IPHONE_6_PLUS};

/// The shapes of Android's three designs. A tie goes to the earlier one.
constexpr std::array androidShapes{Classes::IPAD, Classes::IPHONE, Classes::IPHONE_6_PLUS};

/// Widest first within a design, as a tie goes to the larger class.
constexpr std::array androidClasses{
    Classes::IPAD,   Classes::WH_512x384,   Classes::WH_320x240,  Classes::IPHONE_4,   Classes::WH_720x480,
    Classes::IPHONE, Classes::WH_1920x1080, Classes::WH_1280x720, Classes::WH_960x540, Classes::WH_480x270};

ScreenChoice chooseForIOS(const StageRect& frame) {
    // The rectangles are compared whole, so 1024x768 matches and 768x1024 doesn't. The viewport is
    // then the entire frame.
    const auto* match = std::ranges::find(iosClasses, frame, &ResolutionVO::size);
    if (match != iosClasses.end())
        return {match->design, frame, *match};

    std::vector<std::string> sizes;
    for (const ResolutionVO& known : iosClasses)
        sizes.push_back(known.folder());
    throw std::invalid_argument(
        fmt::format("iOS has no {}x{} screen; its sizes are {}", frame.width, frame.height, fmt::join(sizes, ", ")));
}

ScreenChoice chooseForAndroid(const StageRect& frame) {
    const double aspect = frame.width / frame.height;
    // At 1280x800 the aspect is 1.6: 0.27 from IPAD, 0.1 from IPHONE and 0.18 from IPHONE_6_PLUS,
    // so IPHONE's design wins.
    const Design design = std::ranges::min(androidShapes, {}, [&](const ResolutionVO& shape) {
                              return std::abs(aspect - shape.aspectRatio());
                          }).design;
    const StageRect viewport = fitInto(stageOf(design), frame);
    // HUGE_VAL keeps out classes of other designs. On the IPhone design, a viewport 840 wide is
    // 120 from both 960 and 720, and the earlier IPHONE_4 is taken.
    const ResolutionVO resolution = std::ranges::min(androidClasses, {}, [&](const ResolutionVO& candidate) {
        return candidate.design == design ? std::abs(viewport.width - candidate.width) : HUGE_VAL;
    });
    return {design, viewport, resolution};
}

} // namespace

std::string ResolutionVO::folder() const {
    return fmt::format("{}x{}", width, height);
}

const ResolutionVO* findResolution(std::string_view identifier) {
    const auto* found = std::ranges::find(Classes::ALL, identifier, &ResolutionVO::identifier);
    return found == Classes::ALL.end() ? nullptr : found;
}

ScreenChoice chooseScreen(const DeviceFrame& frame) {
    const StageRect size{0, 0, frame.width, frame.height};
    return frame.isiOS ? chooseForIOS(size) : chooseForAndroid(size);
}

} // namespace korvana::core
