/*
 * Keeps asset names as compile-time constants, some of them whole names and others prefixes. Each
 * is a plain character pointer, so == between two of them compares addresses and not text.
 */
#pragma once

namespace korvana::games {

/// The names of the textures and sounds that every machine loads from the common folder.
struct GameCommonAssets {
    // The trailing hyphen marks a prefix: the name of a single frame needs an ending after it.
    static constexpr auto BIG_WIN_MOV = "bkg-big-win-set-01-frame-";
    static constexpr auto BIG_WIN_POST_MOV = "bkg-big-win-set-02-frame-";
    static constexpr auto MEGA_WIN_MOV = "bkg-mega-win-set-01-frame-";
    static constexpr auto MEGA_WIN_POST_MOV = "bkg-mega-win-set-02-frame-";

    static constexpr auto FIVE_OF_A_KIND_BKG = "bkg-popup-5-in-a-row";
    static constexpr auto FIVE_OF_A_KIND_OK_BTN_UP = "btn-ok-up";
    static constexpr auto LOW_BALANCE_BKG = "bkg-popup-lowbalance";
    static constexpr auto LOW_BALANCE_BUY_BTN_UP = "btn-popup-buy-coins-up";
    static constexpr auto LOW_BALANCE_CLOSE_BTN_UP = "btn-popup-close-up";
    static constexpr auto ZERO_BALANCE_BKG = "bkg-popup-zerobalance";
    // An alias of the low-balance button, as is the close button below: renaming that texture
    // changes both pop-ups.
    static constexpr auto ZERO_BALANCE_BUY_BTN_UP = LOW_BALANCE_BUY_BTN_UP;
    static constexpr auto ZERO_BALANCE_CLOSE_BTN_UP = LOW_BALANCE_CLOSE_BTN_UP;

    static constexpr auto REEL_STOP_SOUND = "sfx-reel-stop";
    static constexpr auto BIG_WIN_SOUND = "music-big-win";
    static constexpr auto MEGA_WIN_SOUND = "music-mega-win";
    static constexpr auto FIVE_OF_A_KIND_SOUND = "music-5x-combo";
    // A prefix too, in the form that IMachineHost::countSounds takes.
    static constexpr auto CONGRATULATORY_SFX_PREFIX = "vo-mwin-";

    /// Reserved: no view of the engine asks for these.
    static constexpr auto BIG_WIN_BKG = "bkg-big-win";
    static constexpr auto MEGA_WIN_BKG = "bkg-mega-win";
};

} // namespace korvana::games
