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

/// Says that a machine's archive could not be unpacked.
class GameDownloadErrorView : public core::DefaultPopUpComponent {
public:
    explicit GameDownloadErrorView(const std::string& gameName);
};

/// Asks whether to remove a machine from the device.
class RemoveGameView : public core::DefaultPopUpComponent {
public:
    RemoveGameView(int gameId, const std::string& gameName);
};

} // namespace korvana::lobby
