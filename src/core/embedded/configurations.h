#pragma once

#include <string_view>

namespace korvana::core {

/// The configuration that is built into the game.
struct Configurations {
    /// JSON, generated from content/delivery.json: where each module's assets lie and which archive brings them. The
    /// "remote" values are paths; the content host and the signed query come from the deployment's settings.
    static const std::string_view AssetsUrlConfig;
};

} // namespace korvana::core
