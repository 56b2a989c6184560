#include "app/modules.h"

#include "lobby/view/lobby.h"

namespace korvana::app {
namespace {

template <class RootView>
std::shared_ptr<display::Container> makeRoot() {
    return make<RootView>();
}

} // namespace

shell::ScreenFactory lobbyModule() {
    return makeRoot<lobby::Lobby>;
}

shell::MachineTable machineModules() {
    return {};
}

} // namespace korvana::app
