/*
 * Keeps the tree of nodes: their transforms, their entering and leaving of the stage, their
 * disposal and the search for what lies under a point. Adding and removing children run
 * announceEntry and announceExit, which call hooks, observers and listeners that may change the
 * tree themselves. Loops that run such code therefore walk a copy of the child list, and the flags
 * `announced_`, `leaving_` and `disposed_` are looked at again after each call.
 */
#include "platform/display/display_object.h"

#include "platform/display/image.h"
#include "platform/display/render/painter.h"
#include "platform/display/stage.h"

#include <cmath>
#include <ranges>
#include <stdexcept>

namespace korvana::display {

DisplayObject::~DisplayObject() = default;

void DisplayObject::moveTo(double newX, double newY) {
    x = newX;
    y = newY;
}

void DisplayObject::centerPivot() {
    const Point center = localBounds().center();
    pivotX = center.x;
    pivotY = center.y;
}

// Measures without the present scale, so repeated calls do not add up: a node 50 wide set to 100
// gets scaleX 2 each time. An empty side keeps its scale.
void DisplayObject::setSize(double newWidth, double newHeight) {
    const Rect natural = localBounds();
    if (natural.width > 0)
        scaleX = newWidth / natural.width;
    if (natural.height > 0)
        scaleY = newHeight / natural.height;
}

Matrix DisplayObject::transform() const {
    Matrix matrix{.a = scaleX, .d = scaleY};
    if (rotation != 0) {
        const double cos = std::cos(rotation);
        const double sin = std::sin(rotation);
        matrix = {scaleX * cos, scaleX * sin, -scaleY * sin, scaleY * cos};
    }
    // Puts the pivot at (x, y) whatever the scale and rotation. With x 100, pivotX 10 and scaleX
    // 2, tx is 80, and the pivot lands at 80 + 20 = 100.
    matrix.tx = x - pivotX * matrix.a - pivotY * matrix.c;
    matrix.ty = y - pivotX * matrix.b - pivotY * matrix.d;
    return matrix;
}

Matrix DisplayObject::stageTransform() const {
    return parent_ ? parent_->stageTransform() * transform() : transform();
}

std::vector<DisplayObject*> DisplayObject::lineage() {
    std::vector<DisplayObject*> nodes;
    for (DisplayObject* node = this; node; node = node->parent_)
        nodes.push_back(node);
    return nodes;
}

// A node on its way out still has its parent, yet it and all below it already count as off the
// stage.
Stage* DisplayObject::stage() const {
    for (const DisplayObject* node = this; node && !node->leaving_; node = node->parent_) {
        if (node->isStage_)
            return static_cast<Stage*>(const_cast<DisplayObject*>(node));
    }
    return nullptr;
}

bool DisplayObject::isWithin(const DisplayObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void DisplayObject::removeFromParent(bool andDispose) {
    if (parent_)
        parent_->removeChild(*this, andDispose);
    else if (andDispose)
        dispose();
}

void DisplayObject::dispose() {
    const Turn turn;
    disposeTree(true);
}

// The flag is set first, so that a second call from within a hook does nothing. Only the top node
// leaves its parent; those below stay in their disposed container. Leaving comes before the
// children are disposed, so that they hear of the exit first.
void DisplayObject::disposeTree(bool leaveParent) {
    if (std::exchange(disposed_, true))
        return;
    onDispose();
    if (leaveParent)
        removeFromParent();
    if (const Container* container = asContainer()) {
        for (const auto& child : Container::Children(container->children_)) {
            // A hook may have moved the child to another parent, and then it is no longer ours to
            // dispose.
            if (child->parent_ == container)
                child->disposeTree(false);
        }
    }
    endLifetime();
}

DisplayObject* DisplayObject::hitTest(Point point) {
    return localBounds().contains(point) ? this : nullptr;
}

// Each step below runs foreign code that may move or remove this very node, hence the repeated look at `announced_`.

void DisplayObject::announceEntry() {
    // Nodes added to a tree that is off the stage stay silent until its root enters; the walk
    // below then reaches them.
    if (announced_ || leaving_ || disposed_ || !parent_ || !parent_->announced_)
        return;
    // Set before any foreign code runs, so that a nested call cannot announce the node twice.
    announced_ = true;
    parent_->tellOfEntry(*this);
    if (announced_)
        onEnterStage();
    if (announced_)
        events_.dispatch(DisplayEventType::ADDED_TO_STAGE);
    if (const Container* container = asContainer()) {
        for (const auto& child : Container::Children(container->children_))
            child->announceEntry();
    }
}

void DisplayObject::announceExit() {
    Container* const container = asContainer();
    if (std::exchange(announced_, false)) {
        if (Container* const innermost = container ? container : parent_)
            innermost->tellOfExit(*this);
        onLeaveStage();
        events_.dispatch(DisplayEventType::REMOVED_FROM_STAGE);
    }
    if (!container)
        return;
    // Stops descending if a handler has brought this node back on stage, and skips children that
    // have moved away.
    for (const auto& child : Container::Children(container->children_)) {
        if (!announced_ && child->parent_ == container)
            child->announceExit();
    }
}

// Children may outlive the container through handles held elsewhere, and their plain parent
// pointers would dangle.
Container::~Container() {
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

void Container::tellOfEntry(DisplayObject& node) {
    if (parent_)
        parent_->tellOfEntry(node);
    // Outer observers hear first, and one of them may have taken the node away again; then the
    // inner ones are not told.
    if (observer_ && node.announced_ && node.isWithin(*this))
        observer_->onEnteredStage(node);
}

void Container::tellOfExit(DisplayObject& node) {
    if (parent_)
        parent_->tellOfExit(node);
    if (observer_)
        observer_->onLeftStage(node);
}

void Container::addChild(std::shared_ptr<DisplayObject> child) {
    addChildAt(std::move(child), children_.size());
}

void Container::addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index) {
    // isWithin also holds for the node itself, so this one test refuses both self-insertion and
    // cycles.
    if (!child || isWithin(*child))
        throw std::invalid_argument("A container cannot hold nothing, itself or one of its parents");
    const Turn turn;
    // A child already here is only reordered, with no exit or entry announced. One from elsewhere
    // is removed until it has no parent, since a handler may put it into yet another container.
    if (child->parent_ == this && !child->leaving_)
        std::erase(children_, child);
    else
        while (child->parent_)
            child->removeFromParent();

    // The index counts after the erasure above: in A, B, C, moving A to 1 gives B, A, C. addChild
    // passes the old size 3, which is cut to 2 and gives B, C, A.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())), child);
    child->parent_ = this;
    // A disposed container disposes of whatever is added to it.
    if (disposed_)
        child->disposeTree(false);
    else
        child->announceEntry();
}

void Container::removeChild(DisplayObject& child, bool andDispose) {
    if (child.parent_ != this)
        return;
    const Turn turn;
    // The parent link stays during the announcements, because observers are found by climbing it.
    child.leaving_ = true;
    child.announceExit();
    // An observer may have finished this removal already, and even put the node back.
    if (std::exchange(child.leaving_, false) && child.parent_ == this) {
        child.parent_ = nullptr;
        std::erase_if(children_, [&](const auto& each) { return each.get() == &child; });
    }
    if (andDispose)
        child.dispose();
}

void Container::removeChildren(bool andDispose) {
    const Turn turn;
    for (const auto& child : Children(children_))
        removeChild(*child, andDispose);
}

void Container::bringToFront(DisplayObject& child) {
    if (const auto index = indexOf(child))
        addChild(children_[*index]);
}

std::optional<std::size_t> Container::indexOf(const DisplayObject& child) const {
    const auto found = std::ranges::find_if(children_, [&](const auto& each) { return each.get() == &child; });
    if (found == children_.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - children_.begin());
}

// All direct children are compared before any is descended into. After that, whole subtrees are
// searched in child order, so a deep match under the first child beats a shallower one under the
// second.
DisplayObject* Container::search(std::string_view nodeName, bool deep) const {
    for (const auto& child : children_) {
        if (child->name == nodeName)
            return child.get();
    }
    if (!deep)
        return nullptr;
    for (const auto& child : children_) {
        const Container* const inner = child->asContainer();
        if (DisplayObject* const found = inner ? inner->search(nodeName, true) : nullptr)
            return found;
    }
    return nullptr;
}

Rect Container::localBounds() const {
    if (children_.empty())
        return {};
    // Starts from the first child, so that no default rectangle enters the union. Invisible
    // children count too.
    Rect all = children_.front()->bounds();
    for (const auto& child : children_ | std::views::drop(1))
        all = all.united(child->bounds());
    return clipRect ? all.intersection(*clipRect) : all;
}

// Goes from the last child to the first, as later ones lie on top. The container itself is never
// the hit, so a touch between its children falls through. A mask counts by its bounding rectangle.
DisplayObject* Container::hitTest(Point point) {
    if ((clipRect && !clipRect->contains(point)) || (mask && !mask->bounds().contains(point)))
        return nullptr;
    for (const auto& child : children_ | std::views::reverse) {
        if (!child->visible || !child->touchable || child->disposed_)
            continue;
        if (DisplayObject* const hit = child->hitTest(child->transform().inverted().apply(point)))
            return hit;
    }
    return nullptr;
}

void Container::paint(Painter& painter) {
    painter.paintChildren(*this);
}

} // namespace korvana::display
