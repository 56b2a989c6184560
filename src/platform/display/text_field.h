#pragma once

#include "platform/display/display_object.h"

#include <memory>
#include <optional>
#include <string>

namespace korvana::display {

enum class Align { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// A solid outline that reaches `size` / 2 units beyond the letters.
struct Glow {
    Color color = 0;
    double size = 0;
    bool operator==(const Glow&) const = default;
};

/// A shadow under the letters and their outline. Lengths are in units, the angle is in radians.
struct DropShadow {
    double distance = 4;
    double angle = 0.785;
    Color color = 0;
    double alpha = 0.5;
    double blur = 1;
    bool operator==(const DropShadow&) const = default;
};

struct TextStyle {
    /// As a size: the size that a bitmap font was made for.
    static constexpr double nativeSize = -1;

    /// The name of a loaded bitmap font, or the family of an outline font in "app:/fonts/".
    std::string font = "Arial";
    double size = 12;
    Color color = 0;
    Align align = Align::Center;
    VAlign valign = VAlign::Center;
    /// For outline fonts only; a bitmap font has its outline painted in.
    std::optional<Glow> glow;
    std::optional<DropShadow> shadow;

    bool operator==(const TextStyle&) const = default;
};

/// Whether an asset store holds a bitmap font of this name.
bool hasBitmapFont(std::string_view name);

class TextLayout;

/// Text in a box. It wraps at blanks and line breaks, and shrinks rather than being cut off.
/// `add<TextField>(200, 40, "Hello", TextStyle{.font = "DosisMedium", .size = 24, .color = 0xFFFFFF})`
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string_view text = {}, TextStyle textStyle = {});
    ~TextField() override;

    TextStyle style;
    /// Draws the outline of the box.
    bool border = false;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    /// Where the letters lie in the field's own coordinates; empty without a display engine.
    Rect textBounds() const;

    void setSize(double width, double height) override;
    Rect localBounds() const override { return box_; }
    std::string_view shownText() const override { return text_; }
    void paint(Painter& painter) override;

protected:
    void onEnterStage() override;

private:
    TextLayout& layout() const;

    std::string text_;
    Rect box_;
    std::unique_ptr<TextLayout> layout_;
};

} // namespace korvana::display
