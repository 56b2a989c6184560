#pragma once

#include "core/view/default_pop_up_component.h"

#include <string>

namespace korvana::lobby {

/// Offers to download a machine that is not on the device.
class GameDownloadView : public core::DefaultPopUpComponent {
public:
    GameDownloadView(int gameId, const std::string& gameName);
};

/// Says that a machine is on its way, and how far it had come when this opened.
class GameDownloadingView : public core::DefaultPopUpComponent {
public:
    GameDownloadingView(const std::string& gameName, int percentDownloaded);
};

/// Says that a machine's archive could not be unpacked, that its files on the device were damaged and are gone, or that
/// the device has no room for it.
class GameDownloadErrorView : public core::DefaultPopUpComponent {
public:
    enum class Trouble { Unpacking, DamagedOnDevice, NoRoom };
    /// `room` is said only where there is no room: the megabytes that the machine needs free.
    GameDownloadErrorView(const std::string& gameName, Trouble trouble, std::string_view room = {});
};

/// Asks whether to remove a machine from the device.
class RemoveGameView : public core::DefaultPopUpComponent {
public:
    RemoveGameView(int gameId, const std::string& gameName);
};

} // namespace korvana::lobby
