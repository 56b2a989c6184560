/*
 * Streams compressed or plain sound files from memory into one stereo float buffer for the sound
 * device. `Mixer::add` leaves a track in a list under a mutex; `Mixer::mix`, which SDL calls on
 * the device's thread, takes the list, opens a stream for each track and adds up what the streams
 * give. Volume, panning and stopping reach a playing stream through the track's atomics, without
 * the mutex.
 */
#include "platform/runtime/internal/mixer.h"

#include <SDL.h>
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace korvana::runtime {
namespace {

/// Reads a sound file that lies in memory.
class Decoder {
public:
    explicit Decoder(std::string_view bytes) : bytes_(bytes) {
        static SF_VIRTUAL_IO access{&length, &seek, &read, nullptr, &tell};
        // Opening writes to globals of the library.
        static std::mutex opening;
        const std::lock_guard lock(opening);
        file_ = sf_open_virtual(&access, SFM_READ, &info_, this);
        if (!file_)
            throw std::runtime_error(sf_strerror(nullptr));
    }
    // The library holds `this` as the argument of its callbacks, so a decoder must stay at its
    // address.
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() { sf_close(file_); }

    const SF_INFO& info() const { return info_; }
    void moveTo(double seconds) { sf_seek(file_, static_cast<sf_count_t>(seconds * info_.samplerate), SEEK_SET); }

    /// Gives the part of `samples` that it filled.
    std::span<float> decode(std::span<float> samples) {
        // Counts whole frames: 4096 floats take 2048 stereo frames. The result is empty at the end
        // of the sound.
        const sf_count_t frames = sf_readf_float(file_, samples.data(), std::ssize(samples) / info_.channels);
        return samples.first(static_cast<std::size_t>(frames * info_.channels));
    }

private:
    static Decoder& of(void* self) { return *static_cast<Decoder*>(self); }
    static sf_count_t length(void* self) { return std::ssize(of(self).bytes_); }
    static sf_count_t tell(void* self) { return of(self).position_; }

    static sf_count_t seek(sf_count_t offset, int from, void* self) {
        const sf_count_t base = from == SEEK_SET ? 0 : from == SEEK_CUR ? tell(self) : length(self);
        // The clamp keeps the position within the bytes; `read` needs that, as `string_view::copy`
        // throws for a start beyond the end.
        return of(self).position_ = std::clamp<sf_count_t>(base + offset, 0, length(self));
    }

    static sf_count_t read(void* target, sf_count_t count, void* self) {
        const auto copied = of(self).bytes_.copy(static_cast<char*>(target), static_cast<std::size_t>(count),
                                                 static_cast<std::size_t>(tell(self)));
        of(self).position_ += static_cast<sf_count_t>(copied);
        return static_cast<sf_count_t>(copied);
    }

    std::string_view bytes_;
    sf_count_t position_ = 0;
    SF_INFO info_{};
    SNDFILE* file_ = nullptr;
};

} // namespace

/// One track on the device's thread: decoded, repeated, and brought to the device's format.
class Mixer::Stream {
public:
    Stream(std::shared_ptr<Track> track, float master)
        : track_(std::move(track)),
          decoder_(track_->sound->bytes()),
          playsLeft_(track_->repetitions),
          converter_(SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(decoder_.info().channels),
                                        decoder_.info().samplerate, AUDIO_F32SYS, 2, sampleRate),
                     &SDL_FreeAudioStream),
          gains_(targetGains(master)) {
        if (!converter_)
            throw std::runtime_error(SDL_GetError());
        if (track_->startSeconds > 0)
            decoder_.moveTo(track_->startSeconds);
    }

    /// False once the track is over.
    bool addTo(std::span<float> mix, float master) {
        // Read once, so that the fade and the result agree. A stop that came between two reads
        // would drop the stream without its fade.
        const bool stopped = track_->stopped;
        const auto size = static_cast<int>(mix.size_bytes());
        while (playsLeft_ > 0 && SDL_AudioStreamAvailable(converter_.get()) < size)
            decodeMore();
        converted_.resize(mix.size());
        // SDL answers -1 on failure, which counts here as no bytes and so ends the stream.
        const int bytes = std::max(SDL_AudioStreamGet(converter_.get(), converted_.data(), size), 0);

        // A gain glides to its new value, because a jump would click.
        const auto from = std::exchange(gains_, targetGains(stopped ? 0 : master));
        for (std::size_t index = 0; index < static_cast<std::size_t>(bytes) / sizeof(float); ++index) {
            // Samples alternate left and right. In a buffer of 2048, a stop from gain 1 has
            // reached 0.5 at index 1024.
            const float along = static_cast<float>(index) / static_cast<float>(mix.size());
            mix[index] += converted_[index] * (from[index % 2] + (gains_[index % 2] - from[index % 2]) * along);
        }
        // A stopped stream still gives this one buffer, faded to silence. Otherwise a buffer that
        // is not full means that the plays are used up.
        return !stopped && bytes == size;
    }

private:
    std::array<float, 2> targetGains(float master) const { return {track_->left * master, track_->right * master}; }

    void decodeMore() {
        std::array<float, 4096> buffer;
        if (const auto samples = decoder_.decode(buffer); !samples.empty()) {
            heardSinceStart_ = true;
            if (SDL_AudioStreamPut(converter_.get(), samples.data(), static_cast<int>(samples.size_bytes())) != 0)
                playsLeft_ = 0;
        } else if (std::exchange(heardSinceStart_, false) && --playsLeft_ > 0) {
            decoder_.moveTo(track_->startSeconds);
        } else {
            playsLeft_ = 0;
            // Resampling holds back some samples until more input comes; the flush releases the
            // last of them.
            SDL_AudioStreamFlush(converter_.get());
        }
    }

    // Declared first, so it outlives the decoder, which reads the sound's bytes in place.
    std::shared_ptr<Track> track_;
    // Must stand before `converter_`, whose construction asks it for the channels and the sample
    // rate.
    Decoder decoder_;
    int playsLeft_;
    bool heardSinceStart_ = false;
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter_;
    std::vector<float> converted_;
    std::array<float, 2> gains_;
};

void Track::setTransform(SoundTransform transform) {
    const double volume = std::clamp(transform.volume, 0.0, 1.0);
    // Panning only lowers the far side: volume 0.8 with pan 0.5 gives 0.4 left and 0.8 right.
    left = static_cast<float>(volume * std::clamp(1 - transform.pan, 0.0, 1.0));
    right = static_cast<float>(volume * std::clamp(1 + transform.pan, 0.0, 1.0));
}

Mixer::Mixer() = default;

Mixer::~Mixer() {
    if (!hasDevice())
        return;
    // Closing waits for a running callback, so the streams can then be destroyed without a lock.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::openDevice() {
    if (hasDevice() || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return hasDevice();
    const auto feed = [](void* mixer, Uint8* bytes, int size) {
        static_cast<Mixer*>(mixer)->mix(
            {reinterpret_cast<float*>(bytes), static_cast<std::size_t>(size) / sizeof(float)});
    };
    const SDL_AudioSpec format{
        .freq = sampleRate, .format = AUDIO_F32SYS, .channels = 2, .samples = 1024, .callback = feed, .userdata = this};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (!hasDevice())
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL opens a device paused, so nothing is heard before this.
    setPaused(false);
    return hasDevice();
}

void Mixer::setPaused(bool paused) const {
    if (hasDevice())
        SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void Mixer::add(std::shared_ptr<Track> track) {
    const std::lock_guard lock(mutex_);
    arrivals_.push_back(std::move(track));
}

void Mixer::mix(std::span<float> samples) {
    const auto master = static_cast<float>(masterVolume);
    std::unique_lock lock(mutex_);
    const auto arrivals = std::exchange(arrivals_, {});
    // Opening decoders can take long, so it happens outside the lock and does not hold up `add`.
    // `streams_` needs no lock, as only this thread uses it while the device is open.
    lock.unlock();
    for (const auto& track : arrivals) {
        try {
            if (!track->stopped)
                streams_.push_back(std::make_unique<Stream>(track, master));
        } catch (const std::runtime_error&) {
            // A format that cannot be converted plays as silence.
        }
    }
    // The streams add to what is there, so the buffer must start at zero.
    std::ranges::fill(samples, 0.0F);
    std::erase_if(streams_, [&](const auto& stream) { return !stream->addTo(samples, master); });
    for (float& sample : samples)
        sample = std::clamp(sample, -1.0F, 1.0F);
}

double measureSound(std::string_view bytes) {
    const Decoder decoder(bytes);
    return static_cast<double>(decoder.info().frames) / decoder.info().samplerate;
}

} // namespace korvana::runtime
