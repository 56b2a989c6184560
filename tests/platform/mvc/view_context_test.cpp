/*
 * Checks when mediators are made for views and when they are removed again. A root context maps
 * the module class for injection, so a module that enters the tree gets a context of its own,
 * which in turn maps mediators for the module and the knobs in it. These mediators write into one
 * diary held by the root's injector: "+" when registered, "-" when removed and "!" when they hear
 * GOODBYE. Reading the diary empties it, so each expectation covers what happened since the last
 * reading.
 */
#include "platform/display/stage.h"
#include "platform/mvc/view/view_context.h"

#include <gtest/gtest.h>

namespace korvana::mvc {
namespace {

using display::Container;

constexpr Event<> TAPPED{"Test.TAPPED"};
constexpr Event<> LEAVE{"Test.LEAVE"};
constexpr Event<> GOODBYE{"Test.GOODBYE"};

struct Diary {
    std::string text;
    std::string take() { return std::exchange(text, {}); }
};

struct Knob : Container {};
// Derives from a mapped class without being mapped itself, to show that a mapping does not extend
// to subclasses.
struct FancyKnob : Knob {};

/// Writes what happens to it into the diary, and turns its view's tap into a request to leave.
struct NotingMediator : Mediator<Container> {
    // The name is the extra argument given to the mapping. The diary is found through the parent
    // injector, so the mediators of a module write to the root's diary.
    NotingMediator(Injector& injector, const char* name) : diary(injector.get<Diary>()), name(name) {}

    void onRegister() override {
        note("+");
        listenToModules(GOODBYE, [this] { note("!"); });
        listenToView(TAPPED, [this] {
            // LEAVE goes first, so whatever its listener does to the module has been done when
            // GOODBYE follows. That order lets the tests see whether the mediators still hear the
            // rest of the turn.
            dispatchToModules(LEAVE);
            dispatchToModules(GOODBYE);
        });
    }
    void onRemove() override { note("-"); }
    void note(const char* what) { diary.text += what + name + " "; }

    Diary& diary;
    std::string name;
};

struct Module : Container {
    struct ModuleContext : ViewContext {
        using ViewContext::ViewContext;
        void startup() override {
            mediators().map<Module, NotingMediator>("module");
            mediators().map<Knob, NotingMediator>("knob");
        }
    };

    // Called when the root context injects the module. The context is built on the module as its
    // view and on the parent's injector, and its mappings take effect with start.
    void inject(Injector& parent) {
        context = std::make_unique<ModuleContext>(*this, parent);
        context->start();
    }

    std::unique_ptr<ViewContext> context;
};

struct ViewContextTest : testing::Test {
    struct RootContext : ViewContext {
        using ViewContext::ViewContext;
        void startup() override {
            injector().mapSingleton<Diary>();
            mediators().mapInjection<Module>();
        }
    };

    ViewContextTest() { root.start(); }
    std::string notes() { return root.injector().get<Diary>().take(); }

    display::Stage stage;
    Container& shell = stage.add<Container>();
    // Declared after the stage, so the context is destroyed before the views it watches.
    RootContext root{shell};
};

TEST_F(ViewContextTest, MediatorsComeWithTheirViewsByExactClass) {
    Module& module = shell.add<Module>();
    EXPECT_EQ(notes(), "+module ");

    // The panel is filled while outside the tree, so its knobs get no mediators yet. The knob put
    // directly into the shell lies outside the module, whose context alone maps knobs.
    const auto panel = make<Container>();
    panel->add<Knob>();
    panel->add<FancyKnob>();
    shell.add<Knob>();
    EXPECT_EQ(notes(), "");

    module.addChild(panel);
    // One note for two knobs: the fancy one is passed over.
    EXPECT_EQ(notes(), "+knob ");
    panel->removeFromParent();
    EXPECT_EQ(notes(), "-knob ");
}

TEST_F(ViewContextTest, AViewThatIsPutBackInTheSameTurnKeepsItsMediatorOnlyInsideItsContext) {
    Module& module = shell.add<Module>();
    const auto knob = make<Knob>();
    module.addChild(knob);
    notes();

    // Adding the knob elsewhere takes it out of its old parent. Since both happen in one turn and
    // it ends up inside the same module, the mediator stays and nothing is noted.
    Turn::run([&] { module.add<Container>().addChild(knob); });
    EXPECT_EQ(notes(), "");
    // The knob is still on the stage, but outside the module's context, so its mediator goes.
    Turn::run([&] { shell.addChild(knob); });
    EXPECT_EQ(notes(), "-knob ");
}

TEST_F(ViewContextTest, AButtonMayDisposeItsOwnModuleWhichHearsTheRestOfThatTurnAndNoMore) {
    Module& module = shell.add<Module>();
    Knob& knob = module.add<Knob>();
    // Tells whether the context is gone without keeping it alive.
    const Weak<Context> context(*module.context);
    root.bus().listen(LEAVE, root, [&] { module.removeFromParent(true); });
    notes();

    knob.events().dispatch(TAPPED);
    // The module is already out of the tree when GOODBYE is sent, yet both mediators hear it.
    // Their removal follows at the end of the turn, and the context goes with its module.
    EXPECT_EQ(notes(), "!module !knob -module -knob ");
    EXPECT_FALSE(context);

    root.bus().dispatch(GOODBYE);
    EXPECT_EQ(notes(), "");
}

TEST_F(ViewContextTest, AContextDisposedFromInsideIsSilentAtOnce) {
    Module& module = shell.add<Module>();
    Knob& knob = module.add<Knob>();
    // Unlike removing the view, disposing the context does not wait for the end of the turn. The
    // GOODBYE sent next finds no listener, so there is no "!", and a knob added later gets no
    // mediator.
    root.bus().listen(LEAVE, root, [&] { module.context->dispose(); });
    notes();

    knob.events().dispatch(TAPPED);
    module.add<Knob>();
    EXPECT_EQ(notes(), "-module -knob ");
}

} // namespace
} // namespace korvana::mvc
