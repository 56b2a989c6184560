#pragma once

#include "bg/common/events.h"
#include "bg/common/main_view.h"
#include "bg/common/view/audio_player.h"
#include "bg/common/view/board_views.h"

namespace korvana::bg {

/// All that tells one mini-game from another. The frame (Main, its context, the loading, the intro and score screens
/// and the collection) is the same for all of them.
struct MiniGameDescriptor {
    std::string_view gameId;
    /// In the shell's store, since the mini-game's own is what is being loaded.
    std::string_view preloaderTexture;

    /// Empty for a silent button.
    std::string_view startButtonSound;
    std::string_view endButtonSound;
    /// The score screen's "winText" is a format for the total, instead of being replaced by it.
    bool winTextIsFormat = false;
    /// Where a pick on its board of a budget of picks is heard.
    PickSound pickSound = PickSound::BeforeRules;

    Event<double> winningsUpdated = DataEventType::WINNINGS_UPDATED;
    Event<> collectRequest = GameEventType::COLLECT_BONUS_REQUEST;

    /// Maps the game's rules loader, its own commands and models, and its screens' mediators.
    void (*mapPlay)(mvc::ViewContext& context);
    /// What follows the intro screen, up to the score screen.
    std::vector<ScreenChange> screens;
    /// What is heard between the music of those two screens.
    std::vector<AudioCue> audio;
};

} // namespace korvana::bg
