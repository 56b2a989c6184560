/*
 * Plays looped music on one channel, and builds the cues that choose a track or an effect by an id
 * carried in an event.
 */
#include "bg/common/view/audio_player.h"

namespace korvana::bg {

namespace {

constexpr int MUSIC_REPETITIONS = 999;

// std::ssize is signed, so a negative id is compared as it stands.
bool isListed(int id, const std::vector<std::string_view>& names) {
    return id >= 0 && id < std::ssize(names);
}

} // namespace

void AudioPlayer::playMusic(std::string_view track) {
    stopScreenMusic();
    backgroundMusicChannel_ = bonusAssets().playSound(track, {.repetitions = MUSIC_REPETITIONS});
}

void AudioPlayer::stopScreenMusic() {
    // The handle is emptied before the stop, so a further call finds no channel and does nothing.
    if (const auto channel = std::exchange(backgroundMusicChannel_, nullptr))
        channel->stop();
}

AudioCue musicById(Event<BoardVO> event, std::vector<std::string_view> tracks) {
    // Copies the event and the list into the cue, but not the characters of the names, which have
    // to outlive it.
    return [=](EventDispatcher& events, AudioPlayer& player) {
        events.listen(event, player, [&player, tracks](const BoardVO& board) {
            if (isListed(board.screenId, tracks))
                player.playMusic(tracks[board.screenId]);
            else
                player.stopScreenMusic();
        });
    };
}

AudioCue effectById(Event<int> event, std::vector<std::string_view> sounds) {
    return [=](EventDispatcher& events, AudioPlayer& player) {
        events.listen(event, player, [sounds](int id) {
            if (isListed(id, sounds))
                playEffect(sounds[id]);
        });
    };
}

} // namespace korvana::bg
