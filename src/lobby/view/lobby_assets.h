/*
 * Gathers the texture and sound names that the lobby's views ask the asset stores for. The tile
 * pictures form a table in which an entry's position is the game id, so an entry put in the middle
 * would shift the pictures of the games after it. The other names stand alone, apart from the
 * short list for the hourly bonus. A name has to be used with the store that holds it, the lobby's
 * or the shell's.
 */
#pragma once

#include <array>
#include <string_view>

namespace korvana::lobby {

/// The names of the lobby's textures and sounds.
struct LobbyAssets {
    /// The picture of a game's tile, while the game can be played and while it is still to come.
    struct TilePictures {
        // Taken when the game is playable: id 2 then shows "btn-mascot-norse".
        std::string_view up;
        // Taken otherwise, so id 2 shows "btn-norse-locked-up". An entry may repeat its first name
        // here, as id 10 does, and its tile then looks the same in both states.
        std::string_view lockedUp;
    };

    /// By game id.
    static constexpr std::array<TilePictures, 13> GAME_TILES{{
        {"btn-mascot-farm", "btn-farm-down"},
        {"btn-mascot-monster-squad", "btn-monster-squad-locked-up"},
        {"btn-mascot-norse", "btn-norse-locked-up"},
        {"btn-mascot-wonderland", "btn-wonderland-locked-up"},
        {"btn-mascot-pirates", "btn-pirates-locked-up"},
        {"btn-mascot-coming-game", "btn-mascot-coming-game"},
        {"btn-mascot-bees", "btn-bees-up"},
        {"btn-mascot-bubble", "btn-bubble-up"},
        {"btn-mascot-cowboy", "btn-cowboy-up"},
        {"btn-mascot-marine", "btn-marine-up"},
        {"btn-mascot-egyptian", "btn-mascot-egyptian"},
        {"btn-mascot-coming-game", "btn-mascot-coming-game"},
        {"btn-egyptian-disabled", "btn-egyptian-disabled"},
    }};

    // `auto` makes these plain `const char*`, the type that `addBackground()` and `shellTexture()`
    // take.
    static constexpr auto BKG_LOBBY = "bkg-lobby";
    static constexpr auto SPR_LOBBY_MASK = "obj-lobby-cover";
    static constexpr auto DOWNLOAD_PROGRESS_BAR_BKG = "obj-download-track";
    static constexpr auto GAME_DOWNLOAD_INDICATOR = "obj-spr-download-indicator";

    static constexpr auto GAME_DOWNLOAD_BKG = "bkg-download-game";
    static constexpr auto GAME_DOWNLOAD_BTN_UP = "btn-download";
    static constexpr auto GAME_DOWNLOADING_BKG = "bkg-download-wait";
    static constexpr auto GAME_DOWNLOAD_ERROR_BKG = "bkg-download-error";
    static constexpr auto REMOVE_GAME_BKG = "bkg-remove-game";
    static constexpr auto REMOVE_GAME_REMOVE_BTN_UP = "btn-remove-game-up";
    static constexpr auto REMOVE_GAME_CANCEL_BTN_UP = "btn-remove-game-cancel-up";

    // In the shell's store
    static constexpr auto GAME_DOWNLOAD_CLOSE_BTN_UP = "btn-popup-close";
    // The waiting and the error pop-up share one picture under two names, so either can be given
    // another without touching the other.
    static constexpr auto GAME_DOWNLOADING_BTN_UP = "btn-ok";
    static constexpr auto GAME_DOWNLOAD_ERROR_BTN_UP = "btn-ok";

    static constexpr auto BTN_HOURLY_BONUS_COLLECT_UP = "btn-free-coin-up";
    static constexpr auto BTN_HOURLY_BONUS_COLLECT_DOWN = "btn-free-coin-down";
    // Type and length, here five, are deduced from the list, so adding a name lengthens the array.
    static constexpr std::array HOURLY_BONUS_PROGRESS{"spr-freecoin-bar1", "spr-freecoin-bar2", "spr-freecoin-bar3",
                                                      "spr-freecoin-bar4", "spr-freecoin-bar5"};

    static constexpr auto MEGA_BONUS_BKG = "bkg-mega-bonus";
    static constexpr auto MEGA_BONUS_WHEEL = "spr-mega-bonus-wheel";
    static constexpr auto BTN_MEGA_BONUS_SPIN_UP = "btn-mega-bonus-spin-up";
    static constexpr auto BTN_MEGA_BONUS_SPIN_DOWN = "btn-mega-bonus-spin-down";
    static constexpr auto BTN_MEGA_BONUS_COLLECT_UP = "btn-mega-bonus-collect-up";
    static constexpr auto BTN_MEGA_BONUS_COLLECT_DOWN = "btn-mega-bonus-collect-down";

    static constexpr auto LOBBY_GAME_BTN_SOUND = "btn-game-select";
};

} // namespace korvana::lobby
