#include "platform/controls/label.h"

namespace korvana::controls {
namespace {

/// Wider and higher than any stage, so that the words neither wrap nor shrink.
constexpr double unbounded = 100'000;

} // namespace

Label::Label(std::string_view text, display::TextStyle style)
    : field_(add<display::TextField>(unbounded, unbounded, text, std::move(style))) {
    field_.style.align = display::Align::Left;
    field_.style.valign = display::VAlign::Top;
}

} // namespace korvana::controls
