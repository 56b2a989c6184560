#pragma once

#include "core/layout/resolution.h"

#include <filesystem>
#include <ostream>
#include <vector>

namespace korvana::bake {

struct BakeOptions {
    std::filesystem::path content;
    std::filesystem::path artPackages; ///< node_modules
    std::filesystem::path output;      ///< Gets "app", the game's own folder, and "host", the content host's.
    std::filesystem::path cache;
    std::vector<core::ResolutionVO> classes;

    /// Modules to bake, together with those that share their archive. Empty for all.
    std::vector<std::string> only;
    /// Where to write a contact sheet of those modules' textures, if anywhere; with `match`, of the textures whose
    /// names contain one of the given texts.
    std::filesystem::path sheet;
    std::vector<std::string> match;

    bool onTerminal = false;
};

/// Bakes all that can be baked, and returns what went wrong: each entry names a source and the reason. A module that
/// fails leaves its earlier output as it was.
std::vector<std::string> bakeContent(const BakeOptions& options, std::ostream& progress);

} // namespace korvana::bake
