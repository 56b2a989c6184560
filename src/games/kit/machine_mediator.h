#pragma once

#include "games/kit/machine_view.h"

namespace korvana::games::kit {

/// A machine's only link to the other modules. It loads the machine, opens and closes its pop-ups on the engine's
/// events, and hands the screen to the mini-game and takes it back.
class MachineMediator : public mvc::Mediator<MachineView> {
public:
    void onRegister() override;

private:
    void followEngine();
    void followPopUps();
    void followModules();

    void load();
    void onPayTableInitialized();
    void onSpinRequest();
    void handOverToMiniGame(double multiplier);
    void onMiniGameCompleted(double total);
    void onReloaded();
};

} // namespace korvana::games::kit
