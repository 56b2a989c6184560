/*
 * Builds the scrolling list of games and keeps a badge on each tile in step with its download.
 * `init()` makes the tiles and records which position each game id has; the update methods then
 * look a game up by id and pass its tile to `show()`, the one place where badges are made and
 * switched. Taps go the other way, from the list through this view's own events to its mediator.
 */
#include "lobby/view/room_manager_view.h"

#include "core/view/progress_bars.h"
#include "lobby/events/lobby_events.h"
#include "lobby/view/view_support.h"
#include "platform/controls/tiled_list.h"

namespace korvana::lobby {
namespace {

using controls::TiledList;

// Three columns by two rows make the six tiles of a page. A press counts as long after two
// seconds.
controls::TiledListOptions listOptions() {
    return {.width = layout()[Keys::SCROLL_CONTAINER_WIDTH],
            .height = layout()[Keys::SCROLL_CONTAINER_HEIGHT],
            .padding = layout()[Keys::SCROLL_CONTAINER_PADDING],
            .horizontalGap = layout()[Keys::SCROLL_CONTAINER_ITEMS_GAP_HORIZONTAL],
            .verticalGap = layout()[Keys::SCROLL_CONTAINER_ITEMS_GAP_VERTICAL],
            .columns = 3,
            .rows = 2,
            .scaleWhenDown = 0.95,
            .longPressSeconds = 2};
}

display::Texture pictureOf(const GameStatusVO& game) {
    // An id outside the table gets an empty texture instead of a read past its end; with 13
    // entries, 12 is the last that has a picture. `std::ssize` is signed, which keeps the
    // comparison with an `int` free of conversions.
    if (game.gameId < 0 || game.gameId >= std::ssize(LobbyAssets::GAME_TILES))
        return {};
    const auto& pictures = LobbyAssets::GAME_TILES[game.gameId];
    return lobbyTexture(game.isGamePlayable ? pictures.up : pictures.lockedUp);
}

core::CircularProgressBar& addRing(display::Container& tile) {
    return tile.add<core::CircularProgressBar>(
        lobbyTexture(LobbyAssets::DOWNLOAD_PROGRESS_BAR_BKG), layout()[Keys::GAME_DOWNLOAD_PROGRESS_CONTAINER_WIDTH],
        layout()[Keys::GAME_DOWNLOAD_PROGRESS_CONTAINER_HEIGHT], layout()[Keys::GAME_DOWNLOAD_PROGRESS_RADIUS],
        layout()[Keys::GAME_DOWNLOAD_PROGRESS_STROKE_THICKNESS],
        layout()[Keys::GAME_DOWNLOAD_NUMERIC_PROGRESS_FONT_SIZE]);
}

void playSelectSound() {
    core::KVAssetManager::lobbyInstance().playSound(LobbyAssets::LOBBY_GAME_BTN_SOUND);
}

} // namespace

// Must run once, before the other methods can have any effect. The indexes start at 0 and items
// are appended, so `items_` has to be empty for tile and item to match.
void RoomManagerView::init(const RoomManagerVO& viewData) {
    std::vector<display::Texture> pictures;
    for (const GameStatusVO& game : viewData.gamesStatus)
        pictures.push_back(pictureOf(game));

    list_ = &addAt<TiledList>(0, layout()[Keys::SCROLL_CONTAINER_Y], listOptions(), pictures);
    list_->setScrollPosition(viewData.gamesListScrollPosition);
    list_->events().listen(TiledList::TILE_TAPPED, *this, &RoomManagerView::onTileTapped);
    list_->events().listen(TiledList::TILE_LONG_PRESSED, *this, &RoomManagerView::onTileLongPressed);

    for (int index = 0; const GameStatusVO& game : viewData.gamesStatus) {
        // The reference holds just for this round, as the next `emplace_back` may move the items.
        Item& item = items_.emplace_back(Item{&list_->tile(index), game.isGamePlayable});
        indexOfGame_[game.gameId] = index++;
        // If both flags are set, the indicator wins.
        if (game.isDownloadIconRequired)
            show(item, Badge::Indicator);
        else if (game.isGameDownloading)
            show(item, Badge::Ring);
    }
}

void RoomManagerView::showDownloadProgress(int gameId) {
    if (Item* item = itemOf(gameId))
        show(*item, Badge::Ring);
}

// Does not make a ring: progress for a tile that has none is dropped.
void RoomManagerView::updateDownloadProgress(int gameId, double ratio) {
    if (Item* item = itemOf(gameId); item && item->ring)
        item->ring->update(ratio);
}

void RoomManagerView::removeDownloadProgressComp(int gameId) {
    Item* item = itemOf(gameId);
    if (!item)
        return;
    // The pointer is cleared before the ring is disposed of, so `show()` below does not touch it
    // and a later download gets a new ring.
    if (item->ring)
        std::exchange(item->ring, nullptr)->dispose();
    show(*item, Badge::None);
}

void RoomManagerView::updateDownloadIconVisibility(int gameId, bool isGameDownloadIconReq) {
    // Comes first so that a ring left from an earlier download is back at 0 when it is next shown.
    updateDownloadProgress(gameId, 0);
    if (Item* item = itemOf(gameId))
        show(*item, isGameDownloadIconReq ? Badge::Indicator : Badge::Ring);
}

RoomManagerView::Item* RoomManagerView::itemOf(int gameId) {
    const auto found = indexOfGame_.find(gameId);
    return found == indexOfGame_.end() ? nullptr : &items_[found->second];
}

// Makes the wanted badge if it is missing, then sets the visibility of both, so at most one is
// seen. `Badge::None` hides whatever is there.
void RoomManagerView::show(Item& item, Badge badge) {
    if (badge == Badge::Indicator && !item.indicator)
        item.indicator = &item.tile->add<display::Image>(lobbyTexture(LobbyAssets::GAME_DOWNLOAD_INDICATOR));
    if (badge == Badge::Ring && !item.ring)
        item.ring = &addRing(*item.tile);

    if (item.indicator)
        item.indicator->visible = badge == Badge::Indicator;
    if (item.ring)
        item.ring->visible = badge == Badge::Ring;
}

void RoomManagerView::onTileTapped(int index) {
    playSelectSound();
    if (!items_[index].isGamePlayable)
        return;
    // The scroll position goes out before the click, so it can be saved before the game starts to
    // open.
    events().dispatch(ViewEventType::GAME_LIST_CHANGED, list_->scrollPosition());
    events().dispatch(ViewEventType::GAME_BUTTON_CLICKED, index);
}

// Here the sound waits for the check, so a locked tile stays silent; on a plain tap it plays
// either way.
void RoomManagerView::onTileLongPressed(int index) {
    if (!items_[index].isGamePlayable)
        return;
    playSelectSound();
    events().dispatch(ViewEventType::GAME_BUTTON_LONG_PRESSED, index);
}

} // namespace korvana::lobby
