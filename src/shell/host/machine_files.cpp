/*
 * Surveys a machine's folder and reports the first thing wrong with it as a text, or nothing. A
 * survey walks the file groups of a folder and gathers three sets: the textures and data offered,
 * and the textures that layouts ask for. The machine's own folder is surveyed first, and shared
 * folders only for the names still wanting after that. A text returned at any depth ends the whole
 * search.
 */
#include "shell/host/machine_files.h"

#include "platform/display/asset_files.h"
#include "platform/runtime/files.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <set>

namespace korvana::shell {
namespace {

namespace fs = std::filesystem;

// Purely lexical, so it also names a file that does not exist, as takeAtlas needs for a missing
// picture.
std::string nameIn(const fs::path& root, const fs::path& path) {
    return path.lexically_relative(root).generic_string();
}

/// What the files of some folders offer and ask for by name.
class Survey {
public:
    /// Nothing, or what is wrong with a file that should have been read.
    std::optional<std::string> take(const fs::path& root, bool readData) {
        // With the error code, a folder that is absent or cannot be examined does not throw but
        // offers nothing; what is needed from it then shows up as missing.
        std::error_code error;
        if (!fs::is_directory(root, error))
            return std::nullopt;
        // Grouped as the asset stores group them: an atlas is its XML and its picture under one name.
        for (const display::FileGroup& group : display::listAssetFiles(root)) {
            const std::string stem = group.front().stem().string();
            const fs::path* const picture = display::fileOfKind(group, {".png", ".jpg", ".jpeg"});
            // The XML is tried before the picture, because an atlas offers the names of its parts
            // and not the name of its picture.
            if (const fs::path* const atlas = display::fileOfKind(group, {".xml", ".pex"})) {
                if (std::optional<std::string> damage = takeAtlas(root, *atlas, picture))
                    return damage;
            } else if (picture) {
                textures.insert(stem);
            }
            // With readData false, JSON files are neither parsed nor searched, so layouts in
            // shared folders add no demands.
            if (const fs::path* const file = display::fileOfKind(group, {".json"}); readData && file) {
                data.insert(stem);
                if (std::optional<std::string> damage = takeData(*file, nameIn(root, *file)))
                    return damage;
            }
        }
        return std::nullopt;
    }

    std::set<std::string> textures;
    std::set<std::string> data;
    /// By a layout.
    std::set<std::string> named;

private:
    /// An XML file beside a picture, which cuts it into textures if it is an atlas; else the picture is one.
    std::optional<std::string> takeAtlas(const fs::path& root, const fs::path& path, const fs::path* picture) {
        pugi::xml_document atlas;
        if (!atlas.load_file(path.c_str()))
            return nameIn(root, path) + " cannot be read";
        const pugi::xml_node parts = atlas.child("TextureAtlas");
        // XML of another kind, such as a particle file, leaves the picture a texture under its own
        // name.
        if (!parts) {
            if (picture)
                textures.insert(picture->stem().string());
            return std::nullopt;
        }
        // The name in the message comes from the atlas itself: ui/a.xml with the imagePath a.png
        // gives "ui/a.png is missing".
        if (!picture)
            return nameIn(root, path.parent_path() / parts.attribute("imagePath").as_string()) + " is missing";
        for (const pugi::xml_node texture : parts.children("SubTexture"))
            textures.insert(texture.attribute("name").as_string());
        return std::nullopt;
    }

    std::optional<std::string> takeData(const fs::path& path, const std::string& name) {
        try {
            collectNames(nlohmann::json::parse(runtime::readPath(path)));
        } catch (const std::exception&) {
            return name + " cannot be read";
        }
        return std::nullopt;
    }

    // Walks the whole tree, since a layout may nest its parts at any depth. Only string values
    // under the three keys count; an object under "source" is searched like any other.
    void collectNames(const nlohmann::json& node) {
        if (node.is_array()) {
            for (const nlohmann::json& item : node)
                collectNames(item);
            return;
        }
        if (!node.is_object())
            return;
        for (const auto& [key, value] : node.items()) {
            if (value.is_string() && (key == "source" || key == "upState" || key == "downState"))
                named.insert(value.get<std::string>());
            collectNames(value);
        }
    }
};

} // namespace

std::optional<std::string> findMissingParts(const fs::path& folder, const MachineNeeds& needs,
                                            const std::function<std::vector<fs::path>()>& shared) {
    Survey own;
    if (std::optional<std::string> damage = own.take(folder, true))
        return damage;
    for (const std::string& name : needs.data)
        if (!own.data.contains(name))
            return "the data " + name + " is missing";

    // As a set, a name that both the code and a layout ask for is looked up once. If needs has a
    // and b, a layout names b and c, and the folder holds a, then b and c remain for the shared
    // folders; if those hold only b, the answer is "the picture c is missing".
    std::set<std::string> wanted(needs.textures.begin(), needs.textures.end());
    wanted.insert(own.named.begin(), own.named.end());
    std::erase_if(wanted, [&](const std::string& name) { return own.textures.contains(name); });
    if (wanted.empty())
        return std::nullopt;
    Survey others;
    for (const fs::path& other : shared())
        if (std::optional<std::string> damage = others.take(other, false))
            return damage;
    for (const std::string& name : wanted)
        if (!others.textures.contains(name))
            return "the picture " + name + " is missing";
    return std::nullopt;
}

} // namespace korvana::shell
