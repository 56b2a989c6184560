/*
 * Fills the rules of the bar from the game data and checks them against their bounds and the
 * layout.
 */
#include "bg/monster_squad/rules/data_model.h"

#include "bg/common/rules/ui_names.h"

namespace korvana::bg::monster_squad {

DataModel::DataModel(const GameDataParser& gameplay)
    : bar{
          .tiles = gameplay["totalObjects"].count(),
          .initialPicks = gameplay["initialPicksCount"].count(),
          .extraPickTiles = gameplay["hiddenPicksCount"].count(),
          .picksValues = gameplay["picksValues"].counts(),
          .amounts = gameplay["winnings"].amounts(),
      } {
    // Done in the body, when all the fields read above are in place, so bad data fails at
    // construction.
    bar.checkBounds("the bar");
}

void DataModel::checkLayout(const LayoutCheck& layout) const {
    bar.checkLayout(layout.member(UINames::MASTER_VIEW_ROOT));
}

} // namespace korvana::bg::monster_squad
