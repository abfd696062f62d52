/*
 * Gives out decoded waves by host path and decodes a file again only when its size or modification
 * time has changed. `wave_of_file` takes the file's identity, looks for the path in one
 * process-wide list, and on a miss reads, decodes and stores the wave. The list is ordered by last
 * use: a hit moves to the front, and `keep` drops entries from the back until both limits hold.
 * Waves are shared, so one that is dropped or forgotten stays valid for whoever still holds it.
 */
#include "wave_cache.h"

#include <algorithm>
#include <fstream>
#include <list>
#include <system_error>
#include <vector>

namespace plat::sound {

namespace {

// What tells a file's contents apart from what they were: its size and
// modification time.
struct FileIdentity {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified;
    bool operator==(const FileIdentity&) const = default;
};

struct CachedWave {
    std::filesystem::path host;
    FileIdentity identity;
    std::shared_ptr<const Wave> wave;
};

// Most recently played first.
std::list<CachedWave>& cache() {
    static std::list<CachedWave> waves;
    return waves;
}

std::optional<FileIdentity> identity_of(const std::filesystem::path& host) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(host, error);
    if (error) return std::nullopt;
    const std::filesystem::file_time_type modified = std::filesystem::last_write_time(host, error);
    if (error) return std::nullopt;
    return FileIdentity{size, modified};
}

std::optional<std::vector<std::byte>> read_host_file(const std::filesystem::path& host) {
    std::ifstream in(host, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::byte> bytes;
    char chunk[16384];
    // The last chunk usually comes up short, which makes the read fail although it delivered
    // bytes, so `gcount` decides. A file of 20000 bytes gives 16384, then 3616.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        const auto* start = reinterpret_cast<const std::byte*>(chunk);
        bytes.insert(bytes.end(), start, start + in.gcount());
        if (bytes.size() > kMaxWaveImageBytes) return std::nullopt;
    }
    return bytes;
}

void keep(CachedWave entry) {
    std::list<CachedWave>& waves = cache();
    // A wave over the limit is turned away before it enters the list; once in front, it would push
    // out each other entry and then itself.
    if (entry.wave->samples.size() > kMaxCachedSamples) return;
    waves.push_front(std::move(entry));
    auto samples = [&] {
        std::size_t total = 0;
        for (const CachedWave& w : waves) total += w.wave->samples.size();
        return total;
    };
    while (waves.size() > kCachedWaveFiles || samples() > kMaxCachedSamples) waves.pop_back();
}

}  // namespace

std::shared_ptr<const Wave> wave_of_file(const std::filesystem::path& host) {
    // Taken before the file is read: if the file changes in between, the entry carries the old
    // identity and the next call decodes again.
    const std::optional<FileIdentity> identity = identity_of(host);
    if (!identity) return nullptr;
    std::list<CachedWave>& waves = cache();
    auto found = std::find_if(waves.begin(), waves.end(), [&](const CachedWave& w) { return w.host == host; });
    if (found != waves.end()) {
        if (found->identity == *identity) {
            // Relinks the node at the front without copying the entry.
            waves.splice(waves.begin(), waves, found);
            return waves.front().wave;
        }
        waves.erase(found);  // the file changed since it was decoded
    }
    std::optional<std::vector<std::byte>> bytes = read_host_file(host);
    if (!bytes) return nullptr;
    std::optional<Wave> decoded = decode_wave(*bytes);
    if (!decoded) return nullptr;
    auto wave = std::make_shared<const Wave>(std::move(*decoded));
    keep({host, *identity, wave});
    return wave;
}

void forget_cached_waves() { cache().clear(); }

}  // namespace plat::sound
