#pragma once

#include "core/layout/resolution.h"
#include "tools/bake/cache.h"

#include <nlohmann/json_fwd.hpp>

// What the baker takes from the game's own code, so that art and game cannot disagree.
namespace korvana::bake {

/// The class's design stage, virtual stage and scale factor.
nlohmann::json stageFacts(const core::ResolutionVO& resolution);

/// "machines", "coin-packages" or "layout/NAME" (common, header, lobby, shell or the name of a machine).
nlohmann::json gameFact(const std::string& name, core::Design design);

/// Puts a module's data file through the check that the game will, and throws if it fails.
void checkData(const Path& content, const std::string& module, const std::string& fileName, const nlohmann::json& data);

} // namespace korvana::bake
