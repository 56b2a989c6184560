/*
 * Arms covered tiles, takes their taps and fades in what they hide. BoardView fills the tiles from
 * a dealt board: it builds the section, then arms each tile before filling it, because the filling
 * looks the tile up by index. A tap marks its tile and goes to onPick(), where the derived screen
 * chooses how to reveal it.
 */
#include "bg/common/view/tile_screen.h"

#include "core/view/effects.h"

namespace korvana::bg {

namespace {

constexpr auto GAME_OVER_TEXT = "GAME OVER";

} // namespace

TileScreen::TileNodes& TileScreen::armNextTile() {
    const int index = tileCount();
    auto& object = childOf<display::Container>(*this, numbered(UINames::OBJECT_PREFIX, index));
    auto& item = childOf<display::Button>(object, numbered(UINames::OBJECT_ITEM_PREFIX, index));
    // Captures the index and not the nodes, which move when the vector grows.
    item.onTap([this, index] {
        // Set before onPick(), so that a reveal of the remaining tiles started from there passes
        // over this one.
        tile(index).picked = true;
        tile(index).item.touchable = false;
        onPick(index);
    });
    return tiles_.emplace_back(object, item);
}

void TileScreen::disableFurtherSelection() {
    for (TileNodes& nodes : tiles_)
        nodes.item.touchable = false;
}

void TileScreen::greyOut(int index, Fade fade) {
    // Shared by the cover and the tween's callback, so it lasts as long as either needs it.
    const auto grey = std::make_shared<core::ColorFilter>();
    tile(index).item.filter = grey;
    // Halfway to a brightness of 0.4, the saturation is at -0.5 and the brightness at 0.2.
    display::tween(*this, fade.duration).delay(fade.delay).drive(0, 1, [grey, fade](double share) {
        grey->setSaturation(-share);
        grey->setBrightness(fade.brightness * share);
    });
}

display::Tween& TileScreen::reveal(int index, Fade fade) {
    // Both tweens get the same delay and duration, so the end of the face's tween also marks the
    // end of the greying.
    greyOut(index, fade);
    return display::tween(*this, fade.duration).delay(fade.delay).to(tile(index).face->alpha, 1);
}

void TileScreen::revealPicked(int index, std::function<void()> onShown) {
    // Blocks the screen as a whole and leaves the tiles' own flags alone, so tiles disabled during
    // the reveal stay disabled after it.
    touchable = false;
    reveal(index, {}).onComplete([this, onShown = std::move(onShown)] {
        if (onShown)
            onShown();
        touchable = true;
    });
}

void BoardView::initializeData(const BoardVO& board) {
    // Kept before the tiles are filled, as fillTile() and later picks read the values from this
    // copy.
    board_ = board;
    build(sectionFor(board.screenId));
    for (int index = 0; index < std::ssize(board.tiles); ++index) {
        TileNodes& nodes = armNextTile();
        // The reference from armNextTile() is used up within this turn of the loop, before the
        // next tile can move it.
        nodes.face = &fillTile(index);
    }
    updateWinnings(board.totalWinnings);
}

display::DisplayObject& BoardView::fillTile(int index) {
    const auto [valueType, value] = board_.tiles[index];
    display::TextField& text = label(index);
    switch (valueType) {
    case TileType::Amount:
        text.setText(formatted(value));
        break;
    case TileType::Multiplier:
        text.setText("x" + plain(value));
        break;
    case TileType::Pick:
        text.setText("+" + plain(value));
        break;
    case TileType::GameOver:
        text.setText(GAME_OVER_TEXT);
        restyle(text, UINames::GAME_OVER_LABEL_STYLING);
        break;
    case TileType::Map:
        // The image becomes the face in place of the label, so the reveal fades in the map.
        return addImageTo(tile(index).object, UINames::TREASURE_MAP);
    }
    return text;
}

display::TextField& BoardView::label(int index) {
    return childOf<display::TextField>(tile(index).object, numbered(UINames::OBJECT_LABEL_PREFIX, index));
}

void BoardView::updateWinLabelStyling(int index) {
    restyle(label(index), UINames::OBJECT_WIN_LABEL_STYLING);
}

} // namespace korvana::bg
