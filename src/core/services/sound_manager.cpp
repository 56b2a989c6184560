/*
 * Keeps the registered sounds in one map and a record of the latest playing of each id in another.
 * Playing an id creates its record, which holds the channel, the wanted volume and the fade;
 * stopping, finishing or removing the sound takes the record away. Muting changes only what the
 * channels are given, never the recorded volumes, which is how unmuting finds its way back. The
 * delayed stop of a cross-fade hangs on `owner_` instead, because it concerns the manager and not
 * one record.
 */
#include "core/services/sound_manager.h"

#include "platform/display/tween.h"
#include "platform/runtime/clock.h"

#include <stdexcept>

namespace korvana::core {
namespace {

std::string notPlaying(const std::string& id) {
    return "This sound (id = " + id + " ) is not currently playing";
}

std::string nonExistent(const std::string& wanted, const std::string& assigned) {
    return "You are trying to get a non-existent " + wanted + ". Play the sound first in order to assign a " +
           assigned + ".";
}

} // namespace

void SoundManager::addSound(const std::string& id, runtime::SoundHandle sound) {
    // An id already in use gets the new sound from its next playing on; a channel that is playing
    // is not touched.
    sounds_[id] = std::move(sound);
}

void SoundManager::removeSound(const std::string& id) {
    if (sounds_.erase(id) == 0)
        throw std::logic_error("The sound you are trying to remove is not in the sound manager");
    // Only the record goes. With it the id counts as not playing, and `stopSound` finds nothing to
    // stop.
    currPlayingSounds_.erase(id);
}

void SoundManager::playSound(const std::string& id, double volume, int repetitions, double panning) {
    if (!soundIsAdded(id))
        throw std::logic_error("The sound you are trying to play (" + id +
                               ") is not in the Sound Manager. Try adding it to the Sound Manager first.");
    // Started at 0.8 while muted, the channel gets 0 but the record below keeps 0.8, which
    // `muteAll(false)` then applies.
    const auto channel =
        runtime::playSound(sounds_[id], {.repetitions = repetitions, .transform = {muted_ ? 0 : volume, panning}});
    // Without a channel no record is made, and that of an earlier playing stays as it was.
    if (!channel)
        return;
    Playing& record = *(currPlayingSounds_[id] = std::make_unique<Playing>());
    record.channel = channel;
    record.volume = volume;
    // The record owns this listener, so replacing the record drops it. Hung on `owner_`, the end
    // of an earlier playing would erase the record of the newer one.
    channel->onComplete(record, [this, id] { currPlayingSounds_.erase(id); });
}

void SoundManager::stopSound(const std::string& id) {
    // The record leaves the map before the channel stops, so a completion reported during the stop
    // finds nothing to erase. An id that is not playing is ignored.
    if (const auto stopped = currPlayingSounds_.extract(id))
        stopped.mapped()->channel->stop();
}

void SoundManager::stopAllSounds() {
    // Emptying the map first keeps the loop valid even if stopping a channel leads back to an
    // erase.
    for (const auto& [id, record] : std::exchange(currPlayingSounds_, {}))
        record->channel->stop();
}

void SoundManager::setVolume(const std::string& id, double volume) {
    Playing& record = playing(id, notPlaying(id));
    record.volume = volume;
    record.channel->setTransform({volume});
}

void SoundManager::tweenVolume(const std::string& id, double volume, double tweenDuration) {
    Playing& record = playing(id, notPlaying(id));
    // Two fades at once would both write the same volume, so the earlier one ends and the new one
    // starts from where it got to.
    record.fade.cancel();
    // Holding `record` by reference works because the map stores pointers, so records do not move,
    // and the fade is a member of the record it changes.
    display::tween(record.fade, tweenDuration).drive(record.volume, volume, [this, &record](double step) {
        // The step is recorded even while muted, so the fade goes on unheard. Unmuted when the
        // record stands at 0.4, the channel gets 0.4.
        record.volume = step;
        if (!muted_)
            applyVolume(record);
    });
}

void SoundManager::crossFade(const std::string& fadeOutId, const std::string& fadeInId, double tweenDuration,
                             double fadeInVolume, int fadeInRepetitions) {
    // A sound that has to be started begins at 0 and rises from silence. One already playing fades
    // from its present volume, and `fadeInRepetitions` has no effect on it.
    if (!soundIsPlaying(fadeInId))
        playSound(fadeInId, 0, fadeInRepetitions);
    tweenVolume(fadeOutId, 0, tweenDuration);
    tweenVolume(fadeInId, fadeInVolume, tweenDuration);
    // The fade only brings the volume to 0, and the channel would play on unheard. If the sound
    // has ended by then, the stop does nothing.
    runtime::delay(owner_, tweenDuration, [this, fadeOutId] { stopSound(fadeOutId); });
}

void SoundManager::setGlobalVolume(double volume) {
    for (const auto& [id, record] : currPlayingSounds_)
        setVolume(id, volume);
}

void SoundManager::muteAll(bool mute) {
    // Sets the switch and compares its old value in one go; a repeated call leaves the channels
    // alone.
    if (std::exchange(muted_, mute) == mute)
        return;
    for (const auto& [id, record] : currPlayingSounds_)
        applyVolume(*record);
}

runtime::SoundChannelHandle SoundManager::getSoundChannel(const std::string& id) const {
    return playing(id, nonExistent("soundChannel", "channel")).channel;
}

runtime::SoundTransform SoundManager::getSoundTransform(const std::string& id) const {
    return playing(id, nonExistent("soundTransform", "transform")).channel->transform();
}

double SoundManager::getSoundVolume(const std::string& id) const {
    return playing(id, nonExistent("volume", "volume")).volume;
}

void SoundManager::dispose() {
    // Comes first so that a pending cross-fade stop cannot run after the maps are emptied.
    owner_.endLifetime();
    sounds_.clear();
    currPlayingSounds_.clear();
}

// Gives a record that can be changed even from a const method, since the constness of the map does
// not reach through its pointers. `otherwise` is the message thrown when the id has no record.
SoundManager::Playing& SoundManager::playing(const std::string& id, const std::string& otherwise) const {
    if (!soundIsPlaying(id))
        throw std::logic_error(otherwise);
    return *currPlayingSounds_.at(id);
}

void SoundManager::applyVolume(const Playing& record) const {
    record.channel->setTransform({muted_ ? 0 : record.volume});
}

} // namespace korvana::core
