#include "shell/host/machine_files.h"

#include "platform/runtime/files.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <set>

namespace korvana::shell {
namespace {

namespace fs = std::filesystem;

/// What the files of some folders offer and ask for by name.
class Survey {
public:
    /// Nothing, or what is wrong with a file that should have been read.
    std::optional<std::string> take(const fs::path& root, bool readData) {
        std::error_code error;
        if (!fs::is_directory(root, error))
            return std::nullopt;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            const fs::path& path = entry.path();
            if (entry.is_directory() || path.filename().string().starts_with('.'))
                continue;
            const std::string name = path.lexically_relative(root).generic_string();
            const std::string extension = path.extension().string();
            if (extension == ".png" || extension == ".jpg")
                textures.insert(path.stem().string());
            else if (extension == ".xml")
                if (std::optional<std::string> damage = takeAtlas(path, name))
                    return damage;
            if (readData && extension == ".json") {
                data.insert(path.stem().string());
                if (std::optional<std::string> damage = takeData(path, name))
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
    std::optional<std::string> takeAtlas(const fs::path& path, const std::string& name) {
        pugi::xml_document atlas;
        if (!atlas.load_file(path.c_str()))
            return name + " cannot be read";
        const pugi::xml_node root = atlas.child("TextureAtlas");
        if (!root)
            return std::nullopt;
        const fs::path picture = path.parent_path() / root.attribute("imagePath").as_string();
        std::error_code error;
        if (!fs::is_regular_file(picture, error))
            return (fs::path(name).parent_path() / picture.filename()).generic_string() + " is missing";
        for (const pugi::xml_node texture : root.children("SubTexture"))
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
