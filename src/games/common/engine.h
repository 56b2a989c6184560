#pragma once

#include "games/common/rules/hit_rules.h"
#include "platform/base/owner.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <vector>

namespace korvana::mvc {
class Context;
}

namespace korvana::games {

/// All that the engine needs of the asset store and the device. The game maps `MachineHost` (games/common/host) for
/// it; tests and tools bring their own, and so run the engine without a display.
class IMachineHost {
public:
    virtual ~IMachineHost() = default;

    /// Fills the machine's store, reporting a ratio from 0 to 1 in later turns; 1 comes once, and last.
    virtual void loadAssets(const Owner& owner, int gameId, std::function<void(double ratio)> onProgress) = 0;
    /// Downloaded files that the last load could not read, the machine's own or the basic assets that the machines
    /// share: the machine cannot be played until they are fetched again.
    virtual std::vector<std::string> damagedFiles() const = 0;
    /// A data file of the store by its name, or null.
    virtual const nlohmann::json* findData(std::string_view name) const = 0;
    virtual int countSounds(std::string_view prefix) const = 0;
    /// Replaces the log file's entry.
    virtual void log(const std::string& text) = 0;

    /// Like `findData`, and throws a DataError in place of null.
    const nlohmann::json& requireData(std::string_view name) const;
    /// Tells the console and the log file what cannot be played, and why.
    void reportBadData(std::string_view consequence, std::string_view reason);
};

/// Maps the engine's models and commands in a machine's context: the common ones, and those that `rules` asks for.
/// Call it before any mediator is mapped, so that a command hears an event first. `knowsSymbol` tells the check of the
/// game data which symbols the machine can show.
///
/// The context, or its parent, maps IMachineHost and core's ISessionModel, IAppConfigModel, IPlayerCacheModel,
/// IPlayerDataService and IRandomNumberGenerator.
void mapEngine(mvc::Context& context, const MachineRules& rules, std::function<bool(int id)> knowsSymbol = {});

} // namespace korvana::games
