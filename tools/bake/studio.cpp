/*
 * Renders scores to interleaved stereo samples and packs such samples as Ogg Vorbis.
 * Studio::record has Flite speak the speech, if there is one, and FluidSynth perform the tracks,
 * then lays one over the other, fades the end, folds a loop's ring-out back onto its start and
 * sets the level last. Calls on one Studio share its Instruments, whose mutex also covers the
 * speech. The random seed and the stream's serial number are fixed, so that neither makes the
 * bytes differ from run to run.
 */
#include "tools/bake/studio.h"

#include <flite/flite.h>
#include <fluidsynth.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <numbers>
#include <set>
#include <stdexcept>

extern "C" {
// Flite's main header does not declare its voices. C linkage makes these names match the ones in
// the voice libraries.
cst_voice* register_cmu_us_slt(const char*);
cst_voice* register_cmu_us_rms(const char*);
cst_voice* register_cmu_us_awb(const char*);
}

namespace korvana::bake {
namespace {

using Samples = std::vector<float>;

constexpr const char* soundFont = KORVANA_SOUND_FONT;
// Changing this number is not enough to change the layout: playUntil writes at offsets 0 and 1,
// and fadeOut looks at the last two samples.
constexpr int channelCount = 2;
// FluidSynth counts MIDI channels in sixteens, so keep this a multiple of 16.
constexpr int maxTracks = 32;
// Semitones that the wheel reaches either way. seat tells the synthesiser and schedule divides by
// it, so both must use the same figure.
constexpr int bendRange = 24;
/// The limiter starts to bend at the knee and never passes the ceiling, which leaves room for the encoder's overshoot.
constexpr float knee = 0.55f, ceiling = 0.82f;
constexpr float silence = 1e-5f;
constexpr float vorbisQuality = 0.3f;

// Counts both channels: 0.05 s is 2205 frames and so 4410 samples. Rounding to frames before
// doubling keeps the result even, so left and right never swap places. Seconds must not be
// negative, as the result is unsigned.
std::size_t samplesIn(double seconds) {
    return std::size_t(std::lround(seconds * Studio::sampleRate)) * channelCount;
}

class Synthesiser {
public:
    explicit Synthesiser(int channels) {
        // Samples are decoded when an instrument is selected rather than with the whole font.
        // Studio::Instruments relies on this.
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings_.get(), "synth.midi-channels", channels);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", Studio::sampleRate);
        fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.55);
        fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.35);
        synth_.reset(new_fluid_synth(settings_.get()));
        font_ = fluid_synth_sfload(get(), soundFont, 0);
        if (font_ == FLUID_FAILED)
            throw std::runtime_error(std::string("cannot load the sound font ") + soundFont);
    }

    fluid_synth_t* get() const { return synth_.get(); }

    // Controllers 7, 10 and 91 are MIDI's volume, pan and reverb send. The bank and program must
    // exist in the sound font, or this throws.
    void seat(int channel, const Track& track) {
        if (fluid_synth_program_select(get(), channel, font_, track.bank, track.program) == FLUID_FAILED)
            throw std::runtime_error("there is no instrument " + std::to_string(track.program));
        fluid_synth_cc(get(), channel, 7, track.volume);
        fluid_synth_cc(get(), channel, 10, track.pan);
        fluid_synth_cc(get(), channel, 91, track.reverb);
        fluid_synth_pitch_wheel_sens(get(), channel, bendRange);
    }

    /// Plays on until the recording is `seconds` long.
    void playUntil(double seconds, Samples& recording) {
        // The recording's length is the clock. When several events fall on one frame, the later
        // ones find nothing left to render and return here, which also keeps the index below
        // within bounds.
        const std::size_t done = recording.size();
        if (samplesIn(seconds) <= done)
            return;
        recording.resize(samplesIn(seconds));
        const int frames = int(recording.size() - done) / channelCount;
        // Both channels go into the same buffer, the right one sample after the left, each moving
        // on by two.
        fluid_synth_write_float(get(), frames, &recording[done], 0, channelCount, &recording[done], 1, channelCount);
    }

private:
    // Must stay above synth_: members are destroyed in reverse order, and the settings have to
    // outlive the synthesiser made from them.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{new_fluid_settings(),
                                                                                  delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
    int font_ = 0;
};

using Timeline = std::multimap<double, std::function<void(fluid_synth_t*)>>;

// Turns a note into timed events. Those with equal times run in the order they were added, so the
// wheel is set before the note sounds, and a note that ends just as the next one on its key begins
// is released first if it comes first in the track.
void schedule(const Note& note, int channel, Timeline& timeline) {
    constexpr int centre = 8192, glideSteps = 40;
    // A note without a bend still gets one event, which centres the wheel again after an earlier
    // glide on the channel.
    for (int step = 0; step <= (note.bend == 0 ? 0 : glideSteps); ++step) {
        const double part = double(step) / glideSteps;
        // With a range of 24, a bend of 12 ends at 8192 * 1.5 = 12288. A bend of 24 would give
        // 16384, one more than the wheel's 14 bits hold, hence the clamp.
        const int wheel = std::clamp(int(centre * (1 + part * note.bend / bendRange)), 0, 2 * centre - 1);
        timeline.emplace(note.start + part * note.length,
                         [=](fluid_synth_t* synth) { fluid_synth_pitch_bend(synth, channel, wheel); });
    }
    timeline.emplace(note.start,
                     [=](fluid_synth_t* synth) { fluid_synth_noteon(synth, channel, note.key, note.velocity); });
    timeline.emplace(note.start + note.length,
                     [=](fluid_synth_t* synth) { fluid_synth_noteoff(synth, channel, note.key); });
}

// Renders up to each event's time before applying it, so an event lands on its own frame. Each
// track has a channel to itself, as wheel and controllers act on a whole channel; record has
// checked that there are enough.
Samples perform(const Score& score) {
    Synthesiser synthesiser(maxTracks);
    Timeline timeline;
    for (int channel = 0; const Track& track : score.tracks) {
        synthesiser.seat(channel, track);
        for (const Note& note : track.notes)
            schedule(note, channel, timeline);
        ++channel;
    }
    Samples recording;
    for (const auto& [time, event] : timeline) {
        synthesiser.playUntil(time, recording);
        event(synthesiser.get());
    }
    // Lets the last notes ring through the tail. A score without notes still gets its full length,
    // as silence.
    synthesiser.playUntil(score.length + score.tail, recording);
    return recording;
}

/// A wave's value between two of its samples, by a Lanczos filter. Flite's own resampler copies overlapping memory.
float sampleAt(const cst_wave& wave, double position) {
    constexpr int reach = 6;
    const auto sinc = [](double x) { return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x); };
    double sum = 0;
    // Takes the twelve samples around the position: for 10.5 these are 5 to 16. Those beyond
    // either end of the wave are left out, which amounts to silence there.
    for (int i = std::max(0, int(position) - reach + 1); i <= int(position) + reach && i < wave.num_samples; ++i)
        sum += wave.samples[i] * sinc(position - i) * sinc((position - i) / reach);
    return float(sum / 32768);
}

// Must run under the Studio's lock, since rand() has one state for the whole process and another
// thread's draws would change the voice.
Samples speak(const Speech& speech) {
    static const std::map<std::string, cst_voice* (*)(const char*)> voices{
        {"slt", register_cmu_us_slt}, {"rms", register_cmu_us_rms}, {"awb", register_cmu_us_awb}};
    if (!voices.contains(speech.voice))
        throw std::runtime_error("there is no voice \"" + speech.voice + "\" (slt, rms or awb)");
    flite_init();
    std::srand(1); // The voices draw their breath noise from rand().
    const std::unique_ptr<cst_wave, decltype(&delete_wave)> wave(
        flite_text_to_wave(speech.text.c_str(), voices.at(speech.voice)(nullptr)), delete_wave);

    Samples samples(samplesIn(speech.start));
    // Wave samples per output frame: a wave at 16000 Hz moves on by about 0.363 each time. Its
    // single channel is written to both sides.
    const double step = double(wave->sample_rate) / Studio::sampleRate;
    for (double at = 0; at < wave->num_samples; at += step)
        samples.insert(samples.end(), channelCount, sampleAt(*wave, at));
    return samples;
}

float peakOf(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The root mean square of the louder third of the sound, so that pauses and tails do not count.
double loudnessOf(const Samples& samples) {
    const std::size_t window = samplesIn(0.05);
    // Rounds up, so a last, partly filled window counts too. It is still divided by the full
    // window and so comes out quieter.
    std::vector<double> powers((samples.size() + window - 1) / window);
    for (std::size_t i = 0; i < samples.size(); ++i)
        powers[i / window] += double(samples[i]) * samples[i] / double(window);
    std::ranges::sort(powers, std::greater());
    // A third, rounded up: ten windows leave the four loudest. An empty sound would end in 0 / 0
    // below, but setLevel turns it away first.
    powers.resize((powers.size() + 2) / 3);
    double sum = 0;
    for (const double power : powers)
        sum += power;
    return std::sqrt(sum / double(powers.size()));
}

// Scales to the wanted loudness, then limits. Decibels are negative below full scale: -20 asks for
// a root mean square of 0.1, so a sound at 0.05 gets a gain of 2.
void setLevel(Samples& samples, double decibels) {
    const float peak = peakOf(samples);
    if (peak < silence)
        throw std::runtime_error("the sound is silent");
    // A click is all peak: it stays below its level rather than being flattened to reach it.
    const float gain = std::min(float(std::pow(10, decibels / 20) / loudnessOf(samples)), 1.3f * ceiling / peak);
    // The cap on the gain keeps peaks at or below 1.3 * 0.82 = 1.066 before limiting. Such a peak
    // exceeds the knee by 0.516 and comes out near 0.81; samples under 0.55 are only scaled.
    for (float& sample : samples) {
        sample *= gain;
        if (const float excess = std::abs(sample) - knee; excess > 0)
            sample = std::copysign(knee + (ceiling - knee) * std::tanh(excess / (ceiling - knee)), sample);
    }
}

// Puts the music 7 dB under the speech. Only the balance matters, as record sets the level of the
// mix afterwards. The result is as long as the longer of the two, and music may be empty.
void mixSpeech(Samples& music, Samples speech) {
    constexpr double speechLevel = -15, musicLevel = -22;
    setLevel(speech, speechLevel);
    if (!music.empty())
        setLevel(music, musicLevel);
    music.resize(std::max(music.size(), speech.size()));
    std::transform(speech.begin(), speech.end(), music.begin(), music.begin(), std::plus());
}

// With a length of 4, samples 4 and 8 are both added to sample 0. The length must be even, to keep
// the channels apart, and not zero. A recording that is shorter is padded with silence, so the
// loop keeps its exact length.
void foldIntoLoop(Samples& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

void fadeOut(Samples& samples, double seconds) {
    // Cuts trailing frames whose two sides together stay under a 500th of the peak, so the fade
    // falls on sound that is heard. If all is silent the threshold is 0 and nothing is cut.
    const float inaudible = peakOf(samples) / 500;
    while (samples.size() > channelCount && std::abs(samples.back()) + std::abs(samples.end()[-2]) < inaudible)
        samples.resize(samples.size() - channelCount);
    // At most a third of the sound, so that a short one keeps its start.
    const std::size_t fade = std::min(samplesIn(seconds), samples.size() / 3);
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= float(i) / float(fade);
}

} // namespace

/// FluidSynth shares an instrument's decoded samples while any synthesiser has it selected. One that never plays
/// holds on to all of them, so that each is decoded once a run and not once a sound.
struct Studio::Instruments {
    // Seats are handed out from 1, and the 256th instrument takes seat 0. One more would take seat
    // 1 from the first.
    static constexpr int seats = 256;

    void hold(const Score& score) {
        if (!keeper)
            keeper.emplace(seats);
        for (const Track& track : score.tracks)
            if (held.emplace(track.bank, track.program).second)
                keeper->seat(int(held.size()) % seats, track);
    }

    std::mutex guard;
    std::optional<Synthesiser> keeper;
    std::set<std::pair<int, int>> held;
};

// Turns off FluidSynth's warnings for the whole process; its errors are still reported.
Studio::Studio() : instruments_(std::make_unique<Instruments>()) {
    // It reports every channel that has no instrument yet, which is all of them at first.
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
}

// Defined here, where Instruments is complete, because the unique_ptr has to delete it.
Studio::~Studio() = default;

std::vector<float> Studio::record(const Score& score) {
    if (score.tracks.size() > maxTracks)
        throw std::runtime_error("a score has at most " + std::to_string(maxTracks) + " parts");
    // Also catches a length that rounds to no frames, by which foldIntoLoop would divide.
    if (score.loop && samplesIn(score.length) == 0)
        throw std::runtime_error("a loop needs a length");
    Samples speech;
    {
        // Performing stays outside the lock, so that long renderings need not wait for each other.
        const std::lock_guard lock(instruments_->guard);
        instruments_->hold(score);
        if (score.speech)
            speech = speak(*score.speech);
    }
    Samples samples = score.tracks.empty() ? Samples() : perform(score);
    if (score.speech)
        mixSpeech(samples, std::move(speech));
    // Comes before the fold: the ring-out fades to nothing and is then added to the start. Fading
    // afterwards would leave a dip at the loop's seam. A tail of 0.6 s gives a fade of 0.3 s.
    fadeOut(samples, std::clamp(score.tail / 2, 0.01, 0.5));
    if (score.loop)
        foldIntoLoop(samples, samplesIn(score.length));
    setLevel(samples, score.level);
    return samples;
}

std::string encodeVorbis(const std::vector<float>& samples) {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state encoder;
    vorbis_block block;
    ogg_stream_state stream;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, channelCount, Studio::sampleRate, vorbisQuality);
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&encoder, &info);
    vorbis_block_init(&encoder, &block);
    ogg_stream_init(&stream, 1); // The serial number is usually random, which would change the bytes every time.

    std::string bytes;
    const auto takePages = [&](auto next) {
        for (ogg_page page; next(&stream, &page);) {
            bytes.append(reinterpret_cast<char*>(page.header), page.header_len);
            bytes.append(reinterpret_cast<char*>(page.body), page.body_len);
        }
    };
    ogg_packet headers[3];
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers)
        ogg_stream_packetin(&stream, &header);
    // Flushing ends the page here, since Vorbis audio has to begin on a fresh one.
    takePages(ogg_stream_flush);

    // The last round writes no frames, which ends the stream.
    for (std::size_t done = 0, frames = 1; frames > 0; done += frames * channelCount) {
        // 2500 frames go in as 1024, 1024, 452 and 0.
        frames = std::min<std::size_t>(1024, (samples.size() - done) / channelCount);
        float** buffers = vorbis_analysis_buffer(&encoder, int(frames));
        for (std::size_t i = 0; i < frames * channelCount; ++i)
            buffers[i % channelCount][i / channelCount] = samples[done + i];
        vorbis_analysis_wrote(&encoder, int(frames));
        while (vorbis_analysis_blockout(&encoder, &block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&block, &packet);
            ogg_stream_packetin(&stream, &packet);
        }
        // Hands over full pages only; the flush after the loop takes what remains.
        takePages(ogg_stream_pageout);
    }
    takePages(ogg_stream_flush);

    // The info goes last, because the encoder's state refers to it until it is cleared.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&encoder);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return bytes;
}

} // namespace korvana::bake
