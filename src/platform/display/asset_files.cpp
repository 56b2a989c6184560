/*
 * Turns files on disk into sounds, JSON objects, textures, fonts and XML texts. listAssetFiles
 * groups the files that differ only in extension, and readAssetFiles loads one group, which is how
 * a picture meets the font or atlas description that belongs to it. A font claims the picture
 * first, then an atlas; unclaimed, it becomes a texture itself.
 */
#include "platform/display/asset_files.h"

#include "platform/display/bitmap.h"
#include "platform/display/text/font.h"
#include "platform/runtime/files.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace korvana::display {
namespace {

namespace fs = std::filesystem;

/// Takes a suffix such as "@2x" off a name, and gives its number; 1 without one.
int takeDensity(std::string& name) {
    // "hero@2x" becomes "hero" and gives 2; "hero@5x" is left as it is and gives 1.
    for (int density = 2; density <= 4; ++density) {
        if (const std::string suffix = "@" + std::to_string(density) + "x"; name.ends_with(suffix)) {
            name.resize(name.size() - suffix.size());
            return density;
        }
    }
    return 1;
}

void cutAtlas(pugi::xml_node atlas, const Texture& page, Assets& assets) {
    for (const pugi::xml_node part : atlas.children("SubTexture")) {
        const auto rect = [&](const char* x, const char* y, const char* width, const char* height) {
            return Rect{part.attribute(x).as_double(), part.attribute(y).as_double(), part.attribute(width).as_double(),
                        part.attribute(height).as_double()};
        };
        const std::string name = part.attribute("name").value();
        // Missing attributes read as 0, so a part without frame attributes gets an empty frame,
        // which is passed on as none.
        const Rect frame = rect("frameX", "frameY", "frameWidth", "frameHeight");
        assets.textures[name] = Texture(page, name, rect("x", "y", "width", "height"),
                                        frame.isEmpty() ? std::nullopt : std::optional(frame));
    }
}

} // namespace

const fs::path* fileOfKind(const FileGroup& files, std::initializer_list<std::string_view> extensions) {
    // The order of the group decides, not that of the extensions, and case counts: ".PNG" does not
    // match ".png". The result points into `files`, so it is good only as long as the group is
    // neither changed nor destroyed.
    const auto found = std::ranges::find_if(
        files, [&](const fs::path& file) { return std::ranges::count(extensions, file.extension().string()) > 0; });
    return found == files.end() ? nullptr : &*found;
}

std::vector<FileGroup> listAssetFiles(const fs::path& path) {
    std::map<fs::path, FileGroup> byStem;
    const auto add = [&](const fs::path& file) {
        if (fs::is_regular_file(file) && !file.filename().string().starts_with('.'))
            byStem[fs::path(file).replace_extension()].push_back(file);
    };
    // Covers a path that is itself a file; a directory fails the check in `add` and is walked
    // below.
    add(path);
    if (fs::is_directory(path)) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path))
            add(entry.path());
    }
    std::vector<FileGroup> groups;
    for (auto& [stem, files] : byStem)
        groups.push_back(std::move(files));
    return groups;
}

Assets readAssetFiles(const FileGroup& files, double scale, bool decoded) {
    // Needs a group with at least one file, which each group from listAssetFiles has.
    std::string name = files.front().stem().string();
    // The density multiplies the caller's scale: 1.5 with "hero@2x" gives 3, and the assets are
    // then named "hero".
    scale *= takeDensity(name);
    Assets assets;
    if (const fs::path* const file = fileOfKind(files, {".ogg", ".wav"}))
        assets.sounds[name] = runtime::Sound::load(*file);
    if (const fs::path* const file = fileOfKind(files, {".json"}))
        assets.objects[name] = std::make_shared<nlohmann::json>(nlohmann::json::parse(runtime::readPath(*file)));

    Texture picture;
    if (const fs::path* const file = fileOfKind(files, {".png", ".jpg", ".jpeg"})) {
        std::string bytes = runtime::readPath(*file);
        Bitmap bitmap = Bitmap::decode(bytes);
        // A picture on its own may never be drawn, and then keeps only its file. An atlas or a font is decoded once:
        // its parts are drawn together, and decoding a whole page again in a frame would stall it.
        if (decoded || fileOfKind(files, {".fnt", ".xml"}))
            bytes.clear();
        picture = Texture(std::move(bitmap), std::move(bytes), scale, name);
    }

    // The exchange empties `picture`, so that a font's page is neither cut as an atlas nor stored
    // as a texture below. Without a picture the .fnt file is not read.
    if (const fs::path* const file = fileOfKind(files, {".fnt"}); file && picture)
        assets.fonts[name] = loadBitmapFont(runtime::readPath(*file), std::exchange(picture, {}));

    if (const fs::path* const file = fileOfKind(files, {".xml", ".pex"})) {
        std::string text = runtime::readPath(*file);
        pugi::xml_document document;
        if (const auto result = document.load_buffer(text.data(), text.size()); !result)
            throw std::runtime_error(result.description());
        // Any other document, or an atlas that has no picture, is kept as its raw text; parsing
        // has then only shown that it is well formed.
        if (const pugi::xml_node atlas = document.child("TextureAtlas"); atlas && picture)
            cutAtlas(atlas, std::exchange(picture, {}), assets);
        else
            assets.xml[name] = std::move(text);
    }
    if (picture)
        assets.textures[name] = std::move(picture);
    return assets;
}

} // namespace korvana::display
