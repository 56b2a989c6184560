/*
 * Turns a Drawing into a PNG file in the cache and tells how another drawing can refer to that
 * file. paint wraps the SVG in a document, and a Flattener walks it, replacing picture and layer
 * elements with images that point at painted files; librsvg then renders the plain SVG that is
 * left. A layer goes back through paint as a drawing of its own, so nested layers are handled by
 * recursion, the innermost files being finished first. Addresses are relative to the cache root,
 * which is why rasterise is given that root as its folder.
 */
#include "tools/bake/painter.h"

#include "tools/bake/image.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <sstream>

namespace korvana::bake {
namespace {

/// Part of every key. Raise it when the same drawing comes to look different.
constexpr int edition = 1;

/// A blur this many pixels wide is smooth when enlarged, so wider ones are made small and stretched.
constexpr double blurPixels = 2;
/// Illustrations have rough edges when small; they are made larger than they show and scaled down.
constexpr double illustrationOversampling = 1.5;
// Must stay in ascending order, since paintIllustration does a binary search on it. The last entry
// serves all larger requests.
constexpr int illustrationSizes[] = {96, 192, 288, 432, 640, 960};

// A deleter for objects of C libraries. The freeing function is part of the type, so a unique_ptr
// stores nothing besides the object's pointer, and it does not call the deleter for null.
template <auto Free>
struct Freed {
    void operator()(auto* object) const { Free(object); }
};

/// Appends the definitions that `svg` refers to, and those that they refer to.
void gather(std::string_view svg, const Definitions& known, std::set<std::string>& seen, std::string& out) {
    // Every # is tried, even one in a colour such as #fff. What follows it, up to a quote or a
    // closing bracket, is looked up, and an unknown name is passed over.
    for (auto at = svg.find('#'); at != svg.npos; at = svg.find('#', at + 1)) {
        const auto found = known.find(svg.substr(at + 1, svg.find_first_of("\"')", at) - at - 1));
        // insert tells whether the id is new. A definition used twice is thus written once, and
        // definitions that refer to each other do not recurse for ever.
        if (found != known.end() && seen.insert(found->first).second) {
            out += found->second;
            gather(found->second, known, seen, out);
        }
    }
}

std::string withDefinitions(const std::string& svg, const Definitions& known) {
    std::set<std::string> seen;
    std::string used;
    gather(svg, known, seen, used);
    return used.empty() ? svg : "<defs>" + used + "</defs>" + svg;
}

std::string documentOf(const Drawing& drawing) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                       R"(width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
                       drawing.pixelWidth, drawing.pixelHeight, drawing.x, drawing.y, drawing.width, drawing.height,
                       drawing.definitions ? withDefinitions(drawing.svg, *drawing.definitions) : drawing.svg);
}

std::string textOf(const pugi::xml_node& node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

/// How much an element's transform enlarges its content.
double magnification(const pugi::xml_node& element) {
    double result = 1;
    const char* transform = element.attribute("transform").value();
    // Several scale steps multiply, and the larger axis counts: "scale(2) scale(1.5 3)" gives 2 *
    // 3 = 6. With a single number y stays 0 and x decides. A mirroring -1 counts as 1.
    for (const char* at = transform; (at = std::strstr(at, "scale(")); ++at) {
        double x = 1, y = 0;
        std::sscanf(at, "scale(%lf%*[ ,]%lf", &x, &y);
        result *= std::max(std::abs(x), std::abs(y));
    }
    return result;
}

/// Renders plain SVG, which may refer to images in `folder`.
Image rasterise(const std::string& svg, int width, int height, const Path& folder) {
    // The stream reads the string's own memory without copying it, so svg must stay alive and
    // unchanged until rendering is done.
    const std::unique_ptr<GInputStream, Freed<g_object_unref>> stream(
        g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr));
    // No file of this name has to exist: librsvg uses its location to resolve relative addresses
    // of images.
    const std::unique_ptr<GFile, Freed<g_object_unref>> base(g_file_new_for_path((folder / "drawing.svg").c_str()));
    const std::unique_ptr<cairo_surface_t, Freed<cairo_surface_destroy>> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const std::unique_ptr<cairo_t, Freed<cairo_destroy>> canvas(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, double(width), double(height)};

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, Freed<g_object_unref>> handle(
        rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error));
    if (!handle || !rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error)) {
        // The error belongs to the caller. It is freed when this block is left, after the
        // exception has copied its message.
        const std::unique_ptr<GError, Freed<g_error_free>> owned(error);
        throw std::runtime_error(error ? error->message : "the drawing cannot be rendered");
    }
    return imageOf(surface.get());
}

/// Rewrites one drawing as plain SVG: its pictures and layers become images.
class Flattener {
public:
    Flattener(Painter& painter, const Drawing& drawing) : painter_(painter) {
        const std::string text = documentOf(drawing);
        if (const auto parsed = document_.load_string(text.c_str()); !parsed) {
            const auto near = text.substr(std::max<std::ptrdiff_t>(parsed.offset - 60, 0), 120);
            throw std::runtime_error(fmt::format("broken SVG: {}, near: {}", parsed.description(), near));
        }
        // Collected before flatten changes the document: a layer is cut out into a document of its
        // own and has to take along the definitions it refers to.
        for (const auto& named : document_.select_nodes("//*[@id]"))
            definitions_[named.node().attribute("id").value()] = textOf(named.node());
        // A drawing 100 units wide that fills 200 pixels starts at a density of 2.
        flatten(document_.document_element(), drawing.pixelWidth / drawing.width);
    }

    std::string svg() const { return textOf(document_); }

private:
    /// `density` is in pixels to a unit.
    void flatten(pugi::xml_node element, double density) {
        const std::string_view name = element.name();
        // density is a copy, so a transform affects the element's descendants but not its
        // siblings.
        density *= magnification(element);
        if (name == "text")
            throw std::runtime_error("<text> would depend on this machine's fonts: use art.text");
        if (name == "feDropShadow")
            throw std::runtime_error("librsvg leaves out whatever uses <feDropShadow>: use art.shadow");
        if (name == "picture") {
            const double pixels = element.attribute("width").as_double() * density;
            becomeImage(element, painter_.paintIllustration(element.attribute("name").value(), pixels));
        } else if (name == "layer") {
            // The children of a layer are not visited here. paint gives them to another Flattener,
            // with the layer's own density.
            flattenLayer(element, density);
        } else {
            for (pugi::xml_node child : element.children())
                flatten(child, density);
        }
    }

    void flattenLayer(pugi::xml_node layer, double density) {
        // A Gaussian blur has faded to almost nothing three deviations out, so the box grows by
        // that much on each side. With blur 2, a layer at x 0 with width 100 gets x -6 and width
        // 112.
        const double blur = layer.attribute("blur").as_double(), margin = 3 * blur;
        // Also writes the grown value back, adding a missing attribute, because this same element
        // becomes the image that must cover the grown box.
        const auto measure = [&](const char* name, double growth) {
            const double value = layer.attribute(name).as_double() + growth;
            (layer.attribute(name) ? layer.attribute(name) : layer.append_attribute(name)) = value;
            return value;
        };
        Drawing drawing{.x = measure("x", -margin),
                        .y = measure("y", -margin),
                        .width = measure("width", 2 * margin),
                        .height = measure("height", 2 * margin)};
        if (drawing.width <= 0 || drawing.height <= 0)
            throw std::runtime_error("a <layer> needs a width and a height");

        // Few densities, so that the frames of a clip, which show a layer at many sizes, share it.
        density = std::exp2(std::ceil(2 * std::log2(std::max(density, 0.01) * 1.1)) / 2);
        // The density is now a power of the square root of 2, at least a tenth above the one asked
        // for: 1 became 1.41 and 1.3 became 2. Blur caps it, so that blur 8 allows no more than 2
        // / 8 = 0.25 pixels to a unit.
        if (blur > 0)
            density = std::min(density, blurPixels / blur);
        // Rounding up leaves at least one pixel each way, however small the layer.
        drawing.pixelWidth = int(std::ceil(drawing.width * density));
        drawing.pixelHeight = int(std::ceil(drawing.height * density));

        for (const pugi::xml_node child : layer.children())
            drawing.svg += textOf(child);
        // The definitions are written into the text itself, so drawing.definitions stays null and
        // the key that paint computes covers them.
        drawing.svg =
            filtered(withDefinitions(drawing.svg, definitions_), drawing, blur, layer.attribute("tint").value());
        // The rounded pixel sizes may differ slightly from the proportions of the box, so the
        // image has to stretch to fill it.
        layer.append_attribute("preserveAspectRatio") = "none";
        becomeImage(layer, painter_.paint(drawing));
    }

    static std::string filtered(const std::string& svg, const Drawing& box, double blur, std::string_view tint) {
        std::string steps;
        // The flood fills the box with the tint, and the composite keeps it where the content is
        // opaque: the shape stays and the colours go. A blur after it works on the tinted result,
        // and without a tint on the content itself.
        if (!tint.empty())
            steps += fmt::format(R"(<feFlood flood-color="{}"/><feComposite in2="SourceAlpha" operator="in"/>)", tint);
        if (blur > 0)
            steps += fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", blur);
        if (steps.empty())
            return svg;
        // The raw strings have a delimiter of their own because the filter reference contains a
        // bracket followed by a quote, which would end a plain one. SVG filters work in linear RGB
        // unless told otherwise, which would change how edges blend.
        return fmt::format(
            R"svg(<filter id="layer" filterUnits="userSpaceOnUse" x="{}" y="{}" width="{}" height="{}" )svg"
            R"svg(color-interpolation-filters="sRGB">{}</filter><g filter="url(#layer)">{}</g>)svg",
            box.x, box.y, box.width, box.height, steps, svg);
    }

    // The element keeps its x, y, width and height, which now place the image. Its children are
    // lost, so a layer must have copied them first.
    void becomeImage(pugi::xml_node element, const Path& file) {
        element.set_name("image");
        element.remove_children();
        element.append_attribute("href") = painter_.addressOf(file).c_str();
    }

    Painter& painter_;
    pugi::xml_document document_;
    Definitions definitions_;
};

} // namespace

// The version of the illustrations is in every key, because a picture stands in the text by name
// alone and its look can change under that name. Definitions are not in the key, which relies on
// their ids changing with their content.
std::string Painter::keyOf(const Drawing& drawing) const {
    return digest(fmt::format("{} {} {} {} {} {} {} {} {} {}", edition, LIBRSVG_VERSION, illustrations_.version(),
                              drawing.x, drawing.y, drawing.width, drawing.height, drawing.pixelWidth,
                              drawing.pixelHeight, drawing.svg)) +
           ".png";
}

// Nested layers and pictures are painted while the Flattener is constructed, inside this callback.
// Cache must therefore allow fetch to be entered again, and the nested files are ready when
// rasterise loads them.
Path Painter::paint(const Drawing& drawing) {
    return cache_.fetch(keyOf(drawing), [&](const Path& file) {
        const std::string svg = Flattener(*this, drawing).svg();
        writeFile(file, encodePng(rasterise(svg, drawing.pixelWidth, drawing.pixelHeight, cache_.root())));
    });
}

Path Painter::paintIllustration(const std::string& name, double pixels) {
    // The search leaves out the last entry, so that it ends there when nothing is large enough:
    // 100 pixels ask for 150 and get 192, while 700 ask for 1050 and get 960.
    const int size = *std::lower_bound(std::begin(illustrationSizes), std::end(illustrationSizes) - 1,
                                       pixels * illustrationOversampling);
    // Name and size are enough to identify an illustration, so the key is ready before its body
    // has been looked up.
    const std::string key = keyOf({.svg = name, .pixelWidth = size});
    return cache_.fetch(key, [&](const Path& file) {
        const Illustration found = illustrations_.find(name);
        const Drawing drawing{.svg = found.body,
                              .width = found.width,
                              .height = found.height,
                              .pixelWidth = size,
                              .pixelHeight = int(std::lround(size * found.height / found.width))};
        // The body is rendered without a Flattener, so it has to be plain SVG already.
        writeFile(file, encodePng(rasterise(documentOf(drawing), size, drawing.pixelHeight, cache_.root())));
    });
}

// Compares the paths as text without looking at the disk, so both must be written from the same
// root.
std::string Painter::addressOf(const Path& painted) const {
    return painted.lexically_relative(cache_.root()).string();
}

} // namespace korvana::bake
