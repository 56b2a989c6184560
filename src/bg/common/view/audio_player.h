#pragma once

#include "bg/common/rules/models.h"
#include "bg/common/view/screen.h"

namespace korvana::bg {

/// Plays a mini-game's music, one track at a time. It is an unseen child of the root view, and falls silent with it.
class AudioPlayer : public display::Container {
public:
    /// Stops the track that is playing, and loops this one.
    void playMusic(std::string_view track);
    void stopScreenMusic();

private:
    void onDispose() override { stopScreenMusic(); }

    runtime::SoundChannelHandle backgroundMusicChannel_;
};

/// A row of a mini-game's audio table: given the context's events, it ties one of them to what is heard.
using AudioCue = std::function<void(EventDispatcher& events, AudioPlayer& player)>;

template <class Payload>
AudioCue music(Event<Payload> event, std::string_view track) {
    return [=](EventDispatcher& events, AudioPlayer& player) {
        events.listen(event, player, [&player, track] { player.playMusic(track); });
    };
}

template <class Payload>
AudioCue silence(Event<Payload> event) {
    return [=](EventDispatcher& events, AudioPlayer& player) {
        events.listen(event, player, &AudioPlayer::stopScreenMusic);
    };
}

template <class Payload>
AudioCue effect(Event<Payload> event, std::string_view sound) {
    return [=](EventDispatcher& events, AudioPlayer& player) {
        events.listen(event, player, [sound] { playEffect(sound); });
    };
}

/// The track of the board's screen id; a screen beyond the list is silent.
AudioCue musicById(Event<BoardVO> event, std::vector<std::string_view> tracks);
/// The effect of the id that the event carries; an id beyond the list plays nothing.
AudioCue effectById(Event<int> event, std::vector<std::string_view> sounds);

} // namespace korvana::bg
