#include "platform/controls/tiled_list.h"

#include "platform/display/tween.h"

#include <cmath>

namespace korvana::controls {
namespace {

using namespace display;

constexpr double dragThreshold = 8; // Units that a press may wander and still be a tap.
// A drag let go at this many pages a second or faster turns to the next page the way it went. Slower, it settles on
// the nearest.
constexpr double flingPagesPerSecond = 0.5;
// A drag that ends this near a page is on it, whichever way it was flung.
constexpr double onPage = 0.02;
constexpr double quickestSettle = 0.15; // Seconds.
constexpr double slowestSettle = 0.45;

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
    settling_.cancel();
    page_ = nearestPage(position);
    scrollTo(page_);
}

void TiledList::scrollTo(double position) {
    content_.x = -std::clamp(position, 0.0, maxScroll_);
}

double TiledList::nearestPage(double position) const {
    return options_.width > 0 ? std::clamp(std::round(position / options_.width) * options_.width, 0.0, maxScroll_) : 0;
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
        // A drag cut short is no fling.
        endDrag(0);
        letGoOfTile();
        break;
    case Touch::Phase::Ended:
        endDrag(velocity_);
        if (const auto index = letGoOfTile(); index && tile(*index).stageBounds().contains(touch.position))
            events().dispatch(TILE_TAPPED, *index);
        break;
    }
}

void TiledList::beginPress(const Touch& touch) {
    pressX_ = globalToLocal(touch.position).x;
    // The tiles under a list that is still on its way to its page are not where the player saw them.
    const bool settled = std::abs(scrollPosition() - page_) < dragThreshold;
    const auto found = std::ranges::find(tiles_, touch.target);
    if (found != tiles_.end() && settled)
        holdTile(static_cast<int>(found - tiles_.begin()));
}

void TiledList::continuePress(double pointerX) {
    if (!dragging_ && maxScroll_ > 0 && std::abs(pointerX - pressX_) >= dragThreshold) {
        dragging_ = true;
        settling_.cancel();
        velocity_ = 0;
        // From where the list is, so that one caught on its way goes on from there.
        scrollAtPress_ = scrollLastFrame_ = scrollPosition();
        letGoOfTile();
        startAnimating(*this);
    }
    if (dragging_)
        scrollTo(scrollAtPress_ + pressX_ - pointerX);
}

void TiledList::endDrag(double velocity) {
    if (!std::exchange(dragging_, false))
        return;
    stopAnimating();
    const double from = scrollPosition();
    const double flingSpeed = flingPagesPerSecond * options_.width;
    const double pages = from / options_.width;
    const double page = velocity >= flingSpeed    ? std::ceil(pages - onPage)
                        : velocity <= -flingSpeed ? std::floor(pages + onPage)
                                                  : std::round(pages);
    page_ = std::clamp(page * options_.width, 0.0, maxScroll_);
    const double way = page_ - from;
    if (way == 0)
        return;
    // A fling goes on at the speed it was let go at, which the easing has at its start for a third of its time.
    const double seconds = velocity * way > 0 ? 3 * std::abs(way / velocity) : slowestSettle;
    display::tween(settling_, std::clamp(seconds, quickestSettle, slowestSettle))
        .drive(from, page_, [this](double position) { scrollTo(position); })
        .easing(display::ease::out)
        .during(*this);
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
    // The speed of the drag over the last few frames: a finger that came to rest has none.
    if (seconds > 0) {
        const double moved = scrollPosition() - std::exchange(scrollLastFrame_, scrollPosition());
        velocity_ = std::lerp(velocity_, moved / seconds, 0.4);
    }
}

} // namespace korvana::controls
