/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's events into calls on the runtime.
 * Video holds SDL's video side for as long as a Window, or a single desktopSize() call, needs it.
 * The frame's size is fixed when the window is made, while the surface may change; letterbox()
 * links the two, for drawing and, in pumpEvents(), for bringing pointer positions back into frame
 * pixels.
 */
#include "platform/runtime/window.h"

#include "platform/base/turn.h"
#include "platform/runtime/runtime.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace korvana::runtime {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Keeps SDL's video side up.
class Video {
public:
    explicit Video(bool offscreen) {
        // Clears the override that an earlier offscreen window may have left, so that the
        // environment's choice of driver counts again.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (offscreen)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Without a window to close, an interrupt must end the program in the usual way.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            fail("No display could be opened");
        // SDL falls back on drivers that show nothing, which helps only those who asked for them.
        const std::string driver = SDL_GetCurrentVideoDriver();
        // An empty hint means that neither this code nor the environment named a driver, so a
        // driver without a display was SDL's own choice.
        if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
            // The destructor does not run when the constructor throws, so the subsystem is given
            // back here.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("No display could be opened: the game needs an X11 or a Wayland desktop.");
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

} // namespace

struct Window::Native {
    explicit Native(bool offscreen) : video(offscreen) {}

    // The order matters: members are destroyed from the last to the first, so the context goes
    // before its window and the window before SDL's video side.
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, &SDL_GL_DeleteContext};
    PixelSize frame;
    // Whether a press is under way, that is, Began was announced and neither Ended nor Cancelled
    // has followed.
    bool pressed = false;
};

PixelArea letterbox(PixelSize frame, PixelSize surface) {
    // The smaller factor makes both sides fit. A frame of 1280x720 on a surface of 1920x1200 has
    // 1.5 and 1.67; with 1.5 the picture is 1920x1080 at (0, 60).
    const double factor =
        std::min(static_cast<double>(surface.width) / frame.width, static_cast<double>(surface.height) / frame.height);
    // At least one pixel, because pumpEvents() divides by the picture's sides.
    const int width = std::max(static_cast<int>(std::lround(frame.width * factor)), 1);
    const int height = std::max(static_cast<int>(std::lround(frame.height * factor)), 1);
    return {(surface.width - width) / 2, (surface.height - height) / 2, width, height};
}

// Breaks a line only once a letter overruns it, at the last blank before that letter. With width
// 7, "aaa bbb ccc" passes the limit at the first c, and the blank before it becomes the break:
// "aaa bbb", then "ccc". A word longer than the width stays whole.
std::string wrapped(const std::string& text, std::size_t width) {
    std::string lines;
    std::size_t lineStart = 0;
    std::size_t lastBlank = std::string::npos;
    for (const char letter : text) {
        lines += letter;
        if (letter == '\n') {
            lineStart = lines.size();
            lastBlank = std::string::npos;
        } else if (letter == ' ') {
            lastBlank = lines.size() - 1;
        } else if (lines.size() - lineStart > width && lastBlank != std::string::npos) {
            lines[lastBlank] = '\n';
            // The letters after the replaced blank already belong to the new line and count
            // towards its length.
            lineStart = lastBlank + 1;
            lastBlank = std::string::npos;
        }
    }
    return lines;
}

void showStartUpProblem(const std::string& title, const std::string& message) {
    // The system's box does not wrap its words, and a long line would make it wider than a small screen.
    constexpr std::size_t lineLength = 56;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrapped(message, lineLength).c_str(), nullptr);
}

PixelSize desktopSize() {
    const Video video(false);
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0)
        fail("The desktop's size is not known");
    return {desktop.w, desktop.h};
}

Window::Window(const WindowOptions& options) : native_(std::make_unique<Native>(options.offscreen)) {
    // SDL reads these attributes when it makes the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto colour : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(colour, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    native_->frame = options.size;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        // desktopSize() starts and quits the video subsystem once more; SDL counts these calls, so
        // the one held by native_ stays up.
        native_->frame = desktopSize();
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    native_->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           native_->frame.width, native_->frame.height, flags));
    if (native_->window)
        native_->context.reset(SDL_GL_CreateContext(native_->window.get()));
    // Covers both failures, since without a window no context was tried.
    if (!native_->context)
        fail("No window with an OpenGL ES context could be made");
    // Asks that present() wait for the display's refresh.
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

PixelSize Window::frameSize() const {
    return native_->frame;
}

PixelSize Window::surfaceSize() const {
    PixelSize size;
    // Counted in pixels, which on a high-density display are more than the window's units that
    // SDL_GetWindowSize() gives.
    SDL_GL_GetDrawableSize(native_->window.get(), &size.width, &size.height);
    return size;
}

void Window::present() {
    SDL_GL_SwapWindow(native_->window.get());
}

bool Window::pumpEvents(Runtime& runtime, int waitMilliseconds) {
    using Phase = PointerInput::Phase;
    // SDL reports the first finger as the mouse, which makes the two one pointer.
    const auto point = [this](Phase phase, int x, int y) {
        // Lets Began through only when nothing is pressed, and the other phases only when
        // something is. A second Began, a hover and a release without a press all end here.
        if (native_->pressed == (phase == Phase::Began))
            return;
        native_->pressed = phase == Phase::Began || phase == Phase::Moved;
        PixelSize window;
        // Mouse events come in window units, not in drawable pixels, so the picture is laid out in
        // window units here.
        SDL_GetWindowSize(native_->window.get(), &window.width, &window.height);
        const PixelArea picture = letterbox(frameSize(), window);
        // In a 640x400 window a 1280x720 frame is shown as 640x360 at (0, 20), so the point (320,
        // 200) becomes (640, 360). Points on the black bars fall outside the frame: y = 0 becomes
        // -40.
        const PointerInput input{phase, static_cast<double>(x - picture.x) * frameSize().width / picture.width,
                                 static_cast<double>(y - picture.y) * frameSize().height / picture.height};
        Turn::run([&] { events().dispatch(RuntimeEventType::POINTER, input); });
    };

    SDL_Event event;
    // Only the first event is waited for; the rest are taken until the queue is empty.
    for (int any = SDL_WaitEventTimeout(&event, waitMilliseconds); any != 0; any = SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                point(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Began : Phase::Ended, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            point(Phase::Moved, event.motion.x, event.motion.y);
            break;
        case SDL_WINDOWEVENT: {
            // Only minimising makes the game inactive. Losing the focus just cancels a press,
            // whose release might go to another window.
            const bool active = (SDL_GetWindowFlags(native_->window.get()) & SDL_WINDOW_MINIMIZED) == 0;
            if (!active || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                point(Phase::Cancelled, 0, 0);
            runtime.setActive(active);
            break;
        }
        default:
            break;
        }
    }
    return true;
}

} // namespace korvana::runtime
