#pragma once

#include "games/cowboy/descriptor/descriptor.h"
#include "games/kit/machine_view.h"

namespace korvana::games::cowboy {

/// The cowboy machine, whose multiplier symbols pay a multiple of the total bet.
class Cowboy : public kit::MachineView {
public:
    Cowboy() : MachineView(descriptor()) {}

private:
    void addReels(const ReelsViewConfig& config) override;
    void mapOwn(mvc::ViewContext& context) override;
};

} // namespace korvana::games::cowboy
