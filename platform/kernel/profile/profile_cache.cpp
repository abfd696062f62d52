#include "profile_cache.h"

#include "platform/system.h"

namespace plat::profile {

namespace {
// File systems stamp modification times in ticks as coarse as two seconds;
// a file modified more recently than this may change again unseen.
constexpr std::int64_t kTimestampSlackNs = 2'000'000'000;
}  // namespace

bool ProfileCache::trusted(const Entry& entry) const {
    return entry.stamp.state != FileStamp::State::Present ||
           entry.stamp.modified_ns + kTimestampSlackNs < entry.checked_ns;
}

void ProfileCache::note_system() {
    System* system = System::get();
    if (system == nullptr || system == system_) return;
    system_ = system;
    system->at_shut_down([this] {
        clear();
        std::lock_guard lock(mutex_);
        system_ = nullptr;
    });
}

ProfileCache::Entry* ProfileCache::current(const std::filesystem::path& path) {
    const FileStamp stamp = stamp_of(path);
    if (stamp.state == FileStamp::State::Unreadable) return nullptr;
    const bool same_file = entry_ && entry_->path == path;
    if (same_file && entry_->stamp == stamp && trusted(*entry_)) return &*entry_;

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
    entry_ = Entry{path, stamp, std::string(), now, IniDocument::parse(bytes)};
    entry_->bytes = std::move(bytes);
    return &*entry_;
}

bool ProfileCache::read(const std::filesystem::path& path, const std::function<void(const IniDocument&)>& use) {
    std::lock_guard lock(mutex_);
    note_system();
    const Entry* entry = current(path);
    if (entry == nullptr) return false;
    use(entry->document);
    return true;
}

bool ProfileCache::modify(const std::filesystem::path& path, const std::function<Edit(IniDocument&)>& edit) {
    std::lock_guard lock(mutex_);
    note_system();
    Entry* entry = current(path);
    if (entry == nullptr) return false;
    IniDocument edited = entry->document;
    if (edit(edited) == Edit::Unchanged) return true;
    std::string bytes = edited.serialize();
    if (!replace_settings_file(path, bytes)) return false;
    entry->stamp = stamp_of(path);
    entry->bytes = std::move(bytes);
    entry->checked_ns = host_now_ns();
    entry->document = std::move(edited);
    return true;
}

void ProfileCache::flush(const std::filesystem::path& path) {
    std::lock_guard lock(mutex_);
    if (entry_ && entry_->path == path) entry_.reset();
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
