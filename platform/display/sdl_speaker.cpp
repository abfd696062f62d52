// The platform's sounds and beeps through an SDL2 audio device. The task
// that starts a sound hands the decoded wave over; the device's own thread
// resamples it (nearest frame) into whatever format the device took.
#include <SDL2/SDL.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>

#include "platform/beeps.h"
#include "platform/display.h"
#include "platform/sound.h"

namespace plat::display {

namespace {

// The sound library's own reports, which the speaker's error replaces.
void ignore_sound_library_errors(const char*, int, const char*, int, const char*, ...) {}

constexpr int kWantedRate = 22050;
constexpr int kWantedChannels = 2;
constexpr Uint16 kBufferFrames = 1024;

// A beep is a short tone of its own, mixed over whatever sound plays.
constexpr int kBeepHertz = 880;
constexpr int kBeepMs = 120;
constexpr double kBeepAmplitude = 6000.0;

std::shared_ptr<const sound::Wave> make_tone() {
    auto tone = std::make_shared<sound::Wave>();
    tone->format = {1, kWantedRate};
    const int frames = kWantedRate * kBeepMs / 1000;
    tone->samples.resize(frames);
    for (int i = 0; i < frames; ++i) {
        const double phase = 2.0 * std::numbers::pi * kBeepHertz * i / kWantedRate;
        tone->samples[i] = static_cast<std::int16_t>(kBeepAmplitude * std::sin(phase));
    }
    return tone;
}

// One wave sounding on the device, counted in device frames.
struct Voice {
    std::shared_ptr<const sound::Wave> wave;
    std::uint64_t position = 0;
    bool loop = false;

    // The sample of output channel `channel` at the current position, or
    // nothing once the wave has ended.
    std::optional<int> sample(int channel, int device_rate) {
        if (!wave || wave->format.sample_rate <= 0 || wave->frames() == 0) return std::nullopt;
        const int channels = wave->format.channels;
        std::uint64_t frame = position * static_cast<std::uint64_t>(wave->format.sample_rate) / device_rate;
        if (frame >= wave->frames()) {
            if (!loop) {
                wave.reset();
                return std::nullopt;
            }
            position = 0;
            frame = 0;
        }
        return wave->samples[frame * channels + std::min(channel, channels - 1)];
    }
};

// What the device's thread plays: the sound and a beep over it.
class Mixer {
public:
    void start_sound(std::shared_ptr<const sound::Wave> wave, bool loop) { start(sound_, std::move(wave), loop); }
    void start_beep(std::shared_ptr<const sound::Wave> tone) { start(beep_, std::move(tone), false); }

    void set_format(int rate, int channels) {
        rate_ = rate;
        channels_ = channels;
    }

    static void fill(void* self, Uint8* stream, int length) {
        static_cast<Mixer*>(self)->mix(reinterpret_cast<std::int16_t*>(stream),
                                       length / static_cast<int>(sizeof(std::int16_t)));
    }

private:
    void start(Voice& voice, std::shared_ptr<const sound::Wave> wave, bool loop) {
        std::lock_guard lock(mutex_);
        voice = Voice{std::move(wave), 0, loop};
    }

    void mix(std::int16_t* out, int samples) {
        std::lock_guard lock(mutex_);
        for (int i = 0; i + channels_ <= samples; i += channels_) {
            for (int channel = 0; channel < channels_; ++channel) {
                const int sum = sound_.sample(channel, rate_).value_or(0) + beep_.sample(channel, rate_).value_or(0);
                out[i + channel] = static_cast<std::int16_t>(std::clamp(sum, -32768, 32767));
            }
            ++sound_.position;
            ++beep_.position;
        }
    }

    std::mutex mutex_;
    int rate_ = kWantedRate;
    int channels_ = kWantedChannels;
    Voice sound_;
    Voice beep_;
};

class SdlSpeaker final : public Speaker {
public:
    SdlSpeaker(SDL_AudioDeviceID device, std::unique_ptr<Mixer> mixer)
        : device_(device), mixer_(std::move(mixer)), tone_(make_tone()) {
        sound::set_output(this);
        user::on_beep([this](const user::Beep&) { mixer_->start_beep(tone_); });
        SDL_PauseAudioDevice(device_, 0);
    }
    ~SdlSpeaker() override {
        user::on_beep({});
        sound::set_output(nullptr);
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void play(const sound::Playback& playback) override { mixer_->start_sound(playback.wave, playback.loop); }
    void stop() override { mixer_->start_sound(nullptr, false); }

private:
    SDL_AudioDeviceID device_;
    std::unique_ptr<Mixer> mixer_;
    std::shared_ptr<const sound::Wave> tone_;
};

}  // namespace

std::unique_ptr<Speaker> Speaker::open(std::string& error) {
    // Without a sound card the host's sound library reports each failed
    // try on standard error; SDL's own answer says it once, in `error`.
    snd_lib_error_set_handler(ignore_sound_library_errors);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    auto mixer = std::make_unique<Mixer>();
    SDL_AudioSpec wanted{};
    wanted.freq = kWantedRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kWantedChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &Mixer::fill;
    wanted.userdata = mixer.get();
    SDL_AudioSpec got{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(
        nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The device starts paused, so its thread reads the format only after this.
    mixer->set_format(got.freq, got.channels);
    return std::make_unique<SdlSpeaker>(device, std::move(mixer));
}

}  // namespace plat::display
