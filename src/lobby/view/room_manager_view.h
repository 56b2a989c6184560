#pragma once

#include "lobby/model/lobby_vos.h"
#include "platform/display/display_object.h"

#include <map>

namespace korvana::controls {
class TiledList;
}
namespace korvana::core {
class CircularProgressBar;
}

namespace korvana::lobby {

/// The games list: pages of six tiles, each of which shows whether its machine is on the device. An update for a game
/// that has no tile changes nothing.
class RoomManagerView : public display::Container {
public:
    RoomManagerView(int atX, int atY) { moveTo(atX, atY); }

    void init(const RoomManagerVO& viewData);

    void showDownloadProgress(int gameId);
    void updateDownloadProgress(int gameId, double ratio);
    void removeDownloadProgressComp(int gameId);
    /// Shows the download indicator, or else the ring, and sets the ring back to 0.
    void updateDownloadIconVisibility(int gameId, bool isGameDownloadIconReq);

private:
    enum class Badge { None, Indicator, Ring };

    /// One tile. Its indicator and its ring are made when it first needs them.
    struct Item {
        display::Container* tile;
        bool isGamePlayable;
        display::Image* indicator = nullptr;
        core::CircularProgressBar* ring = nullptr;
    };

    Item* itemOf(int gameId);
    static void show(Item& item, Badge badge);
    void onTileTapped(int index);
    void onTileLongPressed(int index);

    controls::TiledList* list_ = nullptr;
    std::vector<Item> items_;
    std::map<int, int> indexOfGame_;
};

} // namespace korvana::lobby
