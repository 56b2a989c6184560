#pragma once

#include "games/bubble/descriptor/descriptor.h"
#include "games/kit/machine_view.h"

namespace korvana::games::bubble {

/// The bubble machine, whose bonus round is played on its own reels.
class Bubble : public kit::MachineView {
public:
    Bubble() : MachineView(descriptor()) {}

    void addScoreView();
    void removeScoreView() { close(scoreView_); }

private:
    void addReels(const ReelsViewConfig& config) override;
    void mapOwn(mvc::ViewContext& context) override;
    void mapRootMediator(mvc::MediatorMap& mediators) override;

    Open scoreView_;
};

} // namespace korvana::games::bubble
