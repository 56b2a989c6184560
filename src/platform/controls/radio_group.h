#pragma once

#include "platform/display/image.h"

#include <vector>

namespace korvana::controls {

/// A tap area that shows an icon while it is the selected one of its group.
class Radio : public display::Container {
public:
    Radio(double width, double height, display::Texture selectedIcon);

    /// Placed by its centre: against the left edge and halfway down, until it is moved.
    display::Image& icon() const { return icon_; }
    bool isSelected() const { return icon_.visible; }

    display::Rect localBounds() const override { return area_; }
    display::DisplayObject* hitTest(display::Point point) override { return DisplayObject::hitTest(point); }

private:
    display::Rect area_;
    display::Image& icon_;
};

/// Radio buttons of which exactly one is selected: the first, until another is tapped or chosen.
class RadioGroup : public display::Container {
public:
    /// Another button became the selected one; carries its index.
    static constexpr Event<int> CHANGE{"RadioGroup.CHANGE"};

    /// Adds a button that covers `area` of the group.
    Radio& addRadio(const display::Rect& area, display::Texture selectedIcon);

    int count() const { return static_cast<int>(radios_.size()); }
    /// -1 while there are no buttons.
    int selectedIndex() const { return selected_; }
    /// An index that no button has changes nothing.
    void select(int index);

private:
    std::vector<Radio*> radios_;
    int selected_ = -1;
};

} // namespace korvana::controls
