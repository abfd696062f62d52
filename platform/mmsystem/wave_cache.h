// Decoded waves of sound files, kept while their files are unchanged, so
// that a sound played again is not decoded again. The cache holds a few
// files and a bounded number of samples; a wave too large for it is decoded
// each time it plays.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/sound.h"

namespace plat::sound {

inline constexpr std::size_t kCachedWaveFiles = 4;
inline constexpr std::size_t kMaxCachedSamples = 8u << 20;

// The decoded wave of the host file; null when it cannot be read or is no wave.
std::shared_ptr<const Wave> wave_of_file(const std::filesystem::path& host);

// Forgets every cached wave (at each boot and shut-down).
void forget_cached_waves();

}  // namespace plat::sound
