/*
 * Places drawings in rows, from left to right, in one large SVG and has the painter render it.
 * Each drawing is painted to its own file first and appears as an image.
 */
#include "tools/bake/sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace korvana::bake {

void writeContactSheet(const Path& file, const std::vector<std::pair<std::string, Drawing>>& drawings, Painter& painter,
                       const Typefaces& typefaces) {
    constexpr double sheetWidth = 1960, gap = 10, labelSize = 14, labelRoom = 20, maxHeight = 30000;
    // The widths fill whole columns: 10 + 3 * (640 + 10) and 10 + 2 * (965 + 10) both make 1960.
    const double widest = drawings.size() > 24 ? 640 : drawings.size() > 2 ? 965 : sheetWidth - 2 * gap;

    std::string svg;
    double x = gap, y = gap, rowHeight = 0, right = gap;
    for (const auto& [label, drawing] : drawings) {
        const double scale = std::min(1.0, widest / drawing.pixelWidth);
        const double width = drawing.pixelWidth * scale, height = std::ceil(drawing.pixelHeight * scale);
        const Outline words = typefaces.outline("Arial", label);
        // Outlines are measured in thousandths of the font size, so an advance of 5000 takes 70
        // pixels at size 14. Rounding up keeps each x whole.
        const double room = std::ceil(std::max(width, words.advance * labelSize / 1000)) + gap;
        if (x + room > sheetWidth) {
            x = gap;
            y += std::exchange(rowHeight, 0) + gap;
        }
        // Labels are paths because Flattener refuses text elements.
        svg += fmt::format(R"svg(<g transform="translate({0} {1})"><rect width="{2}" height="{3}" fill="#565a68"/>)svg"
                           R"svg(<image width="{2}" height="{3}" href="{4}"/>)svg"
                           R"svg(<path transform="translate(0 {5}) scale({6})" fill="#fff" d="{7}"/></g>)svg",
                           x, y, width, height, painter.addressOf(painter.paint(drawing)), height + labelSize,
                           labelSize / 1000, words.path);
        x += room;
        right = std::max(right, x);
        rowHeight = std::max(rowHeight, height + labelRoom);
    }
    const double bottom = y + rowHeight + gap;
    // cairo's image surfaces end at 32767 pixels a side, so maxHeight must stay below that.
    if (bottom > maxHeight)
        throw std::runtime_error("too many textures for one sheet: narrow it with --only or --match");
    // right and bottom are whole numbers, so one unit is exactly one pixel.
    const Drawing sheet{.svg = R"(<rect width="100%" height="100%" fill="#30323b"/>)" + svg,
                        .width = right,
                        .height = bottom,
                        .pixelWidth = int(right),
                        .pixelHeight = int(bottom)};
    writeFile(file, readFile(painter.paint(sheet)));
}

} // namespace korvana::bake
