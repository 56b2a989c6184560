#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korvana::bake {

/// Times are in seconds.
struct Note {
    double start = 0, length = 0;
    int key = 0, velocity = 0;
    double bend = 0; ///< Semitones by which the pitch glides over the note's length.
};

/// What one General MIDI instrument plays. Bank 128 holds the drum kits.
struct Track {
    int bank = 0, program = 0;
    int volume = 100, pan = 64, reverb = 40;
    std::vector<Note> notes;
};

struct Speech {
    std::string text, voice;
    double start = 0;
};

struct Score {
    std::vector<Track> tracks;
    std::optional<Speech> speech;
    double length = 0; ///< Of one round of a loop; other sounds ring on for at most `tail` more.
    double tail = 0;
    bool loop = false;
    double level = 0; ///< Loudness wanted, in decibels below full scale.
};

/// Plays scores and records them.
class Studio {
public:
    static constexpr int sampleRate = 44100;

    Studio();
    ~Studio();

    /// Interleaved stereo samples at the score's level, with headroom. The end of a loop rings on into its start.
    /// A score that makes no sound is an error.
    std::vector<float> record(const Score& score);

private:
    struct Instruments;
    std::unique_ptr<Instruments> instruments_;
};

/// Interleaved stereo samples as an Ogg Vorbis file.
std::string encodeVorbis(const std::vector<float>& samples);

} // namespace korvana::bake
