#include "platform/controls/tiled_list.h"

#include <cmath>

namespace korvana::controls {
namespace {

using namespace display;

constexpr double dragThreshold = 8;   // Units that a press may wander and still be a tap.
constexpr double glideFriction = 2.5; // The speed falls to 1/e in the inverse of so many seconds.
constexpr double slowestGlide = 12;   // Units a second.

int cellsThatFit(double room, double cell, double gap) {
    return cell + gap > 0 ? std::max(static_cast<int>((room + gap) / (cell + gap)), 1) : 1;
}

} // namespace

Tile::Tile(Texture picture) : picture_(add<Image>(std::move(picture))) {}

TiledList::TiledList(const TiledListOptions& options, const std::vector<Texture>& pictures)
    : options_(options), content_(add<Container>()) {
    for (const Texture& picture : pictures)
        tiles_.push_back(&content_.add<Tile>(picture));
    if (options.clipContent)
        clipRect = localBounds();
    layOut();
    events().listen(DisplayEventType::TOUCH, *this, &TiledList::onTouch);
}

void TiledList::layOut() {
    Rect cell;
    for (const Tile* const each : tiles_)
        cell = cell.united(each->localBounds());
    const Rect page = localBounds().inflated(-options_.padding);
    const Point step{cell.width + options_.horizontalGap, cell.height + options_.verticalGap};
    const int columns =
        options_.columns > 0 ? options_.columns : cellsThatFit(page.width, cell.width, options_.horizontalGap);
    const int rows = options_.rows > 0 ? options_.rows : cellsThatFit(page.height, cell.height, options_.verticalGap);
    const double left = page.center().x - (columns * step.x - options_.horizontalGap) / 2;

    for (int index = 0; index < tileCount(); ++index) {
        const int row = index / columns;
        const int pageIndex = row / rows;
        maxScroll_ = pageIndex * options_.width;
        Tile& placed = tile(index);
        placed.centerPivot();
        placed.moveTo(maxScroll_ + left + index % columns * step.x + cell.width / 2,
                      page.y + row % rows * step.y + placed.pivotY);
    }
}

void TiledList::setScrollPosition(double position) {
    content_.x = -std::clamp(position, 0.0, maxScroll_);
}

DisplayObject* TiledList::hitTest(Point point) {
    if (!localBounds().contains(point))
        return nullptr;
    DisplayObject* const hit = Container::hitTest(point);
    return hit ? hit : this;
}

void TiledList::onTouch(const Touch& touch) {
    switch (touch.phase) {
    case Touch::Phase::Began:
        beginPress(touch);
        break;
    case Touch::Phase::Moved:
        continuePress(globalToLocal(touch.position).x);
        break;
    case Touch::Phase::Cancelled:
        dragging_ = false;
        velocity_ = 0;
        letGoOfTile();
        break;
    case Touch::Phase::Ended:
        dragging_ = false;
        if (const auto index = letGoOfTile(); index && tile(*index).stageBounds().contains(touch.position))
            events().dispatch(TILE_TAPPED, *index);
        break;
    }
}

void TiledList::beginPress(const Touch& touch) {
    // A press that catches the list in full flight only stops it.
    const bool wasGliding = std::abs(std::exchange(velocity_, 0)) > 10 * slowestGlide;
    pressX_ = globalToLocal(touch.position).x;
    const auto found = std::ranges::find(tiles_, touch.target);
    if (found != tiles_.end() && !wasGliding)
        holdTile(static_cast<int>(found - tiles_.begin()));
}

void TiledList::continuePress(double pointerX) {
    if (!dragging_ && maxScroll_ > 0 && std::abs(pointerX - pressX_) >= dragThreshold) {
        dragging_ = true;
        scrollAtPress_ = scrollLastFrame_ = scrollPosition();
        letGoOfTile();
        startAnimating(*this);
    }
    if (dragging_)
        setScrollPosition(scrollAtPress_ + pressX_ - pointerX);
}

void TiledList::holdTile(int index) {
    heldTile_ = index;
    tile(index).setScale(options_.scaleWhenDown);
    runtime::delay(longPress_, options_.longPressSeconds, guard([this] {
                       if (const auto held = letGoOfTile())
                           events().dispatch(TILE_LONG_PRESSED, *held);
                   }));
}

std::optional<int> TiledList::letGoOfTile() {
    longPress_.cancel();
    if (heldTile_)
        tile(*heldTile_).setScale(1);
    return std::exchange(heldTile_, std::nullopt);
}

void TiledList::advanceTime(double seconds) {
    if (seconds <= 0)
        return;
    if (dragging_) {
        const double moved = scrollPosition() - std::exchange(scrollLastFrame_, scrollPosition());
        velocity_ = std::lerp(velocity_, moved / seconds, 0.4);
        return;
    }
    const double wanted = scrollPosition() + velocity_ * seconds;
    setScrollPosition(wanted);
    velocity_ *= std::exp(-glideFriction * seconds);
    if (wanted != scrollPosition() || std::abs(velocity_) < slowestGlide) {
        velocity_ = 0;
        stopAnimating();
    }
}

} // namespace korvana::controls
