/*
 * Runs a Lua recipe and collects the textures, fonts, sounds and data files it orders. A Desk
 * registers its methods with a Script as native functions; Lua calls them with tables that arrive
 * as JSON, and the orders pile up in Desk::orders until runRecipe moves them out. The functions
 * point back to the Desk, so it has to outlive the script's runs. What they throw passes through
 * Lua and leaves runRecipe as an exception with a traceback.
 */
#include "tools/bake/recipe.h"

#include "tools/bake/game_facts.h"
#include "tools/bake/script.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

namespace korvana::bake {
namespace {

using nlohmann::json;

/// No GPU that the game runs on takes a larger texture.
constexpr int maxPixels = 4096;

std::string assetName(const json& order) {
    // A missing name or one that is not text throws here. The characters refused below include
    // those that XML would need escaped, and the leading dot rules out "." and "..".
    const std::string name = order.at("name");
    if (name.empty() || name.front() == '.' || name.find_first_of("/\\\"<>&") != name.npos)
        throw std::runtime_error(fmt::format("\"{}\" cannot be the name of a file", name));
    return name;
}

json parseJson(const std::string& text, const std::string& fileName) {
    try {
        return json::parse(text);
    } catch (const json::exception& error) {
        // The parser's message tells the position but not the file.
        throw std::runtime_error(fileName + ": " + error.what());
    }
}

Score scoreOf(const json& order) {
    Score score{
        .length = order.at("length"), .tail = order.at("tail"), .loop = order.at("loop"), .level = order.at("level")};
    for (const json& part : order.at("tracks")) {
        // The reference stays good while notes are added, because tracks grows only at the start
        // of each round.
        Track& track = score.tracks.emplace_back(
            Track{part.at("bank"), part.at("program"), part.at("volume"), part.at("pan"), part.at("reverb")});
        // A note is a plain list of five values, read by position.
        for (const json& note : part.at("notes"))
            track.notes.push_back({note.at(0), note.at(1), note.at(2), note.at(3), note.at(4)});
    }
    // A field set to nil in Lua does not exist in its table, so a score without speech lacks the
    // key.
    if (const auto speech = order.find("speech"); speech != order.end())
        score.speech = Speech{speech->at("text"), speech->at("voice"), speech->at("start")};
    return score;
}

/// The `native` table, on which content/lib/bake.lua builds what recipes call.
class Desk {
public:
    Desk(const Path& content, const std::string& module, const core::ResolutionVO& resolution, const Typefaces& faces)
        : content_(content), module_(module), resolution_(resolution), typefaces_(faces) {}

    // Each function takes one JSON argument. Orders have no result, and the nullptr after the
    // comma reaches Lua as nil. The lambdas capture this, so the Desk must not move once it has
    // served a script.
    void serve(Script& script) {
        script.provide("module", [this](const json&) { return module_; });
        script.provide("stage", [this](const json&) { return stageFacts(resolution_); });
        script.provide("fact", [this](const json& name) { return gameFact(name, resolution_.design); });
        script.provide("read", [this](const json& file) { return read(file); });
        script.provide("json", [this](const json& file) { return parseJson(readFile(pathOf(file)), file); });
        script.provide("define", [this](const json& element) { return define(element); });
        script.provide("outline", [this](const json& request) { return outline(request); });
        script.provide("texture", [this](const json& order) { return addTexture(order), nullptr; });
        script.provide("font", [this](const json& order) { return addFont(order), nullptr; });
        script.provide("sound", [this](const json& order) { return addSound(order), nullptr; });
        script.provide("data", [this](const json& order) { return addData(order), nullptr; });
    }

    Orders orders;

private:
    Path pathOf(const std::string& file) const {
        // Normalising first settles the inner steps: "a/../b" becomes "b" and is accepted, while
        // "a/../../b" becomes "../b" and is refused.
        const Path relative = Path(file).lexically_normal();
        if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
            throw std::runtime_error(file + " lies outside the content folder");
        return content_ / relative;
    }

    // A missing file gives nil in Lua rather than an error, so a recipe can test for it.
    json read(const std::string& file) const {
        return std::filesystem::is_regular_file(pathOf(file)) ? json(readFile(pathOf(file))) : json();
    }

    std::string define(std::string element) {
        // The digest is taken before the id is inserted, so equal elements get equal ids and
        // emplace keeps the one already there. The letter in front is needed because an XML id
        // cannot begin with a digit.
        const std::string id = "d" + digest(element).substr(0, 14);
        // The id goes right after the tag's name, which ends at the first space, slash or closing
        // bracket.
        element.insert(element.find_first_of(" />"), " id=\"" + id + "\"");
        definitions_->emplace(id, std::move(element));
        return id;
    }

    json outline(const json& request) {
        // The path itself stays in the definitions. Lua gets an id to refer to and the measures it
        // needs to place the words.
        const Outline found = typefaces_.outline(request.at("font"), request.at("text"), request.at("tracking"));
        return {{"id", define("<path d=\"" + found.path + "\"/>")},
                {"advance", found.advance},
                {"capHeight", found.capHeight},
                {"left", found.left},
                {"top", found.top},
                {"right", found.right},
                {"bottom", found.bottom}};
    }

    // Rounds to the nearest pixel, halves away from zero: 33 units at a scale factor of 1.5 are
    // 49.5 and become 50.
    int pixels(const json& units) const { return int(std::lround(units.get<double>() * resolution_.scaleFactor)); }

    Drawing drawingOf(const json& order, const std::string& name) const {
        // A thin drawing keeps at least one pixel at a small scale factor. The definitions are
        // shared, not copied: the drawing also sees those added later, and keeps them alive after
        // the Desk is gone.
        const Drawing drawing{.svg = order.at("svg"),
                              .width = order.at("width"),
                              .height = order.at("height"),
                              .pixelWidth = std::max(1, pixels(order.at("width"))),
                              .pixelHeight = std::max(1, pixels(order.at("height"))),
                              .definitions = definitions_};
        // The units are tested as well, because the pixel sizes have been raised to 1 and no
        // longer reveal a zero or negative measure.
        if (drawing.width <= 0 || drawing.height <= 0 || std::max(drawing.pixelWidth, drawing.pixelHeight) > maxPixels)
            throw std::runtime_error(
                fmt::format("\"{}\" cannot measure {} by {}", name, drawing.width, drawing.height));
        return drawing;
    }

    void addTexture(const json& order) {
        const std::string name = assetName(order);
        orders.textures.push_back({name, drawingOf(order, name), order.at("atlas"), order.at("jpeg")});
    }

    void addFont(const json& order) {
        FontOrder font{assetName(order),
                       {pixels(order.at("size")), pixels(order.at("lineHeight")), pixels(order.at("baseline"))}};
        // A glyph without ink, such as a space, needs a width and height above zero too, since
        // drawingOf checks it like a texture.
        for (const json& glyph : order.at("glyphs"))
            font.glyphs.emplace_back(Glyph{glyph.at("character"), pixels(glyph.at("left")), pixels(glyph.at("top")),
                                           pixels(glyph.at("advance"))},
                                     drawingOf(glyph, font.name));
        orders.fonts.push_back(std::move(font));
    }

    void addSound(const json& order) {
        const json& score = order.at("score");
        // dump writes keys in sorted order, so the digest does not depend on the order in which
        // Lua walks a table.
        orders.sounds.push_back({assetName(order), scoreOf(score), digest(score.dump())});
    }

    void addData(const json& order) {
        const std::string name = assetName(order), shown = module_ + "/" + name;
        // The content is either a value given by the recipe, written as JSON, or a file of that
        // name in the module's folder.
        const std::string text = order.contains("value") ? order["value"].dump(1) : readFile(pathOf(shown));
        // Parsed only to find mistakes early; the text itself is passed on unchanged.
        if (name.ends_with(".xml"))
            if (const auto parsed = pugi::xml_document().load_string(text.c_str()); !parsed)
                throw std::runtime_error(shown + ": " + parsed.description());
        if (name.ends_with(".json"))
            checkData(content_, module_, name, parseJson(text, shown));
        orders.data.push_back({name, text});
    }

    // Held by reference, so the arguments of runRecipe must live as long as the Desk.
    const Path& content_;
    const std::string& module_;
    const core::ResolutionVO& resolution_;
    const Typefaces& typefaces_;
    std::shared_ptr<Definitions> definitions_ = std::make_shared<Definitions>();
};

} // namespace

std::vector<Path> recipesOf(const Path& content, const std::string& module) {
    std::vector<Path> recipes;
    if (std::filesystem::is_directory(content / module))
        for (const auto& file : std::filesystem::directory_iterator(content / module))
            if (file.path().string().ends_with("recipe.lua"))
                recipes.push_back(file.path());
    // A directory is listed in no particular order; sorting makes the result repeatable.
    std::ranges::sort(recipes);
    return recipes;
}

Orders runRecipe(const Path& content, const std::string& module, const Path& recipe,
                 const core::ResolutionVO& resolution, const Typefaces& typefaces) {
    // Declared before the script, so that it is destroyed after the functions that point to it.
    // Both are new for each recipe, and no globals or definitions carry over.
    Desk desk(content, module, resolution, typefaces);
    Script script;
    desk.serve(script);
    // The library runs first because recipes use the globals it sets up.
    for (const Path& file : {content / "lib/bake.lua", recipe})
        script.run(readFile(file), file.lexically_relative(content));
    return std::move(desk.orders);
}

} // namespace korvana::bake
