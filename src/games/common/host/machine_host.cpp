#include "games/common/host/machine_host.h"

#include "core/model/asset_location_models.h"
#include "core/services/file_system_service.h"
#include "core/view/kv_asset_manager.h"
#include "platform/mvc/injector.h"

namespace korvana::games {

using core::KVAssetManager;

void MachineHost::loadAssets(const Owner& owner, int gameId, std::function<void(double)> onProgress) {
    const auto& locations = injector().get<core::GamesLocalURLConfigModel>();
    const auto files = injector().create<core::FileSystemService>();
    display::AssetStore& store = KVAssetManager::instance();
    store.verbose = true;
    // A machine shows nearly all that it holds, and its play must not wait for a picture to be decoded.
    for (const auto& folders : {locations.getCommonAssetsForMainGame(), locations.getMainGameAssetsFor(gameId)}) {
        for (const std::string& folder : folders)
            store.enqueue(files->getDirectory(folder), display::AssetStore::Pictures::Decoded);
    }
    store.loadQueue(owner, std::move(onProgress));
}

std::vector<std::string> MachineHost::damagedFiles() const {
    return core::damagedDownloads(KVAssetManager::instance());
}

const nlohmann::json* MachineHost::findData(std::string_view name) const {
    const display::AssetStore& store = KVAssetManager::instance();
    return store.hasObject(name) ? &store.object(name) : nullptr;
}

int MachineHost::countSounds(std::string_view prefix) const {
    return static_cast<int>(KVAssetManager::instance().soundNames(prefix).size());
}

void MachineHost::log(const std::string& text) {
    core::FileLogWriter::log(text);
}

} // namespace korvana::games
