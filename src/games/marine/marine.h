#pragma once

#include "games/kit/machine_view.h"
#include "games/marine/descriptor/descriptor.h"

namespace korvana::games::marine {

/// The marine machine, whose x-wild multiplies the runs that it completes.
class Marine : public kit::MachineView {
public:
    Marine() : MachineView(descriptor()) {}

private:
    void mapOwn(mvc::ViewContext& context) override;
};

} // namespace korvana::games::marine
