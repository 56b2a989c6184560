#include "app/modules.h"

#include "games/bees/bees.h"
#include "games/bubble/bubble.h"
#include "games/cowboy/cowboy.h"
#include "games/farm/farm.h"
#include "games/marine/marine.h"
#include "games/monster_squad/monster_squad.h"
#include "games/norse_mythology/norse_mythology.h"
#include "games/pirates/pirates.h"
#include "games/wonderland/wonderland.h"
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
    using namespace games;
    return {
        {farm::descriptor().gameId, makeRoot<farm::Farm>},
        {monster_squad::descriptor().gameId, makeRoot<monster_squad::MonsterSquad>},
        {norse_mythology::descriptor().gameId, makeRoot<norse_mythology::NorseMythology>},
        {wonderland::descriptor().gameId, makeRoot<wonderland::Wonderland>},
        {pirates::descriptor().gameId, makeRoot<pirates::Pirates>},
        {bees::descriptor().gameId, makeRoot<bees::Bees>},
        {bubble::descriptor().gameId, makeRoot<bubble::Bubble>},
        {cowboy::descriptor().gameId, makeRoot<cowboy::Cowboy>},
        {marine::descriptor().gameId, makeRoot<marine::Marine>},
    };
}

} // namespace korvana::app
