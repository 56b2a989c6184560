#pragma once

#include <memory>
#include <string>

namespace korvana::runtime {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

struct PixelArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelArea&) const = default;
};

/// The largest centred area of `surface` that has the shape of `frame`.
PixelArea letterbox(PixelSize frame, PixelSize surface);

/// The size that a full-screen window has. Throws as Window does when there is no display.
PixelSize desktopSize();

/// Tells the player why the program cannot start, in a window of its own that waits for them; nothing when there is no
/// display.
void showStartUpProblem(const std::string& title, const std::string& message);

/// The text with blanks turned into line breaks, so that no line is longer than `width` letters where a blank allows.
std::string wrapped(const std::string& text, std::size_t width);

struct WindowOptions {
    std::string title;
    PixelSize size{1280, 720};
    /// Covers the desktop, whose size then becomes the frame's.
    bool fullscreen = false;
    /// Needs no display: a real context whose frames can only be read back.
    bool offscreen = false;
};

/// A window with an OpenGL ES context (2.0 or later), current on this thread for as long as it lives.
/// It needs no Runtime.
class Window {
public:
    /// Throws std::runtime_error with a line for the player when there is no display or no context.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The size that the game is laid out for: the window's first size. It never changes.
    PixelSize frameSize() const;
    /// The pixels that there are to draw on now.
    PixelSize surfaceSize() const;
    /// Where the frame goes on the surface; the rest is black.
    PixelArea pictureArea() const { return letterbox(frameSize(), surfaceSize()); }

    /// Shows what has been drawn.
    void present();

private:
    friend class Runtime;
    struct Native;

    /// Hands the system's events to the runtime, waiting up to so long for the first. False once the player has quit.
    bool pumpEvents(class Runtime& runtime, int waitMilliseconds);

    std::unique_ptr<Native> native_;
};

} // namespace korvana::runtime
