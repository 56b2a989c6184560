#pragma once

#include "core/view/default_pop_up_component.h"
#include "shell/events/session_events.h"

#include <chrono>
#include <optional>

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

/// Says that the player's saved game on this device is damaged or missing, or the device's secret that reaches it (or
/// its two files hold two whole secrets that differ, by name), and offers to go back to the save's last good copy,
/// saying what would be lost, or, as the only way when there is none, to start anew as a new guest. Starting anew is
/// asked once more, saying what stays of the old save and where, each file by name; CANCEL there moves nothing.
class DamagedRecordsView : public core::DefaultPopUpComponent {
public:
    explicit DamagedRecordsView(const DamagedRecords& damage);

    /// "Wednesday, December 30 at 9:05 PM", in the device's time zone, with the year when it is not this one.
    static std::string spokenTime(std::chrono::system_clock::time_point time);

private:
    void ask();
    void askAgain();
    void addWords(const std::string& words);

    DamagedRecords damage_;
    /// The words and the buttons of the question that is asked; the panel stays.
    Container* question_ = nullptr;
};

/// Says that the connection is lost, and offers to reconnect.
class NetworkLostView : public core::DefaultPopUpComponent {
public:
    NetworkLostView();
};

/// Says, in the network-lost words, that the casino cannot be reached while play goes on under it: the device keeps
/// every save until the casino answers. It takes no touch.
class CasinoUnreachableNotice : public display::Container {
public:
    CasinoUnreachableNotice();
};

} // namespace korvana::shell
