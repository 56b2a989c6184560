#include "core/view/kv_asset_manager.h"

#include "core/constants/fonts.h"
#include "platform/base/diagnostics.h"
#include "platform/display/text_field.h"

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

} // namespace korvana::core
