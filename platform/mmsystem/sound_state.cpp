// The sound playing now and the record of what was played, one of each per
// booted system, and the attached output device.
#include <utility>

#include "platform/sound.h"
#include "platform/system.h"
#include "wave_cache.h"

namespace plat::sound {

namespace {

struct SoundState {
    std::optional<Playback> current;
    std::vector<Playback> history;  // at most kRecordedSounds
    std::uint64_t next_serial = 1;
};

SoundState g_state;
Output* g_output = nullptr;

std::optional<Playback>& current_if_sounding() {
    if (g_state.current && !g_state.current->sounds_at(system().clock().ticks())) g_state.current.reset();
    return g_state.current;
}

// The end of a sound that plays once is a deadline: a task waiting for it
// (a synchronous sound) wakes when it passes.
std::optional<DWORD> end_of_current_sound() {
    if (!g_state.current || g_state.current->loop || !g_state.current->wave) return std::nullopt;
    return g_state.current->started + g_state.current->wave->duration_ms();
}

BootHook start_sound([](System& system) {
    g_state = SoundState{};
    forget_cached_waves();
    const int source = system.clock().add_deadline_source(end_of_current_sound);
    system.at_shut_down([source] {
        stop();
        if (System* booted = System::get()) booted->clock().remove_deadline_source(source);
        g_state = SoundState{};
        forget_cached_waves();
    });
});

}  // namespace

bool Playback::sounds_at(DWORD ticks) const {
    if (loop) return true;
    const DWORD length = wave ? wave->duration_ms() : 0;
    return ticks - started < length;
}

void set_output(Output* output) { g_output = output; }

const Playback& play(std::shared_ptr<const Wave> wave, std::string source, bool loop, bool is_default) {
    stop();
    Playback playback;
    playback.serial = g_state.next_serial++;
    playback.source = std::move(source);
    playback.is_default = is_default;
    playback.loop = loop;
    playback.started = system().clock().ticks();
    playback.wave = std::move(wave);
    // The record keeps the latest sounds; only the newest holds on to its wave.
    std::vector<Playback>& history = g_state.history;
    if (history.size() == kRecordedSounds) history.erase(history.begin());
    if (!history.empty()) history.back().wave.reset();
    history.push_back(playback);
    g_state.current = std::move(playback);
    if (g_output) g_output->play(*g_state.current);
    return *g_state.current;
}

void stop() {
    if (!current_if_sounding()) return;
    g_state.current.reset();
    if (g_output) g_output->stop();
}

std::optional<Playback> playing() { return current_if_sounding(); }

const std::vector<Playback>& played() { return g_state.history; }

}  // namespace plat::sound
