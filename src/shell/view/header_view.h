#pragma once

#include "platform/display/button.h"
#include "platform/display/text_field.h"

namespace korvana::shell {

/// The player's coins, as text.
class BalanceView : public display::Container {
public:
    BalanceView(int atX, int atY);
    void updateBalance(std::string_view balance) { text_.setText(balance); }

private:
    display::TextField& text_;
};

/// Opens the coin shop.
class BuyCoinsButton : public display::Button {
public:
    BuyCoinsButton(int atX, int atY);
};

/// Leaves the machine.
class BackToLobbyButton : public display::Button {
public:
    BackToLobbyButton(int atX, int atY);
};

/// Opens the settings.
class SettingsButtonView : public display::Container {
public:
    SettingsButtonView();
};

/// The framed picture of the signed-in social profile; empty while there is none.
class HeaderFbProfilePicView : public display::Container {
public:
    HeaderFbProfilePicView(double atX, double atY) { moveTo(atX, atY); }
    /// An empty address takes the picture away.
    void updateProfilePic(std::string_view profilePicUrl);
};

/// The bar along the top of the lobby, the machines and their bonus games.
class HeaderView : public display::Container {
public:
    HeaderView(int atX, int atY);
    /// Over the lobby there is no way back, and the profile picture takes that button's place.
    void initHeaderView(bool isHeaderOnTopOfLobby);

private:
    BackToLobbyButton* backToLobby_;
    HeaderFbProfilePicView* profilePicture_;
};

} // namespace korvana::shell
