#pragma once

#include "platform/display/display_object.h"
#include "platform/mvc/view/mediator.h"
#include "platform/runtime/sound.h"

namespace korvana::games::kit {

/// Plays a machine's music on two channels: one for the turning reels, one for the latest win. It draws nothing, and
/// is on the screen only to get its mediator. A win sound plays on when the screen goes.
class AudioPlayer : public display::Container {
public:
    void playBackgroundTrack();
    void stopBackgroundTrack();

    /// Cuts off the win sound before it.
    void playWinningSound(std::string_view sound);
    /// One of the store's voices, in the order of their names; nothing when there is no such voice.
    void playCongratulatorySFX(int sfxIndex);
    void stopWinSounds();

private:
    runtime::SoundChannelHandle spinSoundChannel_;
    runtime::SoundChannelHandle winSoundChannel_;
};

/// Decides what is heard when.
class AudioPlayerMediator : public mvc::Mediator<AudioPlayer> {
public:
    void onRegister() override;

private:
    template <class... Events>
    void effect(const char* sound, const Events&... events);
    template <class Payload>
    void winSound(const char* sound, const Event<Payload>& event);
};

} // namespace korvana::games::kit
