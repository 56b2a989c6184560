#pragma once

#include "platform/runtime/sound.h"

#include <map>
#include <string>

namespace korvana::core {

/// Sounds by id, with fades and a mute switch. An operation that needs a registered or a playing sound throws
/// std::logic_error without one. Setting a volume puts the pan back in the centre.
class SoundManager {
public:
    void addSound(const std::string& id, runtime::SoundHandle sound);
    /// The sound plays on.
    void removeSound(const std::string& id);
    bool soundIsAdded(const std::string& id) const { return sounds_.contains(id); }
    bool soundIsPlaying(const std::string& id) const { return currPlayingSounds_.contains(id); }

    /// An earlier playing of the id goes on, out of this manager's reach.
    void playSound(const std::string& id, double volume = 1, int repetitions = 1, double panning = 0);
    void stopSound(const std::string& id);
    void stopAllSounds();

    /// Is heard even while muted.
    void setVolume(const std::string& id, double volume);
    void tweenVolume(const std::string& id, double volume = 0, double tweenDuration = 2);
    void crossFade(const std::string& fadeOutId, const std::string& fadeInId, double tweenDuration = 2,
                   double fadeInVolume = 1, int fadeInRepetitions = 1);
    void setGlobalVolume(double volume);
    void muteAll(bool mute = true);
    bool isMuted() const { return muted_; }

    runtime::SoundChannelHandle getSoundChannel(const std::string& id) const;
    runtime::SoundTransform getSoundTransform(const std::string& id) const;
    /// The volume last asked for, muted or not.
    double getSoundVolume(const std::string& id) const;

    /// Forgets every sound without stopping any.
    void dispose();

private:
    struct Playing : Owner {
        runtime::SoundChannelHandle channel;
        double volume = 1;
        Activity fade;
    };

    Playing& playing(const std::string& id, const std::string& otherwise) const;
    void applyVolume(const Playing& record) const;

    Owner owner_;
    std::map<std::string, runtime::SoundHandle> sounds_;
    std::map<std::string, std::unique_ptr<Playing>> currPlayingSounds_;
    bool muted_ = false;
};

} // namespace korvana::core
