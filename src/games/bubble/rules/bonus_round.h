#pragma once

#include "platform/base/event.h"

#include <string>
#include <vector>

namespace korvana::mvc {
class Context;
}

/// The bubble machine's bonus round, which is played on its own reels: every winning bonus cell hides a prize, and the
/// player picks one.
namespace korvana::games::bubble {

/// The prizes that were dealt and the cells that hide them, in matching order and of one length.
struct BgViewDataVO {
    /// In bets per line, the bonus multiplier applied.
    std::vector<double> winnings;
    /// Cell indexes.
    std::vector<int> symbolsPositions;
};

/// The picked prize, times the bet per line, makes the final win in coins.
struct ScoreVO {
    double baseWin = 0;
    double betPerLine = 0;
    double finalWin = 0;
};

/// The round, in the order of its life.
struct BgEventType {
    static constexpr Event<> DATA_LOADED{"BgEventType.DATA_LOADED"};
    static constexpr Event<BgViewDataVO> GAME_INITIALIZED{"BgEventType.GAME_INITIALIZED"};
    /// The index of the picked object, once the reveal has ended.
    static constexpr Event<int> ITEM_SELECTED{"BgEventType.ITEM_SELECTED"};
    static constexpr Event<> GAME_OVER{"BgEventType.GAME_OVER"};
    static constexpr Event<> INIT_SCORE_REQUEST{"BgEventType.INIT_SCORE_REQUEST"};
    static constexpr Event<ScoreVO> SCORE_INITIALIZED{"BgEventType.SCORE_INITIALIZED"};
    static constexpr Event<> REMOVE_SCORE_SCREEN{"BgEventType.REMOVE_SCORE_SCREEN"};
    static constexpr Event<> BONUS_COLLECT_REQUEST{"BgEventType.BONUS_COLLECT_REQUEST"};
    /// The coins credited. The reels' mediator then hands back to the engine. A round without prize data ends with
    /// this at once, with 0.
    static constexpr Event<double> BONUS_COLLECTION_COMPLETE{"BgEventType.BONUS_COLLECTION_COMPLETE"};
};

/// Maps the round's models and commands, in a context that has the engine with a bonus game.
void mapBonusRound(mvc::Context& context);

/// Words for the trace.
std::string describe(const BgViewDataVO& deal);
std::string describe(const ScoreVO& score);

} // namespace korvana::games::bubble
