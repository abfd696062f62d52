// The platform's sound: decoded waves, the sound playing now and a record
// of the latest sounds played, which tests read. The desktop attaches an output
// device (its audio output) that is told when a sound starts and stops;
// without one the platform plays silently, and the record is kept all the
// same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "win16/types.h"

namespace plat::sound {

struct WaveFormat {
    int channels = 0;     // 1 or 2
    int sample_rate = 0;  // frames per second

    bool operator==(const WaveFormat&) const = default;
};

// A decoded wave: signed 16-bit samples, interleaved by channel.
struct Wave {
    WaveFormat format;
    std::vector<std::int16_t> samples;

    std::size_t frames() const;
    // The playing time, rounded up to whole milliseconds.
    DWORD duration_ms() const;
};

// Decodes a RIFF wave image. Empty, with the reason in `problem`, for data
// that is no wave, is damaged, or holds more than one or two channels or
// more samples than the platform plays.
std::optional<Wave> decode_wave(std::span<const std::byte> image, std::string* problem = nullptr);

// The largest wave image or file that is decoded, and the most samples a
// decoded wave may hold.
inline constexpr std::size_t kMaxWaveImageBytes = 32u << 20;
inline constexpr std::size_t kMaxWaveSamples = 64u << 20;

// One sound started.
struct Playback {
    std::uint64_t serial = 0;  // counts from 1 at every boot
    std::string source;        // the DOS path played; empty for a wave image in memory
    bool is_default = false;   // the default sound, played in place of one that could not be
    bool loop = false;
    DWORD started = 0;         // tick count
    std::shared_ptr<const Wave> wave;

    // Whether it still sounds at tick count `ticks` (a loop sounds until stopped).
    bool sounds_at(DWORD ticks) const;
};

// Where sounds are heard. Called on the task that starts or stops a sound;
// an implementation hands the wave (shared, never changed) to its own
// thread.
class Output {
public:
    virtual ~Output() = default;
    virtual void play(const Playback& playback) = 0;
    virtual void stop() = 0;
};

// Attaches the output device; null detaches it (silence). The caller keeps
// the object alive while attached.
void set_output(Output* output);

// Starts `wave` (cutting off what plays) and returns its record.
const Playback& play(std::shared_ptr<const Wave> wave, std::string source, bool loop, bool is_default);
// Stops the sound that is playing, if any.
void stop();
// The sound still sounding now, if any.
std::optional<Playback> playing();
// The latest sounds started since the platform booted (at most
// kRecordedSounds), oldest first; only the newest keeps its wave.
inline constexpr std::size_t kRecordedSounds = 64;
const std::vector<Playback>& played();

}  // namespace plat::sound
