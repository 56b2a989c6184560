#include "platform/display/text_field.h"

#include "platform/display/render/painter.h"
#include "platform/display/text/text_layout.h"

namespace korvana::display {

TextField::TextField(double width, double height, std::string_view text, TextStyle textStyle)
    : style(std::move(textStyle)), text_(text), box_{0, 0, width, height}, layout_(std::make_unique<TextLayout>()) {}

TextField::~TextField() = default;

void TextField::setText(std::string_view text) {
    text_ = text;
}

Rect TextField::textBounds() const {
    return layout().bounds();
}

void TextField::setSize(double width, double height) {
    box_ = {0, 0, width, height};
}

TextLayout& TextField::layout() const {
    layout_->update(text_, style, box_);
    return *layout_;
}

void TextField::onEnterStage() {
    // Takes hold of a bitmap font before its store can be emptied, and finds a missing font although nothing is drawn.
    layout();
}

void TextField::paint(Painter& painter) {
    layout().paint(painter);
    if (!border)
        return;
    for (const Rect& edge : {Rect{0, 0, box_.width, 1}, Rect{0, box_.height - 1, box_.width, 1},
                             Rect{0, 0, 1, box_.height}, Rect{box_.width - 1, 0, 1, box_.height}})
        painter.fillRect(edge, style.color);
}

} // namespace korvana::display
