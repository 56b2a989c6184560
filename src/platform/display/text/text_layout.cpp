/*
 * Turns a text into placed glyphs in three steps: shaping splits it into paragraphs of glyphs,
 * fitting wraps them into lines at a size that suits the box, and placing gives the glyphs their
 * pens. Glyphs are shaped once in ems, so trying a smaller size needs only new line breaks. Runs
 * are index ranges into the shaped glyphs and hold until the next shaping.
 */
#include "platform/display/text/text_layout.h"

namespace korvana::display {
namespace {

// Coarse steps, so that a number which counts up in a tight box needs few sizes of glyph.
constexpr double shrinkStep = 0.94;
// The last step leaves about 23% of the size asked for; after that the text may overflow.
constexpr int mostShrinkSteps = 24;

/// The share of the spare room that lies before the text.
template <class Alignment>
double leadingShare(Alignment alignment) {
    // Relies on the order of the enumerators: 0, 1 and 2 give 0, 0.5 and 1.
    return static_cast<int>(alignment) / 2.0;
}

} // namespace

void TextLayout::update(const std::string& text, const TextStyle& style, const Rect& box) {
    if (text == text_ && style == style_ && box == box_)
        return;
    // The font is kept while its name stays the same, which also keeps a bitmap font alive for
    // this text.
    if (style.font != style_.font)
        font_.reset();
    text_ = text;
    style_ = style;
    box_ = box;
    placed_.clear();
    bounds_ = {};
    if (!font_ && !text.empty())
        font_ = FontLibrary::find(style.font);
    if (!font_)
        return;
    shape();
    fit();
    place();
}

void TextLayout::shape() {
    shaped_.clear();
    paragraphs_.clear();
    // A line break at the end yields one more, empty paragraph, while an empty text yields none.
    for (std::size_t begin = 0, end = 0; end < text_.size(); begin = end + 1) {
        end = std::min(text_.find('\n', begin), text_.size());
        const std::size_t first = shaped_.size();
        font_->shape(std::string_view(text_).substr(begin, end - begin), shaped_);
        paragraphs_.push_back({first, shaped_.size()});
    }
}

Rect TextLayout::usableBox() const {
    const double outline = style_.glow ? style_.glow->size / 2 : 0;
    return {box_.x + outline, box_.y, box_.width - 2 * outline, box_.height};
}

double TextLayout::widthOf(Run run) const {
    if (run.begin == run.end)
        return 0;
    const ShapedGlyph& last = shaped_[run.end - 1];
    return (last.x + last.advance - shaped_[run.begin].x) * size_;
}

void TextLayout::fit() {
    const Rect room = usableBox();
    size_ = style_.size == TextStyle::nativeSize ? font_->nativeSize : style_.size;
    // Wraps anew at every size, since smaller letters may need fewer lines.
    for (int step = 0;; ++step, size_ *= shrinkStep) {
        lines_.clear();
        for (const Run paragraph : paragraphs_)
            wrap(paragraph, room.width);
        const auto breaks = static_cast<double>(lines_.size()) - 1;
        // A single line never counts as too high. Three lines at size 20 with a line height of 1.2
        // need (1 + 2 * 1.2) * 20 = 68.
        const bool tooHigh = breaks > 0 && (1 + breaks * font_->lineHeight) * size_ > room.height;
        const bool tooWide = std::ranges::any_of(lines_, [&](Run line) { return widthOf(line) > room.width; });
        if ((!tooHigh && !tooWide) || step == mostShrinkSteps)
            return;
    }
}

void TextLayout::wrap(Run paragraph, double width) {
    std::size_t begin = paragraph.begin;
    std::optional<std::size_t> blank;
    for (std::size_t index = begin; index < paragraph.end; ++index) {
        if (shaped_[index].isBlank) {
            blank = index;
        } else if (blank && widthOf({begin, index + 1}) > width) {
            // The line ends before the last blank and the next one begins after it, so that blank
            // belongs to neither. A word without a blank before it is not broken; `fit` shrinks
            // the text instead.
            lines_.push_back({begin, *blank});
            begin = *std::exchange(blank, std::nullopt) + 1;
        }
    }
    // An empty paragraph adds an empty line, which keeps its height.
    lines_.push_back({begin, paragraph.end});
}

void TextLayout::place() {
    const Rect room = usableBox();
    const double leading = font_->lineHeight * size_;
    const double height = leading * static_cast<double>(lines_.size());
    double top = room.y + (room.height - height) * leadingShare(style_.valign);
    for (const Run& line : lines_) {
        const double width = widthOf(line);
        const Rect area{room.x + (room.width - width) * leadingShare(style_.align), top, width, leading};
        // Capitals and digits sit in the middle of their line, whatever room the font leaves above and below them.
        const double baseline = area.center().y + font_->capHeight * size_ / 2;
        // Positions count from the paragraph's start, so the x of the line's first glyph is
        // subtracted.
        for (std::size_t index = line.begin; index < line.end; ++index) {
            const ShapedGlyph& glyph = shaped_[index];
            if (!glyph.isBlank)
                placed_.push_back({glyph.id, {area.x + (glyph.x - shaped_[line.begin].x) * size_, baseline}});
        }
        // The first line replaces the empty bounds, which would otherwise pull the origin into the
        // union.
        bounds_ = &line == &lines_.front() ? area : bounds_.united(area);
        top += leading;
    }
}

void TextLayout::paint(Painter& painter) const {
    if (!placed_.empty() && size_ > 0)
        font_->paint(painter, placed_, size_, style_);
}

} // namespace korvana::display
