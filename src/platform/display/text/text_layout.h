#pragma once

#include "platform/display/text/font.h"

namespace korvana::display {

/// Where a text field's glyphs go. It is worked out again only when the text, the style or the box has changed.
class TextLayout {
public:
    void update(const std::string& text, const TextStyle& style, const Rect& box);

    const Rect& bounds() const { return bounds_; }
    void paint(Painter& painter) const;

private:
    /// A range of `shaped_`.
    struct Run {
        std::size_t begin;
        std::size_t end;
    };

    void shape();
    void fit();
    void wrap(Run paragraph, double width);
    void place();
    double widthOf(Run run) const;
    Rect usableBox() const;

    std::string text_;
    TextStyle style_;
    Rect box_;

    std::shared_ptr<Font> font_;
    double size_ = 0;
    std::vector<ShapedGlyph> shaped_;
    std::vector<Run> paragraphs_;
    std::vector<Run> lines_;
    std::vector<PlacedGlyph> placed_;
    Rect bounds_;
};

} // namespace korvana::display
