/*
 * Finds a mini-game's descriptor by folder name and builds its root view from it.
 */
#include "bg/modules/mini_games.h"

#include "bg/farm/descriptor.h"
#include "bg/monster_squad/descriptor.h"
#include "bg/norse/descriptor.h"
#include "bg/pirates/descriptor.h"
#include "bg/wonderland/descriptor.h"

#include <map>

namespace korvana::bg {

std::shared_ptr<Main> makeMiniGame(std::string_view folder, double baseMultiplier) {
    // Built once, on the first call. It stores only addresses, which stay valid because the
    // descriptors are namespace-scope objects.
    static const std::map<std::string_view, const MiniGameDescriptor*> games{
        {"farm", &farm::descriptor},       {"monster_squad", &monster_squad::descriptor}, {"norse", &norse::descriptor},
        {"pirates", &pirates::descriptor}, {"wonderland", &wonderland::descriptor},
    };
    return make<Main>(*games.at(folder), baseMultiplier);
}

} // namespace korvana::bg
