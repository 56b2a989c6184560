#pragma once

#include "platform/display/image.h"
#include "platform/display/text_field.h"

#include <functional>

namespace korvana::display {

/// A picture that can be tapped, with optional pressed and disabled pictures and an optional label.
class Button : public Container {
public:
    /// A tap. It carries the button and rises through the button's parents.
    static constexpr Event<Button*> TRIGGERED{"triggered"};

    explicit Button(Texture up, Texture down = {}, Texture disabled = {});

    /// Unless set: 0.9 without a pressed picture, and 1 with one.
    std::optional<double> scaleWhenDown;
    /// Unless set: 0.5 without a disabled picture, and 1 with one.
    std::optional<double> alphaWhenDisabled;

    /// Calls back on every tap, for as long as the button lives.
    Button& onTap(std::function<void()> handler);

    bool enabled() const { return enabled_; }
    /// A disabled button sends no tap, and a press that is under way comes to nothing.
    void setEnabled(bool enabled);
    bool isDown() const { return down_; }

    void setTextures(Texture up, Texture down = {}, Texture disabled = {});
    const Texture& upTexture() const { return up_; }

    /// The text over the picture, made on first use. Its box is the button.
    TextField& label();

    Rect localBounds() const override { return {0, 0, up_.width(), up_.height()}; }
    DisplayObject* hitTest(Point point) override { return DisplayObject::hitTest(point); }
    std::string_view shownTexture() const override { return up_.name(); }
    void paint(Painter& painter) override;

private:
    void onTouch(const Touch& touch);
    void refresh();

    Texture up_, downTexture_, disabledTexture_;
    Container& face_;
    Image& picture_;
    TextField* label_ = nullptr;
    bool enabled_ = true;
    bool held_ = false; ///< The present press began here and may still become a tap.
    bool down_ = false;
};

} // namespace korvana::display
