#pragma once

#include "core/layout/resolution.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <vector>

namespace korvana::bake {

/// A folder of content/ and where, within its package, its images, sounds and data go.
struct Module {
    std::string name;
    std::string folder;
};

/// Modules that reach the player together: installed with the game, downloaded as one archive, or either.
struct Package {
    std::vector<Module> modules;
    std::string installedAt; ///< Below "app:/". Empty when the package is only downloaded.
    std::string archive;     ///< Below the content host's root. Empty when it is only installed.
    double megabytes = 0;    ///< The size that the game is told; the archive must not outgrow it.
};

/// The folders of a module.
std::string imageFolder(const core::ResolutionVO& resolution);
inline constexpr const char* soundFolder = "sounds/";
inline constexpr const char* dataFolder = "data/";

/// content/delivery.json: the one table behind both where the baker puts things and where the game looks for them.
class Delivery {
public:
    explicit Delivery(const std::filesystem::path& table);

    std::vector<Package> packages(const core::ResolutionVO& resolution) const;

    /// The assets-URL configuration for every class. Its remote addresses are paths: the content host and the signed
    /// query are settings of the deployment, and the game adds them at start.
    nlohmann::json assetsUrlConfig() const;

private:
    Package basicPackage(const core::ResolutionVO& resolution) const;
    Package machinePackage(const nlohmann::json& machine, const core::ResolutionVO& resolution) const;
    std::string archiveName(const core::ResolutionVO& resolution) const;
    double megabytes(const char* rule, const core::ResolutionVO& resolution) const;

    nlohmann::json table_;
};

} // namespace korvana::bake
