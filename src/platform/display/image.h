#pragma once

#include "platform/display/display_object.h"
#include "platform/display/texture.h"
#include "platform/runtime/clock.h"

#include <vector>

namespace korvana::display {

/// A rectangle of one colour.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color fill = 0xFFFFFF, double opacity = 1);

    Color color;

    Rect localBounds() const override { return area_; }
    void paint(Painter& painter) override;

private:
    Rect area_;
};

/// Shows a texture at the texture's own size.
class Image : public DisplayObject {
public:
    explicit Image(Texture shown = {}) : texture(std::move(shown)) {}

    Texture texture;
    Color tint = 0xFFFFFF;

    Rect localBounds() const override { return {0, 0, texture.width(), texture.height()}; }
    std::string_view shownTexture() const override { return texture.name(); }
    void paint(Painter& painter) override;
};

/// Shows a list of textures one after another on the frame clock, once `play()` is called.
class MovieClip : public Image, private runtime::Animatable {
public:
    /// The last frame has been shown for its time: once, or at the end of every loop.
    static constexpr Event<> COMPLETE{"complete"};
    static constexpr double defaultFps = 12;

    explicit MovieClip(std::vector<Texture> frames, double fps = defaultFps);

    bool loop = true;

    void play();
    void pause();
    /// Pauses and goes back to the first frame.
    void stop();
    bool isPlaying() const { return isAnimating(); }

    std::size_t currentFrame() const;

private:
    void advanceTime(double seconds) override;
    void showCurrentFrame();

    std::vector<Texture> frames_;
    double fps_;
    double position_ = 0; ///< In frames.
};

} // namespace korvana::display
