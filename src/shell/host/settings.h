#pragma once

#include "platform/mvc/context.h"

#include <optional>
#include <string>

namespace korvana::shell {

struct AppSettingsVO {
    bool soundEnabled = false;
};

/// The one setting that the player has: sound on or off, applied as the master volume.
class AppSettingsModel final : public mvc::Actor {
public:
    /// Applies a state without asking for it to be saved.
    void init(const AppSettingsVO& settingsState);

    bool soundEnabled() const { return state_.soundEnabled; }
    void setSoundEnabled(bool enabled);

    void notifySettingsUpdate();
    AppSettingsVO fetchCurrentState() const { return state_; }

private:
    AppSettingsVO state_;
};

/// The codec of the settings file.
class IAppSettingsParser {
public:
    virtual ~IAppSettingsParser() = default;

    virtual void initialize(const std::string& data) = 0;
    /// None when the data was damaged.
    virtual std::optional<AppSettingsVO> fetchParsedObject() const = 0;
    virtual std::string formCompiledObject(const AppSettingsVO& appSettings) const = 0;
};

class AppSettingsParser final : public IAppSettingsParser {
public:
    void initialize(const std::string& data) override;
    std::optional<AppSettingsVO> fetchParsedObject() const override { return parsed_; }
    std::string formCompiledObject(const AppSettingsVO& appSettings) const override;

private:
    std::optional<AppSettingsVO> parsed_;
};

/// Maps the settings, and the commands that load, change and save them and tell the settings pop-up of them.
void mapSettings(mvc::Context& context);

} // namespace korvana::shell
