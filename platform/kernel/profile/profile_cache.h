// The cached copy of the most recently used settings file. A lookup costs
// one stat of the file: its parsed form is read again only when the file's
// fingerprint changed behind the cache, or while the file is so freshly
// modified that a change within the same timestamp tick could hide. The
// host path of a name that does not depend on the current directory is
// kept with it, as long as the file it led to is still the same file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "ini_document.h"
#include "settings_file.h"

namespace plat::profile {

class ProfileCache {
public:
    // Runs `use` on the parsed settings file that `file_name` names (an
    // empty document when the file does not exist). False, without calling
    // `use`, for a bad name or a file that exists but cannot be read.
    bool read(const char* file_name, const std::function<void(const IniDocument&)>& use);

    enum class Edit { Unchanged, Changed };
    // Runs `edit` on the parsed file and, when it reports a change, writes
    // the file before returning. False when the file cannot be read or
    // written; the file and the cached copy are then as they were.
    bool modify(const char* file_name, const std::function<Edit(IniDocument&)>& edit);

    // Drops the cached copy of the file, so that the next use reads the
    // disk. False for a bad name.
    bool flush(const char* file_name);
    void clear();

    // How many times a settings file was read from the disk.
    std::uint64_t file_reads() const;

private:
    struct Entry {
        std::string name;            // the file name that led here, when it needs no current directory
        std::filesystem::path path;
        FileStamp stamp;
        std::string bytes;           // what the document was parsed from
        std::int64_t checked_ns = 0; // host time of the last read of the file
        IniDocument document;
    };

    // The cached entry for the file, brought up to date; null for a bad
    // name or an unreadable file.
    Entry* current(const char* file_name);
    Entry* current(const std::filesystem::path& path, const FileStamp& stamp);
    bool trusted(const Entry& entry) const;
    void note_system();

    mutable std::mutex mutex_;
    std::optional<Entry> entry_;
    std::uint64_t file_reads_ = 0;
    const void* system_ = nullptr;  // the booted system whose shut-down clears the cache
};

ProfileCache& cache();

}  // namespace plat::profile
