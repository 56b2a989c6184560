/*
 * Paints coloured rectangles and textures, and steps a clip through its frames. Each tick moves a
 * fractional position, whose whole part picks the texture; that goes into the inherited field
 * which the image's paint reads.
 */
#include "platform/display/image.h"

#include "platform/display/render/painter.h"

#include <cmath>

namespace korvana::display {

Quad::Quad(double width, double height, Color fill, double opacity) : color(fill), area_{0, 0, width, height} {
    alpha = opacity;
}

void Quad::paint(Painter& painter) {
    painter.fillRect(area_, color);
}

void Image::paint(Painter& painter) {
    painter.drawTexture(texture, tint);
}

MovieClip::MovieClip(std::vector<Texture> frames, double fps) : frames_(std::move(frames)), fps_(fps) {
    showCurrentFrame();
}

void MovieClip::play() {
    // A clip that ran out starts over; a paused one goes on from where it was.
    if (position_ >= static_cast<double>(frames_.size()))
        stop();
    startAnimating(*this);
}

void MovieClip::pause() {
    stopAnimating();
}

void MovieClip::stop() {
    pause();
    position_ = 0;
    showCurrentFrame();
}

std::size_t MovieClip::currentFrame() const {
    // A finished clip keeps a position at or beyond the size, so it stays on the last frame.
    return frames_.empty() ? 0 : std::min(static_cast<std::size_t>(position_), frames_.size() - 1);
}

void MovieClip::advanceTime(double seconds) {
    // Sixtieths do not add up to whole frames exactly; the nudge keeps a frame from coming a tick late.
    position_ += seconds * fps_ + 1e-9;
    const auto length = static_cast<double>(frames_.size());
    const bool ended = position_ >= length;
    // A long step may pass several loops but sends COMPLETE once: with 3 frames, 7.5 becomes 1.5.
    if (ended && loop && length > 0)
        position_ = std::fmod(position_, length);
    else if (ended)
        pause();
    showCurrentFrame();
    // Sent last, so that a listener's call to play or stop is not overruled here.
    if (ended)
        events().dispatch(COMPLETE);
}

void MovieClip::showCurrentFrame() {
    if (!frames_.empty())
        texture = frames_[currentFrame()];
}

} // namespace korvana::display
