// Small PCM wave files built byte by byte, for the sound tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velm::sound_tests {

struct PcmWave {
    int channels = 1;
    int sample_rate = 8000;
    int bits = 16;                     // 8 or 16
    std::vector<int> samples;          // interleaved; unsigned for 8 bits
};

inline void put_le(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

inline std::string wave_bytes(const PcmWave& w) {
    std::string data;
    for (int s : w.samples) put_le(data, static_cast<std::uint32_t>(s), w.bits / 8);
    const int block = w.channels * w.bits / 8;
    std::string out = "RIFF";
    put_le(out, static_cast<std::uint32_t>(36 + data.size()), 4);
    out += "WAVEfmt ";
    put_le(out, 16, 4);
    put_le(out, 1, 2);  // PCM
    put_le(out, static_cast<std::uint32_t>(w.channels), 2);
    put_le(out, static_cast<std::uint32_t>(w.sample_rate), 4);
    put_le(out, static_cast<std::uint32_t>(w.sample_rate * block), 4);
    put_le(out, static_cast<std::uint32_t>(block), 2);
    put_le(out, static_cast<std::uint32_t>(w.bits), 2);
    out += "data";
    put_le(out, static_cast<std::uint32_t>(data.size()), 4);
    return out + data;
}

// `frames` frames of silence-ish 16-bit mono at 8000 per second: 1 ms per 8 frames.
inline std::string mono_wave_of_ms(int milliseconds) {
    PcmWave w;
    w.samples.assign(static_cast<std::size_t>(milliseconds) * 8, 100);
    return wave_bytes(w);
}

}  // namespace velm::sound_tests
