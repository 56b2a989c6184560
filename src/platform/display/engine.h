#pragma once

#include "platform/display/bitmap.h"
#include "platform/display/stage.h"
#include "platform/display/texture.h"
#include "platform/runtime/window.h"

#include <functional>
#include <memory>
#include <vector>

namespace korvana::display {

/// Joins a stage to the runtime: it routes the pointer to the stage, holds the fonts and draws frames. There is one
/// at a time, inside a Runtime's life. It touches the GPU only once it has been asked to draw, and then with the
/// context of that window, which must outlive it.
class Engine {
public:
    /// The stage and its viewport start out as the whole frame.
    explicit Engine(runtime::PixelSize frameSize);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Throws std::logic_error when there is none.
    static Engine& current();
    /// The one there is, or null.
    static Engine* find();

    /// Set its `stageWidth`, `stageHeight` and `viewport` (in pixels of the frame) at start-up.
    Stage& stage();
    /// Drawn over the stage, in the stage's coordinates. It takes no presses.
    Container& nativeOverlay();
    /// For what the application announces on the engine itself.
    EventDispatcher& events();

    /// A stopped engine draws nothing and takes no input. A new one is started.
    void start();
    void stop();

    /// Where a point of the stage is in the frame: what to send as pointer input to press it.
    Point stageToFrame(Point point) const;

    /// The GPU's part of a frame before it is drawn, done with the drawing, where the driver's work is: the textures
    /// of pages that have gone are deleted first, so that a screen that replaces another does not hold both, and then
    /// some of what waits goes up. What an upload finishes may change the screen, and the frame shows it. A frame
    /// that is not drawn calls it in its place, or the next tick of the frame clock does it.
    void tendTextures();
    /// Makes ready to draw in the window before its first frame: the renderer, and every way of drawing compiled,
    /// which a driver does the first time it draws in one, in tens of milliseconds each on a new device. The first
    /// frame does it when it has not been done.
    void prepareToDraw();
    /// Draws a frame, after `tendTextures`. The caller presents it.
    void draw(runtime::Window& window);
    /// Draws a frame and reads it back.
    Bitmap capture(runtime::Window& window);
    /// Of the last frame.
    int drawCalls() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace korvana::display
