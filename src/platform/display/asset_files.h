#pragma once

#include "platform/display/texture.h"
#include "platform/runtime/sound.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string_view>
#include <vector>

/// How an asset store reads files. All of it runs on worker threads.
namespace korvana::display {

class Font;

struct Assets {
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    ByName<Texture> textures;
    ByName<runtime::SoundHandle> sounds;
    ByName<std::shared_ptr<Font>> fonts;
    ByName<std::shared_ptr<const nlohmann::json>> objects;
    ByName<std::string> xml;
};

/// Files of one folder whose names differ only in the extension: an atlas or a font is two of them.
using FileGroup = std::vector<std::filesystem::path>;

/// The first of the files whose extension, such as ".png", is one of these, or nothing.
const std::filesystem::path* fileOfKind(const FileGroup& files, std::initializer_list<std::string_view> extensions);

/// The files at or below a path, in name order. There are none where there is nothing.
std::vector<FileGroup> listAssetFiles(const std::filesystem::path& path);

/// Textures get `scale` pixels per unit. A picture on its own keeps its file in place of its pixels until it is first
/// drawn, unless it is to be `decoded` already. Throws std::exception.
Assets readAssetFiles(const FileGroup& files, double scale, bool decoded);

} // namespace korvana::display
