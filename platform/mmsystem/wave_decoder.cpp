// Wave images decoded with libsndfile, read from memory through its
// virtual I/O so that files and SND_MEMORY images take the same path.
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/sound.h"

namespace plat::sound {

namespace {

constexpr int kMaxChannels = 2;
constexpr int kMaxSampleRate = 384000;
constexpr std::size_t kFramesPerRead = 4096;
constexpr DWORD kMillisecondsPerSecond = 1000;

// The image as libsndfile's virtual file.
struct MemoryFile {
    // A view, not a copy: the image must outlive the libsndfile handle that reads through it.
    std::span<const std::byte> bytes;
    sf_count_t position = 0;
};

MemoryFile& file_of(void* user) { return *static_cast<MemoryFile*>(user); }

sf_count_t file_length(void* user) { return static_cast<sf_count_t>(file_of(user).bytes.size()); }

// Returns the new position, or -1 with the position unchanged. The offset is compared with the
// room on either side before anything is added, so a huge offset cannot overflow. With 100 bytes
// and position 40, SEEK_CUR accepts -40 to 60.
sf_count_t file_seek(sf_count_t offset, int whence, void* user) {
    MemoryFile& file = file_of(user);
    const sf_count_t size = static_cast<sf_count_t>(file.bytes.size());
    sf_count_t base = 0;
    switch (whence) {
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = file.position; break;
    case SEEK_END: base = size; break;
    default: return -1;
    }
    // Only inside the image: nothing lies beyond it.
    if (offset < -base || offset > size - base) return -1;
    file.position = base + offset;
    return file.position;
}

sf_count_t file_read(void* target, sf_count_t count, void* user) {
    MemoryFile& file = file_of(user);
    const sf_count_t left = static_cast<sf_count_t>(file.bytes.size()) - file.position;
    // A read past the end is cut to what is left, and a negative count becomes 0. `left` cannot be
    // negative, because `file_seek` keeps the position inside the image.
    const sf_count_t taken = std::clamp<sf_count_t>(count, 0, left);
    if (taken > 0) std::memcpy(target, file.bytes.data() + file.position, static_cast<std::size_t>(taken));
    file.position += taken;
    return taken;
}

// Fills the write slot of the callback table; the image is opened for reading only.
sf_count_t file_write(const void*, sf_count_t, void*) { return 0; }

sf_count_t file_tell(void* user) { return file_of(user).position; }

struct SndfileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndfileHandle = std::unique_ptr<SNDFILE, SndfileCloser>;

// libsndfile also opens AIFF, FLAC and other containers, so a successful open does not yet mean a
// wave.
bool is_wave(const SF_INFO& info) {
    const int major = info.format & SF_FORMAT_TYPEMASK;
    return major == SF_FORMAT_WAV || major == SF_FORMAT_WAVEX;
}

// `problem` may be null when the caller wants no reason.
std::optional<Wave> refuse(std::string* problem, std::string reason) {
    if (problem) *problem = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::size_t Wave::frames() const {
    return format.channels > 0 ? samples.size() / static_cast<std::size_t>(format.channels) : 0;
}

DWORD Wave::duration_ms() const {
    if (format.sample_rate <= 0) return 0;
    const std::uint64_t rate = static_cast<std::uint64_t>(format.sample_rate);
    // Rounded up, so that a wave with any frame lasts at least 1 ms: 4 frames at 8000 give (4000 +
    // 7999) / 8000 = 1, and 0 frames give 0. The product is formed in 64 bits because frames times
    // 1000 can exceed 32.
    return static_cast<DWORD>((static_cast<std::uint64_t>(frames()) * kMillisecondsPerSecond + rate - 1) / rate);
}

std::optional<Wave> decode_wave(std::span<const std::byte> image, std::string* problem) {
    if (image.size() > kMaxWaveImageBytes) return refuse(problem, "the wave is larger than the platform plays");
    // Declared before the handle, so it is destroyed after it: the callbacks keep a pointer to it
    // until `sf_close` is done.
    MemoryFile memory{image};
    SF_VIRTUAL_IO io{file_length, file_seek, file_read, file_write, file_tell};
    SF_INFO info{};
    SndfileHandle file(sf_open_virtual(&io, SFM_READ, &info, &memory));
    // With no handle to ask, a null argument gets the error of the failed open.
    if (!file) return refuse(problem, std::string("not a readable wave: ") + sf_strerror(nullptr));
    if (!is_wave(info)) return refuse(problem, "not a RIFF wave");
    if (info.channels < 1 || info.channels > kMaxChannels) return refuse(problem, "the wave has more than two channels");
    if (info.samplerate < 1 || info.samplerate > kMaxSampleRate) return refuse(problem, "the wave's sample rate is out of range");

    Wave wave;
    wave.format = {info.channels, info.samplerate};
    std::vector<std::int16_t> chunk(kFramesPerRead * static_cast<std::size_t>(info.channels));
    for (;;) {
        // Converts samples of other widths to 16 bits and returns frames, not samples: 4096 stereo
        // frames fill 8192 entries of the chunk.
        const sf_count_t got = sf_readf_short(file.get(), chunk.data(), static_cast<sf_count_t>(kFramesPerRead));
        if (got <= 0) break;
        const std::size_t samples = static_cast<std::size_t>(got) * static_cast<std::size_t>(info.channels);
        // Checked before the chunk is added, so the samples never grow past the limit.
        if (wave.samples.size() + samples > kMaxWaveSamples) return refuse(problem, "the wave is longer than the platform plays");
        wave.samples.insert(wave.samples.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(samples));
    }
    // The loop ends alike at the end of the data and at an error; only the handle's error state
    // tells them apart.
    if (sf_error(file.get()) != SF_ERR_NO_ERROR) return refuse(problem, std::string("damaged wave: ") + sf_strerror(file.get()));
    return wave;
}

}  // namespace plat::sound
