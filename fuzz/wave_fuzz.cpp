// Feeds arbitrary bytes to the wave decoder as an image in memory. A wave
// it accepts must have a format the platform plays and whole frames.
//
// The decoder is compiled into the target itself, so that the fuzzer sees
// the coverage of its reading code; libsndfile comes from its package.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "../platform/mmsystem/wave_decoder.cpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto* bytes = reinterpret_cast<const std::byte*>(data);
    std::optional<plat::sound::Wave> wave = plat::sound::decode_wave(std::span(bytes, size));
    if (!wave) return 0;
    const plat::sound::WaveFormat& format = wave->format;
    if (format.channels < 1 || format.channels > 2 || format.sample_rate < 1) std::abort();
    if (wave->samples.size() % static_cast<std::size_t>(format.channels) != 0) std::abort();
    if (wave->samples.size() > plat::sound::kMaxWaveSamples) std::abort();
    return 0;
}
