#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvana::shell {

/// What a machine asks of its download by name.
struct MachineNeeds {
    /// Textures, found in an atlas or as a picture of their own.
    std::vector<std::string> textures;
    /// Data objects, each a JSON file of that name.
    std::vector<std::string> data;
};

/// Whether a machine's folder holds what the machine and its files name, for a folder whose files no list vouches
/// for: every JSON file parses, every atlas parses and its picture is there, and every texture that `needs` or a
/// layout names ("source", "upState" and "downState") is in the folder or among the pictures of `shared` folders. What
/// is missing, as "the picture bkg-footer is missing", or nothing. The shared folders are asked for only when the
/// machine's own lack a texture.
std::optional<std::string> findMissingParts(const std::filesystem::path& folder, const MachineNeeds& needs,
                                            const std::function<std::vector<std::filesystem::path>()>& shared);

} // namespace korvana::shell
