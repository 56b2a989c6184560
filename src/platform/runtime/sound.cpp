/*
 * Keeps the game's view of playing sounds apart from the mixer's. playSound() makes a Voice, whose
 * end a delay on the game's side brings about, and a Track, which goes to the mixer only when
 * there is a device. The voice's lifetime is the one mark of whether it plays: complete() and
 * stop() both end it, and playingVoices() then drops it from the shared list.
 */
#include "platform/runtime/sound.h"

#include "platform/runtime/files.h"
#include "platform/runtime/internal/state.h"

#include <algorithm>

namespace korvana::runtime {

/// The game's side of one playing. Its end is reckoned by the frame clock, so that the game goes the same way with a
/// sound device and without. Its lifetime lasts as long as it plays.
struct Voice : Owner {
    std::shared_ptr<Track> track;
    SoundTransform transform;
    std::vector<std::function<void()>> onComplete;
};

namespace {

void complete(const std::shared_ptr<Voice>& voice) {
    // Ended before the callbacks run, so that they see isPlaying() as false and playingVoices() no
    // longer counts this voice when they start the next sound.
    voice->endLifetime();
    for (const auto& callback : std::exchange(voice->onComplete, {}))
        callback();
}

std::vector<std::shared_ptr<Voice>>& playingVoices() {
    // Ended voices stay in the list until someone asks for it here, so count and read voices
    // through this function.
    std::erase_if(state().voices, [](const auto& voice) { return voice->hasEnded(); });
    return state().voices;
}

} // namespace

SoundHandle Sound::load(const std::filesystem::path& file) {
    return std::make_shared<Sound>(file.stem().string(), readPath(file));
}

Sound::Sound(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {
    try {
        seconds_ = measureSound(bytes_);
    } catch (const std::runtime_error& error) {
        // Uses the member, since the parameter of nearly the same name has been moved from.
        throw std::runtime_error("The sound " + name_ + " cannot be read: " + error.what());
    }
}

const Sound& SoundChannel::sound() const {
    return *voice_->track->sound;
}

bool SoundChannel::isPlaying() const {
    return !voice_->hasEnded();
}

void SoundChannel::stop() {
    // A callback may hold the last handle of this channel.
    const auto voice = voice_;
    voice->track->stopped = true;
    voice->endLifetime();
    // Lets go of the callbacks and of what they captured, without calling them.
    std::exchange(voice->onComplete, {});
}

SoundTransform SoundChannel::transform() const {
    return voice_->transform;
}

void SoundChannel::setTransform(SoundTransform transform) {
    voice_->transform = transform;
    voice_->track->setTransform(transform);
}

void SoundChannel::onComplete(const Owner& owner, std::function<void()> callback) {
    // On a voice that has ended the callback is dropped, not called late.
    if (isPlaying())
        voice_->onComplete.emplace_back(owner.guard(std::move(callback)));
}

SoundChannelHandle playSound(const SoundHandle& sound, const Playback& playback) {
    // With 32 voices playing, the next sound gets null; ended ones are cleared away before the
    // count.
    if (!sound || std::ssize(playingVoices()) >= soundChannelCount)
        return nullptr;
    const int repetitions = std::max(playback.repetitions, 1);
    const double start = std::clamp(playback.startSeconds, 0.0, sound->seconds());
    const auto voice = std::make_shared<Voice>();
    voice->track = std::make_shared<Track>(sound, repetitions, start);
    auto channel = std::make_shared<SoundChannel>(voice);
    // Goes through the channel so that voice and track get the same transform, before the mixer
    // has the track.
    channel->setTransform(playback.transform);

    state().voices.push_back(voice);
    if (state().mixer.hasDevice())
        state().mixer.add(voice->track);
    // Every repetition is reckoned from the start position: 10 seconds started at 4 and heard 3
    // times end after (10 - 4) * 3 = 18. The lambda holds the voice, so it outlives a dropped
    // channel.
    delay(*voice, (sound->seconds() - start) * repetitions, [voice] { complete(voice); });
    events().dispatch(RuntimeEventType::SOUND_STARTED, sound->name());
    return channel;
}

void stopAllVoices() {
    // The list is taken out first, so that nothing that happens during the stops can change what
    // is being looped over.
    for (const auto& voice : std::exchange(state().voices, {}))
        SoundChannel(voice).stop();
}

void setMasterVolume(double volume) {
    state().mixer.masterVolume = std::clamp(volume, 0.0, 1.0);
}

double masterVolume() {
    return state().mixer.masterVolume;
}

std::vector<std::string> playingSounds() {
    std::vector<std::string> names;
    for (const auto& voice : playingVoices())
        names.push_back(voice->track->sound->name());
    return names;
}

} // namespace korvana::runtime
