/*
 * Turns the engine's events into sound. Short effects go straight from the store to the speaker
 * with no handle kept, so they may overlap and are not stopped from here. Win sounds go through
 * the view, which keeps one channel for them and lets a new one replace the last. The start of a
 * spin silences the win before it and starts the reels' track.
 */
#include "games/kit/view/audio_player.h"

#include "games/common/events/game_events.h"
#include "games/common/game_common_assets.h"
#include "games/kit/view/parts.h"

namespace korvana::games::kit {
namespace {

// Empties the handle before stopping the sound, so a second call, or one before anything was
// played, does nothing.
void stop(runtime::SoundChannelHandle& channel) {
    if (const auto playing = std::exchange(channel, nullptr))
        playing->stop();
}

} // namespace

void AudioPlayer::playBackgroundTrack() {
    spinSoundChannel_ = assets().playSound(GameAssets::BKG_REEL_SOUND);
}

void AudioPlayer::stopBackgroundTrack() {
    stop(spinSoundChannel_);
}

void AudioPlayer::playWinningSound(std::string_view sound) {
    stopWinSounds();
    winSoundChannel_ = assets().playSound(sound);
}

void AudioPlayer::playCongratulatorySFX(int sfxIndex) {
    const std::vector<std::string> voices = assets().soundNames(GameCommonAssets::CONGRATULATORY_SFX_PREFIX);
    // With three voices, 0 to 2 play and -1 or 3 is ignored. A voice takes the win channel, so it
    // cuts off the win sound that is playing.
    if (sfxIndex >= 0 && sfxIndex < std::ssize(voices))
        playWinningSound(voices[sfxIndex]);
}

void AudioPlayer::stopWinSounds() {
    stop(winSoundChannel_);
}

// Adds one listener per event. The listener keeps `sound` as a bare pointer, so the string must
// last as long as it does, as a constant's does.
template <class... Events>
void AudioPlayerMediator::effect(const char* sound, const Events&... events) {
    (listen(events, [sound] { assets().playSound(sound); }), ...);
}

template <class Payload>
void AudioPlayerMediator::winSound(const char* sound, const Event<Payload>& event) {
    listen(event, [this, sound] { view().playWinningSound(sound); });
}

void AudioPlayerMediator::onRegister() {
    listen(SpinEventType::START, [this] {
        view().stopWinSounds();
        view().playBackgroundTrack();
    });
    listen(GameEventType::STOP_REEL_MUSIC_REQUST, [this] { view().stopBackgroundTrack(); });

    effect(GameCommonAssets::REEL_STOP_SOUND, SpinEventType::SINGLE_REEL_STOP);
    effect(GameAssets::INCREMENT_SOUND, BetEventType::INCREASED, LinesEventType::INCREASED);
    effect(GameAssets::DECREMENT_SOUND, BetEventType::DECREASED, LinesEventType::DECREASED);
    effect(GameAssets::MAX_BET_WARNING_SOUND, GameEventType::MAX_BET_WARNING);
    effect(GameAssets::PAYTABLE_SOUND, PayTableEventType::TOGGLE);
    effect(GameAssets::PAYTABLE_BACK_TO_GAME_BUTTON_CLICK, PayTableEventType::HIDE);

    // When one spin announces several of these wins, the last one announced is heard.
    winSound(GameAssets::WIN_SOUND, WinEventType::WIN);
    winSound(GameAssets::SCATTER_WIN_SOUND, WinEventType::SCATTER_WINS);
    winSound(GameAssets::BONUS_WIN_SOUND, WinEventType::BONUS_WIN);
    winSound(GameAssets::SCATTER_MULT_WIN_SOUND, WinEventType::SCATTER_MULTIPLIER_WIN);
    winSound(GameCommonAssets::FIVE_OF_A_KIND_SOUND, WinEventType::FIVE_OF_A_KIND);
    winSound(GameCommonAssets::BIG_WIN_SOUND, WinEventType::BIG_WIN);
    winSound(GameCommonAssets::MEGA_WIN_SOUND, WinEventType::MEGA_WIN);
    listen(BigMegaWinEventType::PLAY_CONGRATULATORY_SOUND, [this](int index) { view().playCongratulatorySFX(index); });
}

} // namespace korvana::games::kit
