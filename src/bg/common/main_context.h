#pragma once

#include "bg/common/main_view.h"

namespace korvana::bg {

/// A mini-game's wiring: the frame's own, and what the game's descriptor adds. It is a child of the machine's context.
class MainContext : public mvc::ViewContext {
public:
    MainContext(Main& view, mvc::Injector& parent) : ViewContext(view, parent), game_(view.game()) {}

private:
    void startup() override;

    const MiniGameDescriptor& game_;
};

} // namespace korvana::bg
