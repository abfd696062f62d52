// sndPlaySound: finding the sound, the default in its place, and the flags.
#include "platform/sound.h"
#include "platform/system.h"
#include "sound_source.h"
#include "win16/mmsystem.h"

using namespace plat;
using namespace plat::sound;

namespace {

bool has(UINT flags, UINT flag) { return (flags & flag) != 0; }

// Waits, letting the other tasks run, until sound `serial` has ended or
// something else cut it off.
void wait_for_end_of(std::uint64_t serial) {
    system().scheduler().wait_until([serial] {
        std::optional<Playback> now = playing();
        return !now || now->serial != serial;
    });
}

}  // namespace

BOOL sndPlaySound(LPCSTR sound_name, UINT flags) {
    if (sound_name == nullptr) {
        stop();
        return TRUE;
    }
    if (has(flags, SND_NOSTOP) && playing()) return FALSE;
    // A looping sound never ends by itself, so it always plays asynchronously.
    const bool loop = has(flags, SND_LOOP);
    const bool wait = !has(flags, SND_ASYNC) && !loop;

    std::optional<FoundSound> found;
    if (has(flags, SND_MEMORY)) {
        if (auto wave = wave_in_memory(sound_name)) found = FoundSound{"", std::move(wave)};
    } else {
        found = find_sound(sound_name);
    }
    if (!found) {
        if (!has(flags, SND_NODEFAULT))
            if (std::optional<FoundSound> fallback = default_sound()) {
                const std::uint64_t serial = play(fallback->wave, fallback->source, loop, true).serial;
                if (wait) wait_for_end_of(serial);
            }
        return FALSE;
    }
    const std::uint64_t serial = play(found->wave, found->source, loop, false).serial;
    if (wait) wait_for_end_of(serial);
    return TRUE;
}
