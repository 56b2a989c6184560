#pragma once

#include "core/layout/lobby_layout.h"
#include "core/layout/screen_model.h"
#include "core/view/kv_asset_manager.h"
#include "lobby/view/lobby_assets.h"

// What every view of the lobby is built from.

namespace korvana::lobby {

using Keys = core::LobbyLayout;

inline const core::Layout& layout() {
    return core::LayoutManager::instance().lobbyLayout();
}

inline display::Texture lobbyTexture(std::string_view name) {
    return core::KVAssetManager::lobbyInstance().texture(name);
}

} // namespace korvana::lobby
