/*
 * Turns pointer input into presses on a stage, and the stage and its overlay into frames in a
 * window. Input arrives in frame pixels and is scaled to stage units; drawing goes the other way,
 * through the viewport to the surface. Each frame fills a draw list from both trees, which the
 * renderer then draws. The renderer is made by the first call that prepares to draw, and until
 * then the frame tick leaves textures alone.
 */
#include "platform/display/engine.h"

#include "platform/display/render/painter.h"
#include "platform/display/render/renderer.h"
#include "platform/display/render/texture_page.h"
#include "platform/display/render/upload_queue.h"
#include "platform/display/text/font.h"
#include "platform/display/text/glyph_atlas.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/runtime.h"

#include <chrono>
#include <stdexcept>

namespace korvana::display {
namespace {

Engine* currentEngine = nullptr;

} // namespace

struct Engine::State : Owner {
    explicit State(runtime::PixelSize frameSize)
        : frame(frameSize), stage(frameSize.width, frameSize.height), overlay(frameSize.width, frameSize.height) {}

    void onPointer(const runtime::PointerInput& input) {
        using enum runtime::PointerInput::Phase;
        const Rect& viewport = stage.viewport;
        // Takes off the viewport's offset and rescales, the inverse of stageToFrame: with a stage
        // 1000 wide and a viewport at x 100, 500 wide, an input x of 350 becomes 500. Points
        // outside the viewport are not clamped here.
        const Point point{(input.x - viewport.x) * stage.stageWidth / viewport.width,
                          (input.y - viewport.y) * stage.stageHeight / viewport.height};
        if (!started || input.phase == Cancelled)
            stage.cancelPress();
        else if (input.phase == Began)
            stage.press(point);
        else if (input.phase == Moved)
            stage.drag(point);
        else
            stage.release(point);
    }

    Rect viewportOnSurface(const runtime::Window& window) const {
        const runtime::PixelArea picture = window.pictureArea();
        // The casts come before the division, so that no integer division can drop the fraction. A
        // frame 1920 wide shown 960 wide at x 10 gives a = 0.5 and tx = 10, which puts a viewport
        // edge at 200 on 110.
        const Matrix frameToSurface{.a = static_cast<double>(picture.width) / frame.width,
                                    .d = static_cast<double>(picture.height) / frame.height,
                                    .tx = static_cast<double>(picture.x),
                                    .ty = static_cast<double>(picture.y)};
        return frameToSurface.apply(stage.viewport);
    }

    /// Each frame uploads so much of what waits, and one page at least.
    static constexpr auto uploadBudget = std::chrono::milliseconds(4);

    // The renderer must exist: draw makes it first, and the other callers test for it.
    void tendTextures() {
        tended = true;
        renderer->deleteUnusedTextures();
        UploadQueue::shared().feed(*renderer, uploadBudget);
    }

    runtime::PixelSize frame;
    // Declared ahead of the fonts and the stages, so it is destroyed after them.
    std::optional<Renderer> renderer;
    DrawList drawList;
    FontLibrary fonts;
    EventDispatcher events{EventDispatcher::Tracing::On};
    Stage stage;
    Stage overlay;
    bool started = true;
    int drawCalls = 0;
    /// Since the last tick of the frame clock.
    bool tended = false;
};

Engine::Engine(runtime::PixelSize frameSize) {
    if (currentEngine)
        throw std::logic_error("There is a display engine already");
    state_ = std::make_unique<State>(frameSize);
    runtime::events().listen(runtime::RuntimeEventType::POINTER, *state_, &State::onPointer);
    runtime::everyFrame(*state_, [this](double) {
        state_->stage.checkPress();
        // A loop that steps without drawing each frame, as tests and tools do, still puts its pictures up.
        if (state_->renderer && !std::exchange(state_->tended, false))
            state_->tendTextures();
    });
    // Set last, so that a constructor that throws leaves no pointer to a dead engine.
    currentEngine = this;
}

Engine::~Engine() {
    // Views may still look for the engine while they go.
    Turn::run([this] { state_->stage.removeChildren(true); });
    // Closed while the renderer is still there, since state_ is destroyed only after this body.
    UploadQueue::shared().close();
    currentEngine = nullptr;
}

Engine& Engine::current() {
    if (!currentEngine)
        throw std::logic_error("There is no display engine");
    return *currentEngine;
}

Engine* Engine::find() {
    return currentEngine;
}

Stage& Engine::stage() {
    return state_->stage;
}

Container& Engine::nativeOverlay() {
    return state_->overlay;
}

EventDispatcher& Engine::events() {
    return state_->events;
}

void Engine::start() {
    state_->started = true;
}

void Engine::stop() {
    state_->started = false;
    // Without this, a press under way could last until the next pointer input.
    state_->stage.cancelPress();
}

Point Engine::stageToFrame(Point point) const {
    const Stage& stage = state_->stage;
    return {stage.viewport.x + point.x * stage.viewport.width / stage.stageWidth,
            stage.viewport.y + point.y * stage.viewport.height / stage.stageHeight};
}

void Engine::prepareToDraw() {
    State& state = *state_;
    if (state.renderer)
        return;
    state.renderer.emplace();
    UploadQueue::shared().open();
    state.renderer->warm(static_cast<int>(Renderer::paintedStates().size()));
}

void Engine::draw(runtime::Window& window) {
    State& state = *state_;
    prepareToDraw();
    tendTextures();
    state.drawList.clear();
    state.fonts.atlas().trim();
    // When stopped, the list stays empty but still goes to the renderer, and the draw call count
    // is renewed.
    if (state.started) {
        // Both trees go through one painter set up with the stage's size, which keeps the overlay
        // in the stage's units.
        Painter painter(state.drawList, state.viewportOnSurface(window),
                        {state.stage.stageWidth, state.stage.stageHeight});
        painter.paint(state.stage);
        painter.paint(state.overlay);
    }
    state.drawCalls = state.renderer->draw(state.drawList, window.surfaceSize());
}

void Engine::tendTextures() {
    if (state_->renderer)
        state_->tendTextures();
}

Bitmap Engine::capture(runtime::Window& window) {
    draw(window);
    // The draw above has made the renderer, so it can be dereferenced.
    return state_->renderer->readBack(window.surfaceSize());
}

int Engine::drawCalls() const {
    return state_->drawCalls;
}

} // namespace korvana::display
