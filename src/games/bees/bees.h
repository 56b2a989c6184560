#pragma once

#include "games/bees/descriptor/descriptor.h"
#include "games/kit/machine_view.h"

namespace korvana::games::bees {

/// The bees machine, whose middle reel is wild and held through a series of free spins.
class Bees : public kit::MachineView {
public:
    Bees() : MachineView(descriptor()) {}

private:
    void addReels(const ReelsViewConfig& config) override;
    void addHeader() override;
    void mapOwn(mvc::ViewContext& context) override;
};

} // namespace korvana::games::bees
