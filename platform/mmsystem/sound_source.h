// Finding the wave a sound name stands for: a [sounds] key of WIN.INI or a
// file searched for as OpenFile searches.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/sound.h"

namespace plat::sound {

struct FoundSound {
    std::string source;  // the DOS path
    std::shared_ptr<const Wave> wave;
};

// The decoded wave `name` stands for; empty when it names nothing readable.
std::optional<FoundSound> find_sound(const std::string& name);
// The default sound ("SystemDefault" in [sounds]); empty when none plays.
std::optional<FoundSound> default_sound();
// A wave image at `image`, whose RIFF header gives its length.
std::shared_ptr<const Wave> wave_in_memory(const void* image);

}  // namespace plat::sound
