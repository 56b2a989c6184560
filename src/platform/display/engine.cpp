#include "platform/display/engine.h"

#include "platform/display/render/painter.h"
#include "platform/display/render/renderer.h"
#include "platform/display/render/texture_page.h"
#include "platform/display/text/font.h"
#include "platform/display/text/glyph_atlas.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/runtime.h"

#include <chrono>
#include <deque>
#include <set>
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
        const Matrix frameToSurface{.a = static_cast<double>(picture.width) / frame.width,
                                    .d = static_cast<double>(picture.height) / frame.height,
                                    .tx = static_cast<double>(picture.x),
                                    .ty = static_cast<double>(picture.y)};
        return frameToSurface.apply(stage.viewport);
    }

    /// Some textures of one load, and what follows when all are on the GPU.
    struct Upload {
        std::vector<std::weak_ptr<TexturePage>> pages;
        std::function<void()> done;
    };

    /// Each frame does so much of it, and one page at least.
    static constexpr auto uploadBudget = std::chrono::milliseconds(4);

    void uploadSome() {
        const auto start = std::chrono::steady_clock::now();
        while (!uploads.empty()) {
            Upload& next = uploads.front();
            for (; !next.pages.empty() && std::chrono::steady_clock::now() - start < uploadBudget;
                 next.pages.pop_back())
                if (const auto page = next.pages.back().lock())
                    renderer->upload(*page);
            if (!next.pages.empty())
                return;
            const auto done = std::move(next.done);
            uploads.pop_front();
            done();
        }
    }

    runtime::PixelSize frame;
    std::optional<Renderer> renderer;
    std::deque<Upload> uploads;
    DrawList drawList;
    FontLibrary fonts;
    EventDispatcher events{EventDispatcher::Tracing::On};
    Stage stage;
    Stage overlay;
    bool started = true;
    int drawCalls = 0;
};

Engine::Engine(runtime::PixelSize frameSize) {
    if (currentEngine)
        throw std::logic_error("There is a display engine already");
    state_ = std::make_unique<State>(frameSize);
    runtime::events().listen(runtime::RuntimeEventType::POINTER, *state_, &State::onPointer);
    runtime::everyFrame(*state_, [this](double) {
        state_->stage.checkPress();
        if (state_->renderer)
            state_->uploadSome();
    });
    currentEngine = this;
}

Engine::~Engine() {
    // Views may still look for the engine while they go.
    Turn::run([this] { state_->stage.removeChildren(true); });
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
    state_->stage.cancelPress();
}

Point Engine::stageToFrame(Point point) const {
    const Stage& stage = state_->stage;
    return {stage.viewport.x + point.x * stage.viewport.width / stage.stageWidth,
            stage.viewport.y + point.y * stage.viewport.height / stage.stageHeight};
}

void Engine::upload(const std::vector<Texture>& textures, const Owner& owner, std::function<void()> done) {
    if (!state_->renderer)
        return done();
    State::Upload upload{.done = owner.guard(std::move(done))};
    // The parts of an atlas share its page. A picture that waits as a file goes up when it is first drawn.
    std::set<const TexturePage*> pages;
    for (const Texture& texture : textures) {
        if (!texture)
            continue;
        const std::shared_ptr<TexturePage>& page = texture.cut()->page;
        if (!page->holdsFile() && pages.insert(page.get()).second)
            upload.pages.push_back(page);
    }
    state_->uploads.push_back(std::move(upload));
}

void Engine::draw(runtime::Window& window) {
    State& state = *state_;
    if (!state.renderer)
        state.renderer.emplace();
    state.drawList.clear();
    state.fonts.atlas().trim();
    if (state.started) {
        Painter painter(state.drawList, state.viewportOnSurface(window),
                        {state.stage.stageWidth, state.stage.stageHeight});
        painter.paint(state.stage);
        painter.paint(state.overlay);
    }
    state.drawCalls = state.renderer->draw(state.drawList, window.surfaceSize());
}

Bitmap Engine::capture(runtime::Window& window) {
    draw(window);
    return state_->renderer->readBack(window.surfaceSize());
}

int Engine::drawCalls() const {
    return state_->drawCalls;
}

} // namespace korvana::display
