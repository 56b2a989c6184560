#pragma once

#include "platform/base/owner.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace korvana::runtime {

/// A sound file held in memory as it is stored; it is decoded while it plays, off the game's thread.
class Sound {
public:
    /// Reads an Ogg Vorbis or WAV file, on any thread. Its name is the file's stem. Throws std::runtime_error.
    static std::shared_ptr<const Sound> load(const std::filesystem::path& file);

    /// Throws std::runtime_error when the bytes are no sound.
    Sound(std::string name, std::string bytes);

    const std::string& name() const { return name_; }
    const std::string& bytes() const { return bytes_; }
    double seconds() const { return seconds_; }

private:
    std::string name_;
    std::string bytes_;
    double seconds_ = 0;
};

using SoundHandle = std::shared_ptr<const Sound>;

/// Volume from 0 to 1; pan from -1 (left) to 1 (right).
struct SoundTransform {
    double volume = 1;
    double pan = 0;
    bool operator==(const SoundTransform&) const = default;
};

struct Playback {
    /// How often the sound is heard; 0 is once too.
    int repetitions = 1;
    double startSeconds = 0;
    SoundTransform transform;
};

struct Voice;

/// One playing of a sound. It plays on when its handle and the sound's are dropped.
class SoundChannel {
public:
    explicit SoundChannel(std::shared_ptr<Voice> voice) : voice_(std::move(voice)) {}

    const Sound& sound() const;
    bool isPlaying() const;
    void stop();

    SoundTransform transform() const;
    void setTransform(SoundTransform transform);

    /// Calls back when the last repetition has ended by itself; never after `stop()`.
    void onComplete(const Owner& owner, std::function<void()> callback);

private:
    std::shared_ptr<Voice> voice_;
};

using SoundChannelHandle = std::shared_ptr<SoundChannel>;

inline constexpr int soundChannelCount = 32;

/// Starts a sound. Gives null for a null sound and when every channel is taken. Without a sound device everything
/// goes the same way, in silence.
SoundChannelHandle playSound(const SoundHandle& sound, const Playback& playback = {});

/// The volume of all sounds, those that are playing included.
void setMasterVolume(double volume);
double masterVolume();

/// The names of the sounds that are playing, oldest first.
std::vector<std::string> playingSounds();

} // namespace korvana::runtime
