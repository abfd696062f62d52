// Writes TAMSEL's own DEFAULT.WAV: a short two-note chime, 16-bit mono PCM,
// each note fading out. Run by the build; the file goes beside the program.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kSampleRate = 11025;
constexpr int kBitsPerSample = 16;
constexpr int kChannels = 1;
constexpr double kNoteSeconds = 0.3;
constexpr double kNotesHz[] = {880.0, 659.25};
// Well under the 16-bit limit of 32767, so a rounded sample always fits its type.
constexpr double kPeak = 12000.0;
// Over a note of 0.3 seconds the level falls to exp(-2.7), about 7 percent of the peak.
constexpr double kFadePerSecond = 9.0;
constexpr std::uint32_t kFmtChunkBytes = 16;
constexpr std::uint16_t kPcmFormat = 1;

// Writes the lowest byte first, as RIFF requires, whatever the machine's byte order: 11025 in 2
// bytes is 11 2B in hex.
void put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::vector<std::int16_t> chime() {
    std::vector<std::int16_t> samples;
    // 0.3 * 11025 is cut down to 3307 samples, so the two notes make 6614.
    const int per_note = static_cast<int>(kNoteSeconds * kSampleRate);
    for (double hz : kNotesHz)
        for (int i = 0; i < per_note; ++i) {
            // Time restarts with each note, so every note begins at zero and at full level.
            const double t = static_cast<double>(i) / kSampleRate;
            const double level = kPeak * std::exp(-kFadePerSecond * t);
            samples.push_back(static_cast<std::int16_t>(std::lround(level * std::sin(2.0 * std::numbers::pi * hz * t))));
        }
    return samples;
}

std::string wave_file(const std::vector<std::int16_t>& samples) {
    const std::uint32_t block = kChannels * kBitsPerSample / 8;
    const std::uint32_t data_bytes = static_cast<std::uint32_t>(samples.size()) * block;
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes. For 6614 samples, data_bytes is 13228 and
    // the size 13264.
    put(out, 4 + 8 + kFmtChunkBytes + 8 + data_bytes, 4);
    out += "WAVEfmt ";
    put(out, kFmtChunkBytes, 4);
    put(out, kPcmFormat, 2);
    put(out, kChannels, 2);
    put(out, kSampleRate, 4);
    put(out, kSampleRate * block, 4);
    put(out, block, 2);
    put(out, kBitsPerSample, 2);
    out += "data";
    put(out, data_bytes, 4);
    // The cast keeps the bit pattern of negative samples: -1 is written as FF FF.
    for (std::int16_t s : samples) put(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.WAV\n", argv[0]);
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    const std::string bytes = wave_file(chime());
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in error and the write does nothing, so one test covers
    // both.
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
