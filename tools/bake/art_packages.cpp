/*
 * Turns lettering into SVG paths with HarfBuzz, and fetches illustrations from very large icon
 * files. Typefaces opens its font files when it is built, so outline() only reads shared fonts: it
 * shapes the text, then lets a Pen collect each glyph's contours while the ink bounds grow.
 * Illustrations instead indexes an icon file on first use, under a lock, and afterwards parses
 * just the entry that is asked for.
 */
#include "tools/bake/art_packages.h"

#include <fmt/format.h>
#include <hb.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace korvana::bake {
namespace {

constexpr int unitsPerEm = 1000;

/// Collects glyph contours as SVG path data, with y pointing down.
struct Pen {
    std::string path;
    // Where the current glyph starts on the baseline; outline() moves it on after each glyph.
    double x = 0;

    // Coordinates come in pairs of x and y, and are rounded to whole units. With x at 500, a move
    // to (20, 700) is written as "M520 -700 ". Closing a path has no coordinates and writes the
    // letter alone.
    void add(char command, std::initializer_list<float> coordinates) {
        path += command;
        for (auto value = coordinates.begin(); value != coordinates.end(); value += 2)
            fmt::format_to(std::back_inserter(path), "{} {} ", std::lround(x + value[0]), std::lround(-value[1]));
    }
};

// Fits HarfBuzz's callbacks, which put the coordinates between the drawing state and a last user
// pointer. A pack in that position cannot be deduced, so penFunctions() has to spell out its
// types.
template <char Command, typename... Coordinates>
void penStroke(hb_draw_funcs_t*, void* pen, hb_draw_state_t*, Coordinates... coordinates, void*) {
    static_cast<Pen*>(pen)->add(Command, {coordinates...});
}

hb_draw_funcs_t* penFunctions() {
    // Made once, on first use, and kept for the life of the program; the initialisation of a local
    // static is safe between threads.
    static hb_draw_funcs_t* const functions = [] {
        using F = float;
        hb_draw_funcs_t* made = hb_draw_funcs_create();
        hb_draw_funcs_set_move_to_func(made, penStroke<'M', F, F>, nullptr, nullptr);
        hb_draw_funcs_set_line_to_func(made, penStroke<'L', F, F>, nullptr, nullptr);
        hb_draw_funcs_set_quadratic_to_func(made, penStroke<'Q', F, F, F, F>, nullptr, nullptr);
        hb_draw_funcs_set_cubic_to_func(made, penStroke<'C', F, F, F, F, F, F>, nullptr, nullptr);
        hb_draw_funcs_set_close_path_func(made, penStroke<'Z'>, nullptr, nullptr);
        return made;
    }();
    return functions;
}

// HarfBuzz measures upwards from the baseline and gives a negative height, so both are turned
// round: a bearing of 700 and a height of -700 become top -700 and bottom 0. The first glyph
// replaces the bounds, because their initial zeros would otherwise count as ink.
void addInk(Outline& outline, const hb_glyph_extents_t& ink, double x, bool first) {
    const double left = x + ink.x_bearing, top = -ink.y_bearing;
    const double right = left + ink.width, bottom = top - ink.height;
    outline.left = first ? left : std::min(outline.left, left);
    outline.top = first ? top : std::min(outline.top, top);
    outline.right = first ? right : std::max(outline.right, right);
    outline.bottom = first ? bottom : std::max(outline.bottom, bottom);
}

// The size is used for a width or height that an illustration's entry does not give.
struct IllustrationSet {
    std::string_view prefix;
    const char* package;
    double size;
};
// The empty prefix matches every name, so it must stay last. It also means that the search in
// find() cannot come up empty.
constexpr IllustrationSet sets[] = {{"noto:", "noto", 128}, {"", "fluent-emoji", 32}};

/// Where each member of an icons.json starts. The file holds 100 MB, so it is not parsed whole; it is laid out with
/// each name on a line of its own, two tabs in.
std::map<std::string, std::streamoff> indexOf(const Path& file) {
    constexpr std::string_view opening = "\t\t\"", closing = "\": {";
    std::map<std::string, std::streamoff> index;
    std::ifstream in(file, std::ios::binary);
    std::streamoff offset = 0;
    for (std::string line; std::getline(in, line);) {
        // After this, offset is the start of the next line, as getline drops the line break. The
        // break is at offset - 1 and the opening brace at offset - 2, which is where parsing has
        // to begin.
        offset += std::ssize(line) + 1;
        if (line.starts_with(opening) && line.ends_with(closing))
            index.emplace(line.substr(opening.size(), line.size() - opening.size() - closing.size()), offset - 2);
    }
    // A file that cannot be opened and one that is laid out differently both leave the index
    // empty, and both are reported here.
    if (index.empty())
        throw std::runtime_error("cannot read " + file.string());
    return index;
}

} // namespace

struct Typefaces::Face {
    explicit Face(const Path& file) {
        hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
        if (!blob)
            throw std::runtime_error("cannot read " + file.string() + " (has `npm ci` been run?)");
        hb_face_t* face = hb_face_create(blob, 0);
        font.reset(hb_font_create(face));
        // The font holds its own reference to the face, and the face to the blob, so the local
        // references can be given up.
        hb_face_destroy(face);
        hb_blob_destroy(blob);
        // Makes HarfBuzz report in thousandths of an em, whatever units the font file uses itself.
        hb_font_set_scale(font.get(), unitsPerEm, unitsPerEm);
        hb_font_make_immutable(font.get());

        // The height of capitals is taken from the top of the H as drawn.
        hb_codepoint_t capital = 0;
        hb_glyph_extents_t ink{};
        hb_font_get_nominal_glyph(font.get(), 'H', &capital);
        hb_font_get_glyph_extents(font.get(), capital, &ink);
        capHeight = ink.y_bearing;
    }

    std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)> font{nullptr, hb_font_destroy};
    double capHeight = 0;
};

Typefaces::Typefaces(const Path& table, const Path& packages) {
    try {
        const auto json = nlohmann::json::parse(readFile(table));
        const auto fileOf = [&](const std::string& face) {
            return packages / json.at("faces").at(face).get<std::string>();
        };
        // Faces are stored under their own names and again under the family names below, so
        // outline() accepts either.
        for (const auto& face : json.at("faces").items())
            faces_[face.key()] = std::make_unique<Face>(fileOf(face.key()));
        for (const auto& [family, face] : json.at("families").items()) {
            families_[family] = fileOf(face);
            faces_[family] = std::make_unique<Face>(fileOf(face));
        }
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(table.string() + ": " + error.what());
    }
}

// Defined here because destroying the map's pointers needs the complete Face, which the header
// only declares.
Typefaces::~Typefaces() = default;

Outline Typefaces::outline(const std::string& face, const std::string& text, double tracking) const {
    const auto found = faces_.find(face);
    if (found == faces_.end())
        throw std::runtime_error(fmt::format("typefaces.json has no face \"{}\"", face));
    hb_font_t* font = found->second->font.get();

    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), text.data(), int(text.size()), 0, -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(font, buffer.get(), nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);

    Outline outline{.capHeight = found->second->capHeight};
    Pen pen;
    for (unsigned i = 0; i < count; ++i) {
        // Glyph 0 stands for a character that the font does not have, so it is an error and not
        // drawn as an empty box.
        if (glyphs[i].codepoint == 0)
            throw std::runtime_error(fmt::format("the face \"{}\" lacks a letter of \"{}\"", face, text));
        hb_glyph_extents_t ink{};
        // A space has no ink and leaves the bounds alone, but still moves the pen. The bounds must
        // be updated before the glyph is drawn, since an empty path is what marks the first ink.
        if (hb_font_get_glyph_extents(font, glyphs[i].codepoint, &ink) && ink.width != 0)
            addInk(outline, ink, pen.x, pen.path.empty());
        hb_font_get_glyph_shape(font, glyphs[i].codepoint, penFunctions(), &pen);
        // Tracking goes between glyphs and not after the last: advances of 600 and 500 with a
        // tracking of 50 give 1150.
        pen.x += places[i].x_advance + (i + 1 < count ? tracking : 0);
    }
    outline.path = std::move(pen.path);
    outline.advance = pen.x;
    return outline;
}

Illustrations::Illustrations(const Path& packages) : folder_(packages / "@iconify-json") {
    // The small package.json stands for its whole set, which spares reading the large icon file to
    // notice a change.
    for (const auto& set : sets)
        version_ += digest(readFile(folder_ / set.package / "package.json"));
}

Illustration Illustrations::find(const std::string& name) const {
    const auto& set = *std::ranges::find_if(sets, [&](const auto& each) { return name.starts_with(each.prefix); });
    const Path file = folder_ / set.package / "icons.json";
    // Held until the function returns, so only one thread builds or searches an index and others
    // wait for it.
    const std::lock_guard lock(guard_);
    auto& index = indexes_[file];
    // If indexing throws, the entry stays empty and the next call tries again.
    if (index.empty())
        index = indexOf(file);
    const auto place = index.find(name.substr(set.prefix.size()));
    if (place == index.end())
        throw std::runtime_error(fmt::format("there is no illustration named \"{}\"", name));

    nlohmann::json entry;
    // The stream operator reads one JSON value from the brace onwards and ignores the rest of the
    // file.
    std::ifstream(file, std::ios::binary).seekg(place->second) >> entry;
    // An entry with a parent is only another name for it, so the message gives the name to use
    // instead.
    if (entry.contains("parent"))
        throw std::runtime_error(
            fmt::format("the illustration \"{}\" goes by the name {}", name, entry["parent"].dump()));
    return {entry.at("body"), entry.value("width", set.size), entry.value("height", set.size)};
}

} // namespace korvana::bake
