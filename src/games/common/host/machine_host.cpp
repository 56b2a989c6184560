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
    // A machine shows nearly all of its own art, and its play must not wait for a picture to be decoded. The shared
    // art's lone pictures are the win clips' frames and the pop-ups: a few of them at a time, each quick to decode, and
    // most spins show none, so they keep their files until drawn.
    using Pictures = display::AssetStore::Pictures;
    for (const std::string& folder : locations.getCommonAssetsForMainGame())
        store.enqueue(files->getDirectory(folder), Pictures::AsFiles);
    for (const std::string& folder : locations.getMainGameAssetsFor(gameId))
        store.enqueue(files->getDirectory(folder), Pictures::Decoded);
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
