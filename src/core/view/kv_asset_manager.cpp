/*
 * Sets up the asset stores with one common scale factor, checks font names against the loaded
 * bitmap fonts, and lists unreadable files that lie in the download storage.
 */
#include "core/view/kv_asset_manager.h"

#include "core/constants/fonts.h"
#include "platform/base/diagnostics.h"
#include "platform/display/text_field.h"
#include "platform/runtime/files.h"

namespace korvana::core {

KVAssetManager::KVAssetManager(double scaleFactor) {
    for (display::AssetStore* store : {&machine_, &shell_, &lobby_, &bonusGame_})
        store->scaleFactor = scaleFactor;
    bonusGame_.verbose = true;
}

std::string KVAssetManager::fetchLoadedFont(const std::string& fontName) {
    if (display::hasBitmapFont(fontName))
        return fontName;
    console("[Korvana Rovuv] Font Missing:" + fontName);
    return Fonts::FALLBACK;
}

std::vector<std::string> damagedDownloads(const display::AssetStore& store) {
    const std::filesystem::path downloads = runtime::resolve("app-storage:/");
    std::vector<std::string> files;
    for (const std::filesystem::path& file : store.unreadable()) {
        // A file outside the storage gives no relative path and is left out. The generic form uses
        // forward slashes on every platform.
        if (const auto inside = runtime::pathWithin(file, downloads))
            files.push_back(inside->generic_string());
    }
    return files;
}

} // namespace korvana::core
