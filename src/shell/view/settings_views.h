#pragma once

#include "core/view/default_pop_up_component.h"
#include "platform/display/button.h"

namespace korvana::shell {

/// The settings: the sound switch, the social account, and the way to the download information.
class SettingsView : public core::DefaultPopUpComponent {
public:
    SettingsView();

    void showLogin();
    void showLogout(std::string_view profilePicUrl, std::string_view userName);
    void showSoundButton(bool soundEnabled);

private:
    void addAccountBlocks();
    display::Button& addSoundButton(std::string_view texture, Point position);

    Container* loginContainer_;
    Container* logoutContainer_;
    display::Button* btnEnableSound_;
    display::Button* btnDisableSound_;
};

/// Three pages on downloading and removing machines.
class DownloadInfoView : public display::Container {
public:
    DownloadInfoView();
};

} // namespace korvana::shell
