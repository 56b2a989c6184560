#pragma once

namespace korvana::games::kit {

/// The names under which every machine asks for its textures and sounds. One name may be both.
struct GameAssets {
    // From the shell's store, because they show while the machine's is empty.
    static constexpr auto BKG_LOAD_PROGRESS = "bkg-progress-bar";
    static constexpr auto FILL_LOAD_PROGRESS = "obj-progress-bar";

    static constexpr auto BACKGROUND = "bkg-board";
    static constexpr auto FOOTER_BKG = "bkg-footer";

    static constexpr auto WILD = "sym-sp-wild";
    static constexpr auto SCATTER = "sym-sp-scatter";
    static constexpr auto BONUS = "sym-sp-bonus";
    static constexpr auto WILD_MOV = "sym-sp-wild-frame-";
    static constexpr auto SCATTER_MOV = "sym-sp-scatter-frame-";
    static constexpr auto BONUS_MOV = "sym-sp-bonus-frame-";

    // The footer's buttons. Each has three textures: its name followed by "-up", "-down" and "-disabled".
    static constexpr auto BTN_PAYTABLE = "btn-paytable";
    static constexpr auto BTN_LINES_DECREMENT = "btn-lines-decr";
    static constexpr auto BTN_LINES_INCREMENT = "btn-lines-incr";
    static constexpr auto BTN_BET_DECREMENT = "btn-bet-decr";
    static constexpr auto BTN_BET_INCREMENT = "btn-bet-incr";
    static constexpr auto BTN_MAXBET = "btn-max-bet";
    static constexpr auto BTN_SPIN = "btn-spin";

    static constexpr auto BKG_MACHINE_TITLE = "lbl-game-title";
    static constexpr auto BKG_SCATTER_HEADER = "lbl-free-spins-title";
    /// The counter box, for an asset set that lacks the two titles.
    static constexpr auto BKG_FREES_SPINS_IPHONE = "lbl-common-free-spins";

    /// Followed by the page's number, from 1.
    static constexpr auto BKG_PAYTABLE_PAGE = "bkg-paytable-page-0";
    static constexpr auto BTN_PAYTABLE_PREV_PAGE_UP = "btn-paytable-prev-up";
    static constexpr auto BTN_PAYTABLE_PREV_PAGE_HIT = "btn-paytable-prev-disabled";
    static constexpr auto BTN_PAYTABLE_NEXT_PAGE_UP = "btn-paytable-next-up";
    static constexpr auto BTN_PAYTABLE_NEXT_PAGE_HIT = "btn-paytable-next-disabled";
    static constexpr auto BTN_BACKTOGAME_UP = "btn-paytable-back";

    static constexpr auto SCATTER_START_PAGE = "bkg-scatter-start";
    static constexpr auto SCATTER_START_START_BTN_UP = "btn-scatter-start";
    static constexpr auto SCATTER_END_PAGE = "bkg-scatter-end";
    static constexpr auto SCATTER_END_BACK_TO_GAME_BTN_UP = "btn-scatter-back";
    static constexpr auto BKG_MAX_BET_WARNING = "alert-max-bet";

    // Sounds. The engine's GameCommonAssets names those of the reel stop, the great wins and the voices.
    static constexpr auto BKG_REEL_SOUND = "music-spin";
    static constexpr auto WIN_SOUND = "music-win";
    static constexpr auto SCATTER_WIN_SOUND = "music-scatter-trigger";
    /// Only for a machine with a bonus game.
    static constexpr auto BONUS_WIN_SOUND = "music-bonus-trigger";
    /// Only for a machine with a multiplier symbol.
    static constexpr auto SCATTER_MULT_WIN_SOUND = "music-scatter-multiplier";
    static constexpr auto INCREMENT_SOUND = "btn-incr";
    static constexpr auto DECREMENT_SOUND = "btn-decr";
    static constexpr auto MAX_BET_WARNING_SOUND = "btn-increment";
    static constexpr auto PAYTABLE_SOUND = "btn-paytable";
    static constexpr auto PAYTABLE_NEXT_PREV_CLICK = "btn-paytable-navigate";
    static constexpr auto PAYTABLE_BACK_TO_GAME_BUTTON_CLICK = "btn-paytable-back";
    static constexpr auto POPUP_SCATTER_START_BTN_CLICK = "btn-scatter-start";
};

} // namespace korvana::games::kit
