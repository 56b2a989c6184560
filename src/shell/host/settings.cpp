/*
 * Keeps the sound setting in a model, applies it as the master volume and stores it as JSON.
 * Loading puts the stored state, or sound on, into the model. A change goes through the model,
 * which applies it and then dispatches UPDATED, and that event runs the command that writes the
 * file. The commands share one model, so the save reads the state that was just set.
 */
#include "shell/host/settings.h"

#include "core/services/file_system_service.h"
#include "core/vos/config_vo.h"
#include "platform/base/diagnostics.h"
#include "platform/runtime/sound.h"
#include "shell/events/settings_events.h"

#include <nlohmann/json.hpp>

namespace korvana::shell {
namespace {

using core::ConfigVO;

constexpr auto soundMember = "soundEnabled";

// Lets values other than booleans stand for on or off: null, false, 0 and "" are off, while 1, the
// text "false" and even an empty array are on.
bool isTruthy(const nlohmann::json& value) {
    return !value.is_null() && value != false && value != 0 && value != "";
}

class SettingsCommand : public mvc::Command {
public:
    explicit SettingsCommand(mvc::Injector& injector)
        : settings_(injector.get<AppSettingsModel>()),
          parser_(injector.create<IAppSettingsParser>()),
          files_(injector.create<core::FileSystemService>()) {}

protected:
    AppSettingsModel& settings_;
    std::shared_ptr<IAppSettingsParser> parser_;
    std::shared_ptr<core::FileSystemService> files_;
};

class InitAppSettingsCommand : public SettingsCommand {
public:
    using SettingsCommand::SettingsCommand;

    void execute() {
        const auto stored = readStored();
        // The default is given here because a plain AppSettingsVO has the sound off.
        settings_.init(stored.value_or(AppSettingsVO{.soundEnabled = true}));
        // Announcing the defaults makes the save command write them, which creates the file or
        // replaces a damaged one. A state that was read needs no writing back.
        if (!stored)
            settings_.notifySettingsUpdate();
    }

private:
    /// A file that is damaged or unreadable counts as missing, or it would stop every start.
    std::optional<AppSettingsVO> readStored() const {
        if (!files_->isFileExistsWith(ConfigVO::APP_SETTINGS_FILE))
            return std::nullopt;
        std::optional<AppSettingsVO> stored;
        // Damage reaches this point in two ways: a read that throws a runtime_error, or a parser
        // that holds no object. Both leave stored empty.
        try {
            parser_->initialize(files_->loadWritableFile(ConfigVO::APP_SETTINGS_FILE));
            stored = parser_->fetchParsedObject();
        } catch (const std::runtime_error&) {
        }
        if (!stored)
            console("[Korvana Rovuv] The settings file cannot be read, and the defaults take its place");
        return stored;
    }
};

struct ToggleSoundStateCommand : SettingsCommand {
    using SettingsCommand::SettingsCommand;
    void execute() { settings_.setSoundEnabled(!settings_.soundEnabled()); }
};

struct SaveAppSettingsCommand : SettingsCommand {
    using SettingsCommand::SettingsCommand;
    void execute() {
        files_->saveWritableFileAsUTFBytesAsync(*this, ConfigVO::APP_SETTINGS_FILE,
                                                parser_->formCompiledObject(settings_.fetchCurrentState()));
    }
};

struct InitSettingsViewCommand : SettingsCommand {
    using SettingsCommand::SettingsCommand;
    void execute() {
        dispatch(SettingsEventType::INIT_FB_STATUS_REQUEST);
        dispatch(SettingsEventType::SOUND_ENABLED_STATUS, settings_.soundEnabled());
    }
};

} // namespace

void AppSettingsModel::init(const AppSettingsVO& settingsState) {
    // Set first, because the volume and the event below both read the state back through
    // soundEnabled().
    state_ = settingsState;
    runtime::setMasterVolume(soundEnabled() ? 1 : 0);
    dispatch(SettingsEventType::SOUND_ENABLED_STATUS, soundEnabled());
}

void AppSettingsModel::setSoundEnabled(bool enabled) {
    // An unchanged value ends here, so it causes neither an event nor a write.
    if (enabled == soundEnabled())
        return;
    init({.soundEnabled = enabled});
    notifySettingsUpdate();
}

void AppSettingsModel::notifySettingsUpdate() {
    dispatch(SettingsEventType::UPDATED);
}

void AppSettingsParser::initialize(const std::string& data) {
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object and so
    // leaves the parser empty.
    auto document = nlohmann::json::parse(data, nullptr, false);
    // Clears the result of an earlier call, which would otherwise pass for that of damaged data.
    parsed_.reset();
    if (document.is_object())
        parsed_ = AppSettingsVO{.soundEnabled = isTruthy(document[soundMember])};
}

// The doubled braces make an object of one member, {"soundEnabled":true}, which initialize() reads
// back.
std::string AppSettingsParser::formCompiledObject(const AppSettingsVO& appSettings) const {
    return nlohmann::json{{soundMember, appSettings.soundEnabled}}.dump();
}

void mapSettings(mvc::Context& context) {
    mvc::CommandMap& commands = context.commands();
    commands.map<InitAppSettingsCommand>(SettingsEventType::LOAD_SETTINGS_REQ);
    commands.map<InitSettingsViewCommand>(SettingsEventType::INIT_SETTINGS_VIEW);
    commands.map<ToggleSoundStateCommand>(SettingsEventType::TOGGLE_SOUND_ENABLED_STATE);
    commands.map<SaveAppSettingsCommand>(SettingsEventType::UPDATED);

    mvc::Injector& injector = context.injector();
    injector.mapSingleton<AppSettingsModel>();
    injector.mapClass<IAppSettingsParser, AppSettingsParser>();
}

} // namespace korvana::shell
