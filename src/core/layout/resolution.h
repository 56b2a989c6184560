#pragma once

#include "core/layout/design.h"

#include <array>
#include <string>
#include <string_view>

namespace korvana::core {

/// One resolution class: a pixel size that the art is made in.
struct ResolutionVO {
    int width;
    int height;
    std::string_view identifier;
    Design design;
    double scaleFactor; ///< Pixels of a texture to one design unit.

    StageRect size() const { return {0, 0, static_cast<double>(width), static_cast<double>(height)}; }
    double aspectRatio() const { return static_cast<double>(width) / height; }
    /// "1280x720": the name of the class's image folders.
    std::string folder() const;

    bool operator==(const ResolutionVO&) const = default;
};

struct ResolutionTypeConstants {
    static constexpr ResolutionVO IPAD{1024, 768, "ipad", Design::IPad, 1};
    static constexpr ResolutionVO IPAD_HD{2048, 1536, "ipad-hd", Design::IPad, 2};
    static constexpr ResolutionVO IPHONE{480, 320, "iphone", Design::IPhone, 1};
    static constexpr ResolutionVO IPHONE_4{960, 640, "iphone-4", Design::IPhone, 2};
    static constexpr ResolutionVO IPHONE_5{1136, 640, "iphone-5", Design::IPhone5, 2};
    static constexpr ResolutionVO IPHONE_6{1334, 750, "iphone-6", Design::IPhone6, 2};
    static constexpr ResolutionVO IPHONE_6_PLUS{2208, 1242, "iphone-6-plus", Design::IPhone6Plus, 3};
    static constexpr ResolutionVO WH_1920x1080{1920, 1080, "wh-1920x1080", Design::IPhone6Plus, 2.608695652};
    static constexpr ResolutionVO WH_1280x720{1280, 720, "wh-1280x720", Design::IPhone6Plus, 1.739130435};
    static constexpr ResolutionVO WH_1200x800{1200, 800, "wh-1200x800", Design::IPhone, 2.5};
    static constexpr ResolutionVO WH_960x540{960, 540, "wh-960x540", Design::IPhone6Plus, 1.304347826};
    static constexpr ResolutionVO WH_720x480{720, 480, "wh-720x480", Design::IPhone, 1.5};
    static constexpr ResolutionVO WH_512x384{512, 384, "wh-512x384", Design::IPad, 0.5};
    static constexpr ResolutionVO WH_480x270{480, 270, "wh-480x270", Design::IPhone6Plus, 0.652173913};
    static constexpr ResolutionVO WH_320x240{320, 240, "wh-320x240", Design::IPad, 0.3125};

    static constexpr std::array ALL{IPAD,       IPAD_HD,       IPHONE,       IPHONE_4,    IPHONE_5,
                                    IPHONE_6,   IPHONE_6_PLUS, WH_1920x1080, WH_1280x720, WH_1200x800,
                                    WH_960x540, WH_720x480,    WH_512x384,   WH_480x270,  WH_320x240};
};

/// The class of that identifier, or null.
const ResolutionVO* findResolution(std::string_view identifier);

/// A device's frame, in pixels, and which platform's rules apply to it.
struct DeviceFrame {
    double width = 0;
    double height = 0;
    bool isiOS = false;
};

/// What a frame is shown with.
struct ScreenChoice {
    Design design;
    StageRect viewport; ///< Where in the frame the stage is drawn.
    ResolutionVO resolution;
};

/// iOS knows seven sizes, and for any other this throws `std::invalid_argument` with a message that lists them.
/// Every other platform gets the design of the nearest shape and the class of the nearest width.
ScreenChoice chooseScreen(const DeviceFrame& frame);

} // namespace korvana::core
