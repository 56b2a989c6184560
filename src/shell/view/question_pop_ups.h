#pragma once

#include "core/view/default_pop_up_component.h"

namespace korvana::shell {

/// Asks a player who has just signed in whether this device is to keep the social account's record.
class MergeAccountsView : public core::DefaultPopUpComponent {
public:
    explicit MergeAccountsView(std::string_view username);
};

/// Asks before signing out of the social network.
class FbSignOutView : public core::DefaultPopUpComponent {
public:
    FbSignOutView();
};

/// Says that the connection is lost, and offers to reconnect.
class NetworkLostView : public core::DefaultPopUpComponent {
public:
    NetworkLostView();
};

} // namespace korvana::shell
