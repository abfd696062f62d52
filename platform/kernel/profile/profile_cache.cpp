/*
 * Keeps one parsed settings file in memory and decides on each use whether it still matches the
 * disk. A use locks the mutex, resolves the name to a host path, compares a fresh stamp with the
 * stored one, and reads and parses the file only if that comparison is not enough. Edits run on a
 * copy that replaces the cached document after the file has been written. A single entry is held,
 * so switching to another file discards the previous one.
 */
#include "profile_cache.h"

#include "platform/system.h"
#include "profile_location.h"

namespace plat::profile {

namespace {
// File systems stamp modification times in ticks as coarse as two seconds;
// a file modified more recently than this may change again unseen.
constexpr std::int64_t kTimestampSlackNs = 2'000'000'000;
}  // namespace

// A file modified at 10 s and read at 11 s must be read again even if its stamp is equal; read at
// 13 s, it may be reused. A missing file has no content that could change unseen.
bool ProfileCache::trusted(const Entry& entry) const {
    return entry.stamp.state != FileStamp::State::Present ||
           entry.stamp.modified_ns + kTimestampSlackNs < entry.checked_ns;
}

void ProfileCache::note_system() {
    System* system = System::get();
    if (system == nullptr || system == system_) return;
    system_ = system;
    system->at_shut_down([this] {
        // clear() takes and releases the mutex itself, so the lock below must come after it:
        // std::mutex cannot be locked twice by one thread.
        clear();
        std::lock_guard lock(mutex_);
        // Forgetting the system lets a later one register its own callback, even at the same
        // address.
        system_ = nullptr;
    });
}

ProfileCache::Entry* ProfileCache::current(const char* file_name) {
    if (file_name == nullptr) return nullptr;
    if (entry_ && !entry_->name.empty() && entry_->name == file_name &&
        entry_->stamp.state == FileStamp::State::Present) {
        // Still the same file (the same inode) behind the same name: its
        // host path stands, and only its state needs checking.
        const std::filesystem::path path = entry_->path;
        const FileStamp stamp = stamp_of(path);
        if (stamp.state == FileStamp::State::Present && stamp.device == entry_->stamp.device &&
            stamp.inode == entry_->stamp.inode) {
            // This call may replace entry_, which is why the path was copied out of it first.
            Entry* entry = current(path, stamp);
            if (entry != nullptr) entry->name = file_name;
            return entry;
        }
    }
    const auto path = settings_host_path(file_name);
    if (!path) return nullptr;
    Entry* entry = current(*path, stamp_of(*path));
    // A name that depends on the current directory is stored as empty, so the shortcut above never
    // matches it and the path is resolved each time.
    if (entry != nullptr) entry->name = names_fixed_file(file_name) ? file_name : "";
    return entry;
}

ProfileCache::Entry* ProfileCache::current(const std::filesystem::path& path, const FileStamp& stamp) {
    if (stamp.state == FileStamp::State::Unreadable) return nullptr;
    const bool same_file = entry_ && entry_->path == path;
    if (same_file && entry_->stamp == stamp && trusted(*entry_)) return &*entry_;

    // Taken before the read, so that a write during the read cannot look older than the check.
    const std::int64_t now = host_now_ns();
    std::string bytes;
    if (stamp.state == FileStamp::State::Present) {
        auto read = read_settings_file(path);
        ++file_reads_;
        if (!read) return nullptr;
        bytes = std::move(*read);
    }
    if (same_file && entry_->bytes == bytes) {
        // Unchanged content: the parsed form stands.
        entry_->stamp = stamp;
        entry_->checked_ns = now;
        return &*entry_;
    }
    // The stamp also predates the read: a change in between shows up as a different stamp next
    // time.
    entry_ = Entry{std::string(), path, stamp, std::string(), now, IniDocument::parse(bytes)};
    entry_->bytes = std::move(bytes);
    return &*entry_;
}

bool ProfileCache::read(const char* file_name, const std::function<void(const IniDocument&)>& use) {
    std::lock_guard lock(mutex_);
    note_system();
    const Entry* entry = current(file_name);
    if (entry == nullptr) return false;
    // Runs with the mutex held, so the callback must not call the cache again, and views into the
    // document must not outlive it.
    use(entry->document);
    return true;
}

bool ProfileCache::modify(const char* file_name, const std::function<Edit(IniDocument&)>& edit) {
    std::lock_guard lock(mutex_);
    note_system();
    Entry* entry = current(file_name);
    if (entry == nullptr) return false;
    // Editing a copy leaves the cached document intact if the write fails.
    IniDocument edited = entry->document;
    if (edit(edited) == Edit::Unchanged) return true;
    std::string bytes = edited.serialize();
    // Writing back what the file already holds would change nothing.
    if (entry->stamp.state == FileStamp::State::Present && bytes == entry->bytes) return true;
    if (!replace_settings_file(entry->path, bytes)) return false;
    entry->stamp = stamp_of(entry->path);
    entry->bytes = std::move(bytes);
    // The file was modified just now, so the next use normally reads it again instead of relying
    // on the stamp.
    entry->checked_ns = host_now_ns();
    entry->document = std::move(edited);
    return true;
}

bool ProfileCache::flush(const char* file_name) {
    const auto path = settings_host_path(file_name);
    if (!path) return false;
    std::lock_guard lock(mutex_);
    // Nothing needs writing here, because modify() has already written its edits.
    if (entry_ && entry_->path == *path) entry_.reset();
    return true;
}

void ProfileCache::clear() {
    std::lock_guard lock(mutex_);
    entry_.reset();
}

std::uint64_t ProfileCache::file_reads() const {
    std::lock_guard lock(mutex_);
    return file_reads_;
}

ProfileCache& cache() {
    static ProfileCache instance;
    return instance;
}

}  // namespace plat::profile
