#pragma once

#include "platform/display/image.h"

#include <vector>

namespace korvana::controls {

/// One picture of a TiledList. Add to it what should lie over the picture.
class Tile : public display::Container {
public:
    explicit Tile(display::Texture picture);

    display::Rect localBounds() const override { return picture_.localBounds(); }
    display::DisplayObject* hitTest(display::Point point) override { return DisplayObject::hitTest(point); }

private:
    display::Image& picture_;
};

struct TiledListOptions {
    /// The size of the list, and so of a page.
    double width = 0;
    double height = 0;
    /// The margin on each side of a page.
    double padding = 0;
    double horizontalGap = 0;
    double verticalGap = 0;
    /// When 0: as many as fit on a page.
    int columns = 0;
    int rows = 0;
    double scaleWhenDown = 1;
    double longPressSeconds = 0.5;
    bool clipContent = false;
};

/// Tiles in cells of one size that fill pages row by row. The pages lie side by side between two hard ends; a drag
/// moves them, and once it ends, however it ends, the list settles on a page: the next one the way a fling went, or
/// else the nearest.
class TiledList : public display::Container, private runtime::Animatable {
public:
    /// Both carry the tile's position in the list. A press that became a long press or a drag is no tap.
    static constexpr Event<int> TILE_TAPPED{"TiledList.TILE_TAPPED"};
    static constexpr Event<int> TILE_LONG_PRESSED{"TiledList.TILE_LONG_PRESSED"};

    TiledList(const TiledListOptions& options, const std::vector<display::Texture>& pictures);

    int tileCount() const { return static_cast<int>(tiles_.size()); }
    Tile& tile(int index) const { return *tiles_.at(static_cast<std::size_t>(index)); }

    double scrollPosition() const { return -content_.x; }
    /// Shows the page nearest to `position` at once.
    void setScrollPosition(double position);

    display::Rect localBounds() const override { return {0, 0, options_.width, options_.height}; }
    display::DisplayObject* hitTest(display::Point point) override;

private:
    void layOut();
    void onTouch(const display::Touch& touch);
    void beginPress(const display::Touch& touch);
    void continuePress(double pointerX);
    void endDrag(double velocity);
    /// Kept between 0 and the maximum.
    void scrollTo(double position);
    double nearestPage(double position) const;
    void holdTile(int index);
    /// Gives the position of the tile that was held.
    std::optional<int> letGoOfTile();
    void advanceTime(double seconds) override;

    TiledListOptions options_;
    display::Container& content_;
    std::vector<Tile*> tiles_;
    double maxScroll_ = 0;

    std::optional<int> heldTile_;
    Activity longPress_;
    bool dragging_ = false;
    double pressX_ = 0;
    double scrollAtPress_ = 0;
    double scrollLastFrame_ = 0;
    double velocity_ = 0;
    /// The scroll position of the page that the list rests on, or is on its way to.
    double page_ = 0;
    Activity settling_;
};

} // namespace korvana::controls
