#pragma once

#include "games/common/model/vos.h"
#include "games/common/rules/hit_rules.h"
#include "platform/base/event.h"

#include <string>

/// The events of a machine's context. The strings are the interface, irregular ones included. The hit conditions and
/// actions, which game data names, are in rules/hit_rules.h; what a view tells its mediator is in view_events.h.
namespace korvana::games {

/// Loading the machine's assets.
struct AssetsEventType {
    static constexpr Event<> LOAD_REQ{"AssetEventType.LOAD_REQ"};
    /// The share loaded, from 0 to 1.
    static constexpr Event<double> LOAD_STATUS{"AssetEventType.LOAD_STATUS"};
    static constexpr Event<> LOAD_COMPLETED{"AssetEventType.LOAD_COMPLETED"};
    static constexpr Event<> UNCOMPRESS_STATUS{"AssetEventType.UNCOMPRESS_STATUS"};
    static constexpr Event<> UNLOAD_REQ{"AssetEventType.UNLOAD_REQ"};
    static constexpr Event<> UNLOAD_COMPLETED{"AssetEventType.UNLOAD_COMPLETED"};
};

/// The machine as a whole.
struct GameEventType {
    // The start-up chain, in its order.
    static constexpr Event<> DATA_INITIALIZED{"GameEventType.DATA_INITIALIZED"};
    static constexpr Event<> HIT_CONFIG_INITIALIZED{"GameEventType.HIT_CONFIG_INITIALISED"};
    static constexpr Event<> PAY_TABLE_INITIALIZED{"GameEventType.PAY_TABLE_INITIALIZED"};
    /// In place of the chain: the game data cannot be played, for the reason given, which has been logged. The machine
    /// returns to the lobby.
    static constexpr Event<std::string> DATA_REJECTED{"GameEventType.DATA_REJECTED"};

    // What the views ask for while the screen is built, and the answers.
    static constexpr Event<> INIT_REELS{"GameEventType.INIT_REELS"};
    static constexpr Event<FrameData> INIT_FRAME_DATA{"GameEventType.INIT_FRAME_DATA"};
    static constexpr Event<FrameData> FRAME_DATA_INITIALIZED{"GameEventType.FRAME_DATA_INITIALIZED"};
    static constexpr Event<> INIT_PAYLINES{"GameEventType.INIT_PAYLINES"};
    static constexpr Event<LinesViewDataVO> PAYLINES_INITIALIZED{"GameEventType.PAYLINES_INITIALIZED"};
    static constexpr Event<> INIT_LINE_BET{"GameEvent.INIT_LINE_BET"};
    static constexpr Event<> INIT_ACTIVE_LINES{"GameEvent.INIT_ACTIVE_LINES"};
    static constexpr Event<> INIT_TOTAL_BET{"GameEvent.INIT_TOTAL_BET"};
    static constexpr Event<> INIT_WIN_LABEL{"GameEventType.INIT_WIN_LABEL"};
    static constexpr Event<> RESTORE_GAME_STATE{"GameEventType.RESTORE_GAME_STATE"};
    static constexpr Event<> RESTORED{"GameEvent.RESTORED"};

    /// The player asks for a spin.
    static constexpr Event<> CHECK_LOW_BALANCE{"GameEventType.CHECK_LOW_BALANCE"};
    /// The new total bet.
    static constexpr Event<double> MAX_BET_WARNING{"GameEventType.MAX_BET_WARNING"};
    static constexpr Event<> BUY_COINS_REQUEST{"GameEventType.BUY_COINS_REQUEST"};

    static constexpr Event<> DISABLE_CONTROLS{"GameEventType.DISABLE_CONTROLS"};
    static constexpr Event<> ENABLE_CONTROLS{"GameEventType.ENABLE_CONTROLS"};
    static constexpr Event<> REQUEST_CONTROLS_DISABLE{"GameEventType.REQUEST_CONTROLS_DISABLE"};
    static constexpr Event<> REQUEST_CONTROLS_ENABLE{"GameEventType.REQUEST_CONTROLS_ENABLE"};
    static constexpr Event<> REQ_GAME_PAUSE{"GameEvenType.REQ_GAME_PAUSE"};
    static constexpr Event<> REQ_GAME_RESUME{"GameEvenType.REQ_GAME_RESUME"};
    static constexpr Event<> LEVEL_UP{"GameEventType.LEVEL_UP"};

    static constexpr Event<> CLEAR_SPIN_RESULTS_REQ{"GameEventType.CLEAR_SPIN_RESULTS_REQ"};
    static constexpr Event<> STOP_REEL_MUSIC_REQUST{"GameEventType.STOP_REEL_MUSIC_REQUST"};
    static constexpr Event<> ARBITRATE_HIT_RULES{"GameEventType.ARBITRATE_HIT_RULES"};
    /// Runs the current step of the win sequence.
    static constexpr Event<> WIN_FLOW_EXEC_REQ{"GameEventType.WIN_FLOW_EXEC_REQ"};
    static constexpr Event<> SHOW_FIVE_OF_KIND_REQ{"GameEventType.SHOW_FIVE_OF_KIND_REQ"};
    static constexpr Event<> HIDE_FIVE_OF_KIND_REQ{"GameEventType.HIDE_FIVE_OF_KIND_REQ"};

    static constexpr Event<Cells> ANIMATE_SYMBOL_ON_PAYLINE{"GameEventType.ANIMATE_SYMBOL_ON_PAYLINE"};
    /// Stops the cells of one line.
    static constexpr Event<Cells> STOP_SYMBOL_ANIMATION{"GameEventType.STOP_SYMBOL_ANIMATION"};
    /// Stops every win animation and hides the lines.
    static constexpr Event<> STOP_REEL_ANIMATIONS{"GameEventType.STOP_SYMBOL_ANIMATIONS"};
};

/// The bet. A payload is the bet per line, but for TOTAL_BET.
struct BetEventType {
    static constexpr Event<> INCREASE_REQUEST{"BetEvent.INCREASE_REQUEST"};
    static constexpr Event<> DECREASE_REQUEST{"BetEvent.DECREASE_REQUEST"};
    static constexpr Event<double> UPDATE{"BetEvent.UPDATE"};
    static constexpr Event<double> INCREASED{"BetEvent.INCREASED"};
    static constexpr Event<double> DECREASED{"BetEvent.DECREASED"};
    static constexpr Event<double> TOTAL_BET{"BetEvent.TOTAL_BET"};
    /// The balance is short of the total bet: ask the player whether to lower it.
    static constexpr Event<> ADJUST_REQUEST{"BetEvent.ADJUST_REQUEST"};
    static constexpr Event<> ADJUST_APPROVE{"BetEvent.ADJUST_APPROVED"};
    /// The balance is short of the smallest bet.
    static constexpr Event<> ADJUST_REJECT{"BetEvent.ADJUST_REJECT"};
};

/// The number of active lines, which is also the payload.
struct LinesEventType {
    static constexpr Event<> INCREASE_REQUEST{"LinesEvent.INCREASE_REQUEST"};
    static constexpr Event<> DECREASE_REQUEST{"LinesEvent.DECREASE_REQUEST"};
    static constexpr Event<int> INIT{"LinesEvent.INIT"};
    static constexpr Event<int> UPDATE{"LinesEvent.UPDATE"};
    static constexpr Event<int> INCREASED{"LinesEvent.INCREASED"};
    static constexpr Event<int> DECREASED{"LinesEvent.DECREASED"};
};

/// A spin, in the order of its life.
struct SpinEventType {
    static constexpr Event<> MAX_BET_REQUEST{"SpinEvent.MAX_BET_REQUEST"};
    /// Starts a paid spin.
    static constexpr Event<> REQUEST{"SpinEvent.REQUEST"};
    /// Starts a free spin, and carries how many are still to play.
    static constexpr Event<int> FREESPIN_REQUEST{"SpinEvent.FREESPIN_REQUEST"};
    static constexpr Event<> RANDOM_NUMBERS_REQUEST{"SpinEvent.RANDOM_NUMBER_REQUEST"};
    static constexpr Event<Stops> RANDOM_NUMBERS_DONE{"SpinEvent.RANDOM_NUMBERS_DONE"};
    static constexpr Event<> START{"SpinEvent.START"};
    static constexpr Event<> SINGLE_REEL_STOP{"SpinEvent.SINGLE_REEL_STOP"};
    /// The last reel has stopped; a pause holds the STOP back.
    static constexpr Event<> REQUEST_STOP{"SpinEvent.REQUEST_STOP"};
    static constexpr Event<> STOP{"SpinEvent.STOP"};
};

/// The strips in play.
struct OrderTableEventType {
    static constexpr Event<ReelsViewDataVO> INIT_COMPLETED{"OrderTableEvent.INIT_COMPLETED"};
    static constexpr Event<OrderTable> UPDATED{"OrderTableEventType.ORDER_TABLE_UPDATED"};
};

/// One reel, whose index is the payload.
struct ReelEventType {
    static constexpr Event<int> CHANGE_TO_WILD{"ReelEventType.CHANGE_TO_WILD"};
    static constexpr Event<int> WILD_TO_DEFAULT{"ReelEventType.WILD_TO_DEFAULT"};
    static constexpr Event<int> HOLD_REEL{"ReelEventType.HOLD_REEL"};
    static constexpr Event<int> RELEASE_REEL{"ReelEventType.RELEASE_REEL"};
    static constexpr Event<int> UPDATE_REEL_VIEW{"ReelEventType.UPDATE_REEL_VIEW"};
};

/// What a spin has won. An amount is the spin's total win in coins.
struct WinEventType {
    static constexpr Event<> NO_WIN{"WinEvent.NO_WIN"};
    static constexpr Event<WinVO> WIN{"WinEvent.WIN"};
    static constexpr Event<double> TOTAL_WIN_AMOUNT_UPDATED{"TOTAL_WIN_AMOUNT_UPDATED"};
    static constexpr Event<LineMatches> LINE_WINS{"WinEvent.LINE_WINS"};
    /// The symbol's id.
    static constexpr Event<int> FIVE_OF_A_KIND{"WinEvent.FIVE_IN_A_ROW"};
    static constexpr Event<double> BIG_WIN{"WinEvent.BIG_WIN"};
    static constexpr Event<double> MEGA_WIN{"WinEvent.MEGA_WIN"};
    static constexpr Event<Cells> SCATTER_WINS{"WinEvent.REELS_WIN"};
    static constexpr Event<Cells> SCATTER_MULTIPLIER_WIN{"WinEvent.SCATTER_MULTIPLIER_WIN"};
    static constexpr Event<Cells> BONUS_WIN{"WinEventType.BONUS_WIN"};
    static constexpr Event<> CALCULATED{"WinEvent.CALCULATED"};
    static constexpr Event<> SHOW_PENDING{"WinEvent.SHOW_PENDING"};
};

/// Told as the reels start: what the spin's win sequence is to show, for its pictures to be made ready.
struct ForecastEventType {
    static constexpr Event<WinForecastVO> WIN{"ForecastEvent.WIN"};
};

/// The big- and mega-win step of the win sequence.
struct BigMegaWinEventType {
    static constexpr Event<> CHECK_REQ{"BigMegaWinEventType.CheckReq"};
    static constexpr Event<> SHOW{"BigMegaWinEventType.Show"};
    static constexpr Event<> HIDE{"BigMegaWinEventType.Hide"};
    static constexpr Event<> REQ_CONGRATULATORY_SOUND{"BigMegaWinEventType.REQ_CONGRATULATORY_SOUND"};
    /// An index among the machine's congratulatory voices; 0 when there are none.
    static constexpr Event<int> PLAY_CONGRATULATORY_SOUND{"BigMegaWinEventType.PLAY_CONGRATULATORY_SFX"};
};

/// A series of free spins.
struct ScatterEventType {
    static constexpr Event<> SHOW_FREE_SPIN_WIN_SYMBOLS{"ScatterEvent.SHOW_FREE_SPIN_WIN_SYMBOLS"};
    static constexpr Event<> CHECK_STATUS_REQUEST{"ScatterEvent.CHECK_STATUS_REQUEST"};
    static constexpr Event<core::ScatterVO> NO_SCATTER{"ScatterEvent.NO_SCATTER"};
    /// A series has been won, of so many spins.
    static constexpr Event<int> SHOW_REQUEST{"ScatterEvent.SHOW_REQUEST"};
    static constexpr Event<> START{"ScatterEvent.START"};
    static constexpr Event<core::ScatterVO> CONTINUE{"ScatterEvent.CONTINUE"};
    static constexpr Event<core::ScatterVO> COMPLETE{"ScatterEvent.COMPLETE"};
};

/// A win of the multiplier symbols.
struct ScatterMultEventType {
    static constexpr Event<> SHOW_WIN_REQ{"ScatterMultiEventType.SHOW_WIN_REQ"};
    static constexpr Event<ScatterMultVO> SHOW_WINS{"ScatterMultiEventType.SHOW_WINS"};
};

/// The hand-off to a bonus game and back.
struct BonusGameEventType {
    static constexpr Event<> WINNINGS_UPDATED{"BonusGameEvent.WINNINGS_UPDATED"};
    static constexpr Event<> SHOW_BONUS_WIN_SYMBOLS{"BonusGameEvent.SHOW_BONUS_WIN_SYMBOLS"};
    static constexpr Event<> CHECK_STATUS_REQUEST{"BonusGameEvent.CHECK_STATUS_REQUEST"};
    /// Starts the bonus game, with its multiplier.
    static constexpr Event<double> SHOW_REQUEST{"BonusGameEvent.SHOW_REQUEST"};
    /// The bonus game's total, which it has credited itself.
    static constexpr Event<double> UPDATE_WINNINGS_REQ{"BonusGameEvent.UPDATE_WINNINGS"};
    static constexpr Event<> COMPLETED{"BonusGameEvent.COMPLETED"};
    static constexpr Event<> UPDATED{"BonusGameEvent.UPDATED"};
    /// The bonus game found its files damaged after the spin that won it: the spin's stake is given back, and the
    /// machine, which cannot be played, is given up.
    static constexpr Event<> UNPLAYABLE{"BonusGameEvent.UNPLAYABLE"};
};

/// The pay-table pop-up.
struct PayTableEventType {
    static constexpr Event<> TOGGLE{"PayTableEvent.TOGGLE"};
    static constexpr Event<> HIDE{"PayTableEvent.HIDE"};
    static constexpr Event<> SHOW{"PayTableEvent.SHOW"};
    static constexpr Event<> NEXT{"PayTableEvent.NEXT"};
    static constexpr Event<> PREVIOUS{"PayTableEvent.PREVIOUS"};
};

} // namespace korvana::games
