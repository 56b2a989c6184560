#pragma once

#include "platform/display/stage.h"

#include <functional>
#include <string>
#include <vector>

namespace korvana::extensions {

/// One button of a system dialog.
struct DialogChoice {
    enum class Look { Primary, Plain, Quiet };

    /// The button's node name.
    std::string name;
    std::string label;
    Look look = Look::Plain;
    /// Called once the dialog has closed.
    std::function<void()> chosen;
    /// Gives the address of a square picture of so many pixels, to stand before the label.
    std::function<std::string(int pixels)> picture;
};

struct DialogContent {
    /// A small tag above the title; none when empty.
    std::string badge;
    std::string title;
    std::string message;
    std::vector<DialogChoice> choices;
};

/// Opens a modal card in the manner of the device's own dialogs, over everything on the stage. It is drawn by code and
/// needs no baked art. Any choice closes it, and so does the end of `owner`, without a choice.
void showSystemDialog(const Owner& owner, display::Stage& stage, const DialogContent& content);

} // namespace korvana::extensions
