#pragma once

#include "platform/base/event_dispatcher.h"
#include "platform/base/owner.h"
#include "platform/base/turn.h"
#include "platform/display/geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvana::display {

class ColorMatrixFilter;
class Container;
class DisplayObject;
class Image;
class Painter;
class Stage;

/// One step of a press of the one pointer. Every step goes to the node on which the press began.
struct Touch {
    /// A press ends with exactly one of Ended and Cancelled. It is cancelled when its target is hidden, made
    /// untouchable or taken off the stage, and when a modal overlay opens.
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase phase;
    Point position; ///< On the stage.
    DisplayObject* target;
};

struct DisplayEventType {
    static constexpr Event<> ADDED_TO_STAGE{"addedToStage"};
    static constexpr Event<> REMOVED_FROM_STAGE{"removedFromStage"};
    /// Rises from the pressed node through its parents.
    static constexpr Event<Touch> TOUCH{"touch"};
};

/// A node of the display list. Make one with `Container::add` or `make<T>()`. Its placement is plain data, to be
/// assigned or tweened directly.
class DisplayObject : public Owner, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    virtual ~DisplayObject();

    std::string name;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    /// The point of the node that sits at x, y, and about which it scales and turns.
    double pivotX = 0;
    double pivotY = 0;
    double rotation = 0; ///< Radians, clockwise.
    double alpha = 1;
    bool visible = true;
    bool touchable = true;
    /// Recolours the node and everything in it.
    std::shared_ptr<const ColorMatrixFilter> filter;

    Point position() const { return {x, y}; }
    void moveTo(double newX, double newY);
    void moveTo(Point point) { moveTo(point.x, point.y); }
    void setScale(double scale) { scaleX = scaleY = scale; }
    /// Moves the pivot to the centre of the present bounds, so that x and y place the centre.
    void centerPivot();

    /// The node's extent in its own coordinates.
    virtual Rect localBounds() const = 0;
    /// The node's extent in its parent's coordinates.
    Rect bounds() const { return transform().apply(localBounds()); }
    Rect stageBounds() const { return stageTransform().apply(localBounds()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// Scales the node to this size. A text field resizes its box instead.
    virtual void setSize(double newWidth, double newHeight);

    /// From the node's coordinates to its parent's.
    Matrix transform() const;
    Matrix stageTransform() const;
    Point localToGlobal(Point point) const { return stageTransform().apply(point); }
    Point globalToLocal(Point point) const { return stageTransform().inverted().apply(point); }

    EventDispatcher& events() { return events_; }

    /// Sends an event on this node and then on each of its parents, as they were when it was sent.
    template <class Payload>
    void dispatchBubbling(const Event<Payload>& event, PayloadOf<Payload> payload) {
        const Turn turn;
        for (DisplayObject* node : lineage())
            node->events_.dispatch(event, payload);
    }
    void dispatchBubbling(const Event<>& event) { dispatchBubbling(event, NoPayload{}); }

    Container* parent() const { return parent_; }
    /// Null while the node is not on a stage.
    Stage* stage() const;
    bool isOnStage() const { return stage() != nullptr; }
    /// Whether `ancestor` is this node or holds it at any depth.
    bool isWithin(const DisplayObject& ancestor) const;
    void removeFromParent(bool dispose = false);

    /// Calls `onDispose`, leaves the parent, disposes the children and ends the lifetime; a second call does nothing.
    /// Children and listeners are kept, so references stay good and a disposed view can still send events.
    void dispose();
    bool isDisposed() const { return disposed_; }

    /// The topmost node that takes a press at this point of the node's own coordinates.
    virtual DisplayObject* hitTest(Point point);

    /// The name of the texture and the text that the node itself shows, for tools and tests.
    virtual std::string_view shownTexture() const { return {}; }
    virtual std::string_view shownText() const { return {}; }

    virtual Container* asContainer() { return nullptr; }

    /// Draws the node in its own coordinates.
    virtual void paint(Painter& painter) = 0;

protected:
    /// Called after the stage observers were told, and before the node's children enter or leave.
    virtual void onEnterStage() {}
    virtual void onLeaveStage() {}
    virtual void onDispose() {}

private:
    friend class Container;
    friend class Stage;

    std::vector<DisplayObject*> lineage();
    void disposeTree(bool leaveParent);
    void announceEntry();
    void announceExit();

    EventDispatcher events_;
    Container* parent_ = nullptr;
    bool isStage_ = false;
    bool announced_ = false; ///< The observers know this node as being on the stage.
    bool leaving_ = false;
    bool disposed_ = false;
};

/// Hears of the nodes that enter and leave the stage inside a container.
struct StageObserver {
    virtual ~StageObserver() = default;
    virtual void onEnteredStage(DisplayObject&) {}
    /// The node still has its parent during this call.
    virtual void onLeftStage(DisplayObject&) {}
};

/// A node that holds other nodes and draws them in order, the last on top.
class Container : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    ~Container() override;

    /// Only what lies inside is drawn and takes presses. In the container's own coordinates.
    std::optional<Rect> clipRect;
    /// The content shows only where this image is opaque. It is placed in the container's coordinates, but no child.
    std::shared_ptr<Image> mask;

    /// Makes a node and adds it on top. The reference is good until the end of the turn in which the node is removed.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return adopt(make<T>(std::forward<Args>(args)...));
    }

    /// The same, with the node's origin at a point.
    template <class T, class... Args>
    T& addAt(double atX, double atY, Args&&... args) {
        auto child = make<T>(std::forward<Args>(args)...);
        child->moveTo(atX, atY);
        return adopt(std::move(child));
    }

    /// The same, with the node's centre at a point.
    template <class T, class... Args>
    T& addCentered(double atX, double atY, Args&&... args) {
        auto child = make<T>(std::forward<Args>(args)...);
        child->centerPivot();
        child->moveTo(atX, atY);
        return adopt(std::move(child));
    }

    /// Adds a node on top, taking it from its present parent. A node added to a disposed container is disposed.
    void addChild(std::shared_ptr<DisplayObject> child);
    void addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);
    /// Does nothing when the node is not a child.
    void removeChild(DisplayObject& child, bool dispose = false);
    void removeChildren(bool dispose = false);
    void bringToFront(DisplayObject& child);

    const Children& children() const { return children_; }
    std::optional<std::size_t> indexOf(const DisplayObject& child) const;

    /// The first child of that name, or null when there is none or it is no T.
    template <class T = DisplayObject>
    T* childByName(std::string_view childName) const {
        return dynamic_cast<T*>(search(childName, false));
    }
    /// The same at any depth; children come before grandchildren.
    template <class T = DisplayObject>
    T* find(std::string_view nodeName) const {
        return dynamic_cast<T*>(search(nodeName, true));
    }

    /// The observer is told at once of every descendant that enters or leaves the stage, and of this container
    /// leaving it: a parent before its children, the outermost observer first. It may change the tree meanwhile.
    void setStageObserver(StageObserver* observer) { observer_ = observer; }

    Rect localBounds() const override;
    DisplayObject* hitTest(Point point) override;
    Container* asContainer() final { return this; }
    void paint(Painter& painter) override;

private:
    friend class DisplayObject;

    template <class T>
    T& adopt(std::shared_ptr<T> child) {
        T& node = *child;
        addChild(std::move(child));
        return node;
    }

    DisplayObject* search(std::string_view nodeName, bool deep) const;
    void tellOfEntry(DisplayObject& node);
    void tellOfExit(DisplayObject& node);

    Children children_;
    StageObserver* observer_ = nullptr;
};

} // namespace korvana::display
