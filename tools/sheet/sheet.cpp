/*
 * Draws a list of PNG files into a grid on one cairo surface and returns it as an image. All
 * pictures are loaded first, because the first one's size sets the shape of every cell, and with
 * it the sheet's height. Each picture is then drawn into its own clipped cell, and the background
 * shows wherever none reaches.
 */
#include "tools/sheet/sheet.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace korvana::sheet {
namespace {

/// Behind the gaps: the night sky of the lobby.
constexpr double background[] = {0.11, 0.07, 0.17};

struct SurfaceFree {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceFree>;

struct CanvasFree {
    void operator()(cairo_t* canvas) const { cairo_destroy(canvas); }
};

Surface readPng(const std::filesystem::path& file) {
    Surface picture(cairo_image_surface_create_from_png(file.c_str()));
    // On failure cairo returns a surface in an error state, not null, so the status has to be
    // checked.
    if (const cairo_status_t status = cairo_surface_status(picture.get()); status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(fmt::format("{}: {}", file.string(), cairo_status_to_string(status)));
    return picture;
}

} // namespace

bake::Image composeSheet(const std::vector<std::filesystem::path>& pictures, const SheetLayout& layout) {
    if (pictures.empty())
        throw std::runtime_error("no picture to lay out");
    if (layout.columns < 1 || layout.gap < 0 || layout.width < 0)
        throw std::runtime_error("the columns must be at least 1, and the width and the gap not negative");

    std::vector<Surface> read;
    for (const std::filesystem::path& file : pictures)
        read.push_back(readPng(file));
    const double firstWidth = cairo_image_surface_get_width(read.front().get());
    const double firstHeight = cairo_image_surface_get_height(read.front().get());

    // Fewer pictures than columns shrink the grid, so no column stays empty. The row count rounds
    // up: 7 pictures in 3 columns take (7 + 2) / 3 = 3 rows.
    const int columns = std::min<int>(layout.columns, std::ssize(read));
    const int rows = static_cast<int>((read.size() + columns - 1) / columns);
    const int width = layout.width > 0 ? layout.width : static_cast<int>(firstWidth);
    // The width stays fractional so that the columns fill the sheet: 1000 pixels with 3 columns
    // and gaps of 10 give 980 / 3 = 326.67.
    const double cellWidth = static_cast<double>(width - layout.gap * (columns - 1)) / columns;
    if (cellWidth < 1)
        throw std::runtime_error(
            fmt::format("{} columns with gaps of {} do not fit in {} pixels", columns, layout.gap, width));
    // Rounded so that rows start on whole pixels. A first picture of 1920 by 1080 makes that cell
    // 184 high, and 3 rows come to 3 * 184 + 20 = 572.
    const double cellHeight = std::round(cellWidth * firstHeight / firstWidth);
    const int height = static_cast<int>(rows * cellHeight) + layout.gap * (rows - 1);

    const Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const std::unique_ptr<cairo_t, CanvasFree> canvas(cairo_create(sheet.get()));
    cairo_set_source_rgb(canvas.get(), background[0], background[1], background[2]);
    cairo_paint(canvas.get());
    for (int index = 0; index < std::ssize(read); ++index) {
        cairo_surface_t* picture = read[index].get();
        // Each picture is scaled by its own width. One that is relatively taller than the first
        // loses its bottom to the clip, and a flatter one leaves background below it.
        const double scale = cellWidth / cairo_image_surface_get_width(picture);
        // Without save and restore, the offset, clip and scale of one cell would carry over to the
        // next.
        cairo_save(canvas.get());
        cairo_translate(canvas.get(), (index % columns) * (cellWidth + layout.gap),
                        (index / columns) * (cellHeight + layout.gap));
        // The clip is set before scaling, while units are still pixels of the sheet.
        cairo_rectangle(canvas.get(), 0, 0, cellWidth, cellHeight);
        cairo_clip(canvas.get());
        cairo_scale(canvas.get(), scale, scale);
        cairo_set_source_surface(canvas.get(), picture, 0, 0);
        // A box filter: every pixel of the picture counts in the smaller one.
        cairo_pattern_set_filter(cairo_get_source(canvas.get()), CAIRO_FILTER_GOOD);
        cairo_paint(canvas.get());
        cairo_restore(canvas.get());
    }
    return bake::imageOf(sheet.get());
}

} // namespace korvana::sheet
