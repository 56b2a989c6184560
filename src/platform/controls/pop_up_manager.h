#pragma once

#include "platform/display/display_object.h"

#include <functional>
#include <memory>

namespace korvana::controls {

/// Makes what is laid under a modal pop-up. The manager stretches it over the stage.
using OverlayFactory = std::function<std::shared_ptr<display::DisplayObject>()>;

OverlayFactory blackOverlay(double alpha);

struct PopUpOptions {
    /// Lays an overlay under the pop-up, which takes every press and cancels the one under way.
    bool modal = true;
    /// Puts the pop-up's bounds at the centre of the stage.
    bool centered = false;
    /// When empty: an overlay that cannot be seen.
    OverlayFactory overlay;
    /// Shows the pop-up here instead of under the root.
    display::Container* parent = nullptr;
};

/// Shows pop-ups on top of a root container. An overlay goes with its pop-up, however that leaves the stage.
class PopUpManager {
public:
    PopUpManager() = delete;

    /// The root is held weakly. Without one, pop-ups go on the display engine's stage.
    static void setRoot(display::Container* root);
    static display::Container* root();

    static void addPopUp(std::shared_ptr<display::DisplayObject> popUp, const PopUpOptions& options = {});

    /// Makes a pop-up and adds it: `PopUpManager::show<ShopView>({.overlay = blackOverlay(0.75)}, products)`.
    /// Keep it as a `Weak<T>`, which turns null when the pop-up is disposed.
    template <class T, class... Args>
    static T& show(const PopUpOptions& options, Args&&... args) {
        const auto popUp = make<T>(std::forward<Args>(args)...);
        addPopUp(popUp, options);
        return *popUp;
    }

    /// Does nothing for null, and for a node that is no pop-up.
    static void removePopUp(display::DisplayObject* popUp, bool dispose = true);
    static bool isPopUp(const display::DisplayObject& node);
};

} // namespace korvana::controls
