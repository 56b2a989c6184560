#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvana::core {

/// One value for each resolution class, by the class's identifier.
template <class T>
using ByResolution = std::map<std::string, T, std::less<>>;

/// Throws for a class that the configuration leaves out.
template <class T>
const T& forResolution(const ByResolution<T>& values, std::string_view resolutionIdentifier) {
    const auto found = values.find(resolutionIdentifier);
    if (found == values.end())
        throw std::out_of_range("The assets-URL configuration has no entry for the resolution class " +
                                std::string(resolutionIdentifier));
    return found->second;
}

/// Where one module's assets lie on the device. The folder texts carry their own separators.
struct AssetsLocInfoVO {
    ByResolution<std::string> baseDir;
    ByResolution<std::string> imageResLocation;
    std::string soundsLocation;
    std::string dataLocation;

    const std::string& fetchBaseDirLocation(std::string_view resolutionIdentifier) const {
        return forResolution(baseDir, resolutionIdentifier);
    }

    /// The image folder, in the base folder or in the given sub-folder of it. The sounds and the data serve every
    /// class, so this folder alone tells which class's assets lie there.
    std::string fetchImageUrl(std::string_view resolutionIdentifier, std::string_view subFolder = {}) const {
        return fetchBaseDirLocation(resolutionIdentifier) + std::string(subFolder) +
               forResolution(imageResLocation, resolutionIdentifier);
    }

    /// The image, sound and data folders, in the base folder or in the given sub-folder of it.
    std::vector<std::string> fetchAllUrls(std::string_view resolutionIdentifier,
                                          std::string_view subFolder = {}) const {
        const std::string base = fetchBaseDirLocation(resolutionIdentifier) + std::string(subFolder);
        return {fetchImageUrl(resolutionIdentifier, subFolder), base + soundsLocation, base + dataLocation};
    }
};

} // namespace korvana::core
