// Host directories read once and kept while they are unchanged, so that a
// DOS name, which has no case, finds its host spelling without a read of
// the directory each time. Every change to a kept directory, made by the
// platform or by any other program, reaches the keeper through inotify
// before each look-up; where a directory cannot be watched it is read
// every time, as without the keeper.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace plat::dos {

struct HostEntry {
    std::string name;  // as the host spells it
    bool link = false;
};

// One look-up of a host path. The changes noted so far are read once, when
// it starts; it holds the keeper until it ends, so keep it short.
class HostLookup {
public:
    HostLookup();
    ~HostLookup();
    HostLookup(const HostLookup&) = delete;
    HostLookup& operator=(const HostLookup&) = delete;

    // The entry of `directory` that `name` names without regard to case: the
    // spelling given, else upper case, else lower case, else the first match
    // in name order; empty when there is none or the directory is unreadable.
    std::optional<HostEntry> find(const std::filesystem::path& directory, const std::string& name);
    // Whether `directory` is a directory that can be read.
    bool readable_directory(const std::filesystem::path& directory);
};

// The directories kept at most; the least recently used goes first.
inline constexpr std::size_t kKeptDirectories = 512;

}  // namespace plat::dos
