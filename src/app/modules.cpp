/*
 * Lists what the shell can open: a factory for the lobby and, for each machine, an entry under its
 * game id with its view's factory, preloader texture and asset names. The entries hold factories
 * and not views, so a root is built only when its factory is called.
 */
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
    // The return type is the common base, which gives the factories of all views one signature.
    return make<RootView>();
}

template <class RootView>
std::pair<const int, shell::MachineEntry> machine(const games::kit::MachineDescriptor& descriptor) {
    return {descriptor.gameId,
            {makeRoot<RootView>,
             std::string(descriptor.preloaderTexture),
             {games::kit::namedTextures(descriptor), {std::string(games::DataConstants::GAME_DATA_FILE)}}}};
}

} // namespace

shell::ScreenFactory lobbyModule() {
    return makeRoot<lobby::Lobby>;
}

shell::MachineTable machineModules() {
    using namespace games;
    // The view and the descriptor on a line must belong to the same game: nothing checks one
    // against the other.
    return {
        machine<farm::Farm>(farm::descriptor()),
        machine<monster_squad::MonsterSquad>(monster_squad::descriptor()),
        machine<norse_mythology::NorseMythology>(norse_mythology::descriptor()),
        machine<wonderland::Wonderland>(wonderland::descriptor()),
        machine<pirates::Pirates>(pirates::descriptor()),
        machine<bees::Bees>(bees::descriptor()),
        machine<bubble::Bubble>(bubble::descriptor()),
        machine<cowboy::Cowboy>(cowboy::descriptor()),
        machine<marine::Marine>(marine::descriptor()),
    };
}

} // namespace korvana::app
