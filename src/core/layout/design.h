#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace korvana::core {

/// A rectangle of the frame, in pixels, or of a design stage, in design units.
struct StageRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const StageRect&) const = default;
};

/// The five design resolutions. Every screen is laid out in the coordinates of one of them.
enum class Design { IPad, IPhone, IPhone5, IPhone6, IPhone6Plus };

inline constexpr std::array allDesigns{Design::IPad, Design::IPhone, Design::IPhone5, Design::IPhone6,
                                       Design::IPhone6Plus};

/// One value for each design, in the order of `allDesigns`.
template <class T>
struct PerDesign {
    std::array<T, allDesigns.size()> values;

    constexpr T& operator[](Design design) { return values[static_cast<std::size_t>(design)]; }
    constexpr const T& operator[](Design design) const { return values[static_cast<std::size_t>(design)]; }
};

struct DesignResConstants {
    static constexpr StageRect IPAD{0, 0, 1024, 768};
    static constexpr StageRect IPHONE{0, 0, 480, 320};
    static constexpr StageRect IPHONE_5{0, 0, 568, 320};
    static constexpr StageRect IPHONE_6{0, 0, 667, 375};
    static constexpr StageRect IPHONE_6_PLUS{0, 0, 736, 414};
};

/// The area of a design stage in which the iPhone's layout is shown, and how much that layout is enlarged.
struct VirtualStage {
    StageRect area;
    double scale = 1;
};

/// "iPad", "iPhone", "iPhone5", "iPhone6" or "iPhone6Plus".
std::string_view nameOf(Design design);
StageRect stageOf(Design design);
VirtualStage virtualStageOf(Design design);

/// The largest rectangle of the content's shape that `box` holds, centred in it.
StageRect fitInto(const StageRect& content, const StageRect& box);

} // namespace korvana::core
