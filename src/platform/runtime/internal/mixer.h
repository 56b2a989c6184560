#pragma once

#include "platform/runtime/sound.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>

namespace korvana::runtime {

/// What the game's thread and the sound device's thread share of one playing.
struct Track {
    const SoundHandle sound;
    const int repetitions;
    const double startSeconds;
    std::atomic<float> left = 1;
    std::atomic<float> right = 1;
    std::atomic<bool> stopped = false;

    void setTransform(SoundTransform transform);
};

/// Decodes the tracks as they play and adds them up. Any number of them stream at once, as a cross-fade needs.
class Mixer {
public:
    static constexpr int sampleRate = 44100;

    Mixer();
    ~Mixer();

    /// Starts to feed the sound device. False when there is none.
    bool openDevice();
    bool hasDevice() const { return device_ != 0; }
    void setPaused(bool paused) const;

    void add(std::shared_ptr<Track> track);

    /// Writes the next stereo frames. For the device's thread.
    void mix(std::span<float> samples);

    std::atomic<double> masterVolume = 1;

private:
    class Stream;

    std::uint32_t device_ = 0;
    std::mutex mutex_;
    std::vector<std::shared_ptr<Track>> arrivals_;
    std::vector<std::unique_ptr<Stream>> streams_;
};

/// The length of a sound file. Throws std::runtime_error when the bytes are no sound.
double measureSound(std::string_view bytes);

} // namespace korvana::runtime
