#pragma once

#include "platform/display/text_field.h"

namespace korvana::controls {

/// A text that is as large as its words, with its top-left corner at its origin.
class Label : public display::Container {
public:
    explicit Label(std::string_view text = {}, display::TextStyle style = {});

    const std::string& text() const { return field_.text(); }
    void setText(std::string_view text) { field_.setText(text); }

    display::Rect localBounds() const override { return field_.textBounds(); }
    display::DisplayObject* hitTest(display::Point point) override { return DisplayObject::hitTest(point); }

private:
    display::TextField& field_;
};

} // namespace korvana::controls
