#pragma once

#include "core/vos/game_vos.h"
#include "games/kit/descriptor/machine_descriptor.h"
#include "platform/display/display_object.h"
#include "platform/runtime/number_formatter.h"

namespace korvana::mvc {
class MediatorMap;
}

namespace korvana::games::kit {

/// The machine's pages of pays and rules, with buttons to turn them and to go back.
class PayTableView : public display::Container {
public:
    PayTableView(const MachineDescriptor& machine, const core::Layout& layout);
};

/// Says how many free spins were won, and waits for the player to start them.
class ScatterStartRequestView : public display::Container {
public:
    ScatterStartRequestView(const MachineDescriptor& machine, const core::Layout& layout, int spinsWon);
};

/// Sums up a series of free spins. It takes itself away on OK.
class ScatterCompletedView : public display::Container {
public:
    ScatterCompletedView(const MachineDescriptor& machine, const core::Layout& layout, const core::ScatterVO& series,
                         const runtime::NumberFormatter& formatter);
};

/// Tells the player what the next tap on max bet will stake. It is no pop-up, and blocks nothing.
class MaxBetWarningView : public display::Container {
public:
    MaxBetWarningView(const core::Layout& layout, double totalBet, const runtime::NumberFormatter& formatter);
};

void mapPopUpMediators(mvc::MediatorMap& mediators, const ViewEvents& viewEvents);

} // namespace korvana::games::kit
