// Decoding wave images into 16-bit samples, and refusing what is no wave.
#include <gtest/gtest.h>

#include <span>

#include "platform/sound.h"
#include "wave_bytes.h"

namespace velm::sound_tests {
namespace {

using plat::sound::decode_wave;

// The returned span only views the string, so the string must live as long as the span is used. A
// temporary passed in a call lasts until the end of that full expression, which covers the whole
// of `decode_wave`.
std::span<const std::byte> as_bytes(const std::string& s) { return std::as_bytes(std::span(s.data(), s.size())); }

TEST(WaveDecoder, PcmWavesBecomeSignedSixteenBitSamples) {
    struct Case {
        PcmWave wave;
        std::vector<std::int16_t> samples;
        DWORD duration_ms;
    };
    // Samples are written as they are stored. 0xFFFF is the 16-bit pattern of -1; 8-bit samples
    // are unsigned around 128, so 255 becomes 127 << 8 and 0 becomes -32768. Durations round up: 4
    // frames at 8000 per second last half a millisecond and count as 1.
    const Case kCases[] = {
        {{1, 8000, 16, {0, 1000, 0xFFFF, 0x8000}}, {0, 1000, -1, -32768}, 1},
        {{2, 11025, 16, {1, 2, 3, 4}}, {1, 2, 3, 4}, 1},
        {{1, 4000, 8, {128, 255, 0, 129}}, {0, 127 << 8, -32768, 1 << 8}, 1},
        {{1, 1000, 16, std::vector<int>(2500, 7)}, std::vector<std::int16_t>(2500, 7), 2500},
        {{1, 8000, 16, {}}, {}, 0},
    };
    for (const Case& c : kCases) {
        std::string problem;
        auto wave = decode_wave(as_bytes(wave_bytes(c.wave)), &problem);
        ASSERT_TRUE(wave) << problem;
        EXPECT_EQ(wave->format, (plat::sound::WaveFormat{c.wave.channels, c.wave.sample_rate}));
        EXPECT_EQ(wave->samples, c.samples);
        EXPECT_EQ(wave->duration_ms(), c.duration_ms);
    }
}

TEST(WaveDecoder, WhatIsNoPlayableWaveIsRefusedWithAReason) {
    const std::string good = wave_bytes({1, 8000, 16, {1, 2, 3, 4}});
    std::string three_channels = wave_bytes({3, 8000, 16, {1, 2, 3}});
    std::string not_riff = good;
    not_riff.replace(0, 4, "RIFX");
    const std::string cases[] = {
        "",
        "RIFF",
        good.substr(0, 20),
        not_riff,
        three_channels,
        "This is a text file, not a sound.\r\n",
        std::string(4096, '\0'),
    };
    for (const std::string& bytes : cases) {
        std::string problem;
        // The size is printed to tell which case was wrongly accepted. The 20-byte one ends right
        // after the length field of the format chunk.
        EXPECT_FALSE(decode_wave(as_bytes(bytes), &problem)) << bytes.size();
        EXPECT_FALSE(problem.empty());
    }
}

TEST(WaveDecoder, ATruncatedDataChunkKeepsWhatIsThere) {
    const std::string whole = wave_bytes({1, 8000, 16, {5, 6, 7, 8}});
    // Four bytes fewer drop the last two 16-bit samples, while the header still claims eight bytes
    // of data.
    auto wave = decode_wave(as_bytes(whole.substr(0, whole.size() - 4)));
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->samples, (std::vector<std::int16_t>{5, 6}));
}

}  // namespace
}  // namespace velm::sound_tests
