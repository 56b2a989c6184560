/*
 * Draws a stylised face with cairo from a Portrait's colours and hair style, and gives it as the
 * bytes of a PNG. drawPortrait maps a square of 100 by 100 onto the image, Painter lays the shapes
 * over one another from back to front, and append gathers what cairo encodes.
 */
#include "service/portrait.h"

#include <cairo.h>

#include <algorithm>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace korvana::service {
namespace {

constexpr double pi = std::numbers::pi;
constexpr std::uint32_t ink = 0x2b1b17;

/// Draws on a square of 100 by 100.
class Painter {
public:
    explicit Painter(cairo_t* cairo) : cairo_(cairo) {}

    void paint(const Portrait& portrait) {
        colour(portrait.backdrop);
        cairo_paint(cairo_);
        oval(50, 46, 44, 44, 0xffffff, 0.22);

        // Hair behind the head comes before neck and face, which cover its middle. Any other style
        // adds nothing here.
        if (portrait.style == Portrait::Hair::Long)
            oval(50, 54, 29, 37, portrait.hair);
        else if (portrait.style == Portrait::Hair::Bun)
            oval(50, 15, 11, 10, portrait.hair);
        oval(50, 106, 37, 29, portrait.shirt);
        oval(50, 74, 9, 12, portrait.skin);
        oval(50, 72, 9, 7, ink, 0.15);
        oval(50, 40, 24, 22, portrait.hair);
        face(portrait);
        fringe(portrait.hair);
    }

private:
    void face(const Portrait& portrait) {
        oval(50, 49, 21, 24, portrait.skin);
        for (const double side : {-1.0, 1.0}) {
            oval(50 + side * 21, 51, 3.5, 5, portrait.skin);
            oval(50 + side * 13, 58, 4, 2.6, 0xff5a5a, 0.3);
            oval(50 + side * 8.5, 50, 2.5, 3.1, ink);
            // The glint sits 0.8 to the right in both eyes, at 42.3 and 59.3, so it is not
            // mirrored as the rest is.
            oval(50.8 + side * 8.5, 48.8, 0.9, 0.9, 0xffffff);
        }
        colour(0xffffff);
        // Cairo's angles grow downwards from the right, so this is the lower arc; closing it draws
        // the straight upper edge.
        cairo_arc(cairo_, 50, 59, 8, 0.12 * pi, 0.88 * pi);
        cairo_close_path(cairo_);
        cairo_fill_preserve(cairo_);
        colour(0x8a2f2a);
        cairo_set_line_width(cairo_, 1.3);
        cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cairo_);
    }

    void fringe(std::uint32_t hair) {
        colour(hair);
        cairo_move_to(cairo_, 28, 47);
        cairo_curve_to(cairo_, 24, 12, 76, 12, 72, 47);
        cairo_curve_to(cairo_, 68, 42, 63, 38, 60, 32);
        cairo_curve_to(cairo_, 52, 40, 36, 38, 28, 47);
        cairo_fill(cairo_);
    }

    void oval(double x, double y, double radiusX, double radiusY, std::uint32_t rgb, double alpha = 1) {
        cairo_save(cairo_);
        cairo_translate(cairo_, x, y);
        cairo_scale(cairo_, radiusX, radiusY);
        cairo_arc(cairo_, 0, 0, 1, 0, 2 * pi);
        // The path outlives the restore, which only undoes the scaling for what follows.
        cairo_restore(cairo_);
        colour(rgb, alpha);
        cairo_fill(cairo_);
    }

    void colour(std::uint32_t rgb, double alpha = 1) {
        cairo_set_source_rgba(cairo_, (rgb >> 16) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha);
    }

    cairo_t* cairo_;
};

cairo_status_t append(void* png, const unsigned char* bytes, unsigned count) {
    static_cast<std::string*>(png)->append(reinterpret_cast<const char*>(bytes), count);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::string drawPortrait(const Portrait& portrait, int width, int height) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), &cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), &cairo_destroy);

    // The longer side sets the scale, so the square fills the image and its overhang is cut
    // evenly: at 200 by 100 the scale is 2, the shift is 50 pixels up, and heights 25 to 75 are
    // seen.
    const double side = std::max(width, height);
    cairo_translate(cairo.get(), (width - side) / 2, (height - side) / 2);
    cairo_scale(cairo.get(), side / 100, side / 100);
    Painter(cairo.get()).paint(portrait);

    std::string png;
    // A surface that could not be created carries its error to here, where it is thrown.
    if (cairo_surface_write_to_png_stream(surface.get(), append, &png) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("Cannot draw a profile picture");
    return png;
}

} // namespace korvana::service
