#pragma once

#include "bg/common/view/screen.h"
#include "core/view/modules.h"
#include "platform/mvc/view/view_context.h"

namespace korvana::bg {

struct MiniGameDescriptor;

/// The root view of a mini-game. Its machine makes it, places and sizes it, and adds it; it then runs by itself until
/// it sends "ModuleEventType.BONUS_GAME_COMPLETED". Disposing it empties the bonus asset store.
class Main : public display::Container, public core::IMiniGameModule {
public:
    explicit Main(const MiniGameDescriptor& game, double baseMultiplier = 1);

    const MiniGameDescriptor& game() const { return game_; }
    double baseMultiplier() const { return baseMultiplier_; }

    void inject(mvc::Injector& parentInjector) override;

    void showPreLoader();
    /// Puts up the dimmed board that lies beneath every screen, and sets the layout scale.
    void init();

    /// Disposes the screens that are up and shows this one.
    void showScreen(std::shared_ptr<display::DisplayObject> screen);
    void showScreenOnTop(std::shared_ptr<display::DisplayObject> screen);

private:
    void onDispose() override;
    void centerOnScreen(display::DisplayObject& node) const;

    const MiniGameDescriptor& game_;
    double baseMultiplier_;
    std::optional<LayoutManager> layoutManager_;
    std::vector<std::shared_ptr<display::DisplayObject>> screens_;
    std::unique_ptr<mvc::ViewContext> context_;
};

/// A row of a mini-game's screen table: given the context's events, it ties one of them to a change of screen.
using ScreenChange = std::function<void(EventDispatcher& events, Main& main)>;

/// On `event`, a new `View` takes the place of the screens that are up. It is made from the payload, if there is one.
template <class View, class Payload>
ScreenChange show(Event<Payload> event) {
    return [event](EventDispatcher& events, Main& main) {
        events.listen(event, main, [&main]([[maybe_unused]] const Payload& payload) {
            if constexpr (std::is_same_v<Payload, NoPayload>)
                main.showScreen(make<View>());
            else
                main.showScreen(make<View>(payload));
        });
    };
}

/// On `event`, a new `View` is laid over the screens that are up.
template <class View>
ScreenChange showOnTop(Event<> event) {
    return [event](EventDispatcher& events, Main& main) {
        events.listen(event, main, [&main] { main.showScreenOnTop(make<View>()); });
    };
}

} // namespace korvana::bg
