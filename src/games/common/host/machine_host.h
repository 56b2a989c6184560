#pragma once

#include "games/common/engine.h"
#include "platform/mvc/actor.h"

namespace korvana::games {

/// Serves the engine from the running machine's asset store and the device's log file.
class MachineHost final : public IMachineHost, public mvc::Actor {
public:
    void loadAssets(const Owner& owner, int gameId, std::function<void(double ratio)> onProgress) override;
    std::vector<std::string> damagedFiles() const override;
    const nlohmann::json* findData(std::string_view name) const override;
    int countSounds(std::string_view prefix) const override;
    void log(const std::string& text) override;
};

} // namespace korvana::games
