#pragma once

#include "core/utilities/single_instance.h"
#include "platform/display/asset_store.h"

#include <string>
#include <vector>

namespace korvana::core {

/// The four asset stores. They exist for as long as the one object of this class does.
class KVAssetManager : private SingleInstance<KVAssetManager> {
public:
    static constexpr auto CLASS_NAME = "KVAssetManager";

    /// Takes the resolution class's factor: the pixels of a texture to one design unit.
    explicit KVAssetManager(double scaleFactor = 1);

    /// The running machine's.
    static display::AssetStore& instance() { return SingleInstance::instance().machine_; }
    /// The pre-loader's and the shell's; never emptied.
    static display::AssetStore& shellInstance() { return SingleInstance::instance().shell_; }
    static display::AssetStore& lobbyInstance() { return SingleInstance::instance().lobby_; }
    static display::AssetStore& bonusGameInstance() { return SingleInstance::instance().bonusGame_; }

    /// The name of a bitmap font that is loaded; for any other, a console line and the fallback font.
    static std::string fetchLoadedFont(const std::string& fontName);

private:
    friend class SingleInstance<KVAssetManager>;

    display::AssetStore machine_;
    display::AssetStore shell_;
    display::AssetStore lobby_;
    display::AssetStore bonusGame_;
};

/// The files that the store's last load could not read and that came with a download, as they lie in the storage
/// ("games/..."). Only those can be fetched again; a damaged file that ships with the game leaves a hole, and a
/// missing resource.
std::vector<std::string> damagedDownloads(const display::AssetStore& store);

/// The bitmap fonts that several modules name.
struct CommonAssets {
    static constexpr auto FONT_SANS_NARROW_BOLD = "sans_narrow_bold_font";
    static constexpr auto FONT_VERDANA_PRO = "verdana_font";
};

} // namespace korvana::core
