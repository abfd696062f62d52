/*
 * Finds the host spelling of a name given without regard to case, using directory listings kept in
 * memory. A look-up object locks the single shared keeper, which first drops the listings that
 * inotify reports as changed; finds then use a kept listing, or read the directory and keep the
 * result. Three structures describe the kept directories and have to agree: listings by path,
 * paths by watch, and paths in order of use. If watching fails, the directory is read for that
 * call and not kept.
 */
#include "directory_listings.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "dos_names.h"

namespace plat::dos {

namespace {

// A listing holds names and whether each is a link, so changes to file contents are not watched.
// The two SELF events matter because listings are keyed by path, and the path may no longer lead
// to the directory that was read.
constexpr std::uint32_t kChanges =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;

// The entries of one directory by their upper-case name; several host
// names can differ only in case.
using Listing = std::unordered_map<std::string, std::vector<HostEntry>>;

bool is_link(const std::filesystem::path& directory, const dirent& item) {
    // Some file systems do not report the type of an entry with its name; only then is an lstat
    // needed.
    if (item.d_type != DT_UNKNOWN) return item.d_type == DT_LNK;
    struct stat status {};
    return ::lstat((directory / item.d_name).c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

std::optional<Listing> read_listing(const std::filesystem::path& directory) {
    std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(directory.c_str()), ::closedir);
    if (!listing) return std::nullopt;
    Listing entries;
    while (const dirent* item = ::readdir(listing.get())) {
        const std::string_view name = item->d_name;
        if (name == "." || name == "..") continue;
        entries[upper(name)].push_back({std::string(name), is_link(directory, *item)});
    }
    return entries;
}

std::optional<HostEntry> choose(const std::vector<HostEntry>& candidates, const std::string& name) {
    // For "readMe.txt" among "README.TXT" and "readme.txt" no exact spelling exists, so the
    // upper-case one wins.
    for (const std::string& wanted : {name, upper(name), lower(name)})
        for (const HostEntry& entry : candidates)
            if (entry.name == wanted) return entry;
    // readdir gives no fixed order, so the smallest name is taken to make the choice repeatable.
    auto first = std::min_element(candidates.begin(), candidates.end(),
                                  [](const HostEntry& a, const HostEntry& b) { return a.name < b.name; });
    if (first == candidates.end()) return std::nullopt;
    return *first;
}

class Keeper {
public:
    // If inotify cannot be started, notes_ is negative; kept() then returns null and directories
    // are read on each call.
    Keeper() : notes_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~Keeper() {
        if (notes_ >= 0) ::close(notes_);
    }

    // A look-up holds the keeper from its start, where it reads the changes, to its end.
    void start_lookup() {
        // The mutex is not recursive: a thread must not start a second look-up while its first is
        // alive. Code that already has one passes it on, as host_path_of does to ready_drive.
        mutex_.lock();
        forget_changed();
    }
    void end_lookup() { mutex_.unlock(); }

    std::optional<HostEntry> find(const std::filesystem::path& directory, const std::string& name) {
        // The pointer leads into by_path_ and is good only until that listing is forgotten. The
        // entry handed back is a copy, so it may outlive the look-up.
        const Listing* listing = kept(directory);
        std::optional<Listing> unkept;
        if (listing == nullptr) {
            unkept = read_listing(directory);
            if (!unkept) return std::nullopt;
            listing = &*unkept;
        }
        auto found = listing->find(upper(name));
        return found == listing->end() ? std::nullopt : choose(found->second, name);
    }

    bool readable_directory(const std::filesystem::path& directory) {
        if (kept(directory) != nullptr) return true;
        std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(directory.c_str()), ::closedir);
        return listing != nullptr;
    }

private:
    struct Kept {
        int watch;
        Listing listing;
        std::list<std::string>::iterator use;
    };

    // The listing of a directory that can be watched, read when it is not kept.
    const Listing* kept(const std::filesystem::path& directory) {
        const std::string key = directory.string();
        if (auto it = by_path_.find(key); it != by_path_.end()) {
            // Moves the path to the front as most recently used. splice relinks the node, so the
            // iterator stored in Kept stays valid.
            uses_.splice(uses_.begin(), uses_, it->second.use);
            return &it->second.listing;
        }
        if (notes_ < 0) return nullptr;
        // Watched before it is read, so that no change made meanwhile is missed.
        const int watch = ::inotify_add_watch(notes_, directory.c_str(), kChanges | IN_ONLYDIR);
        if (watch < 0) return nullptr;
        std::optional<Listing> listing = read_listing(directory);
        // The watch was added just before, and must go again unless another path to the same
        // directory still relies on it.
        if (!listing) {
            drop_watch_unless_used(watch);
            return nullptr;
        }
        while (by_path_.size() >= kKeptDirectories) forget(uses_.back());
        uses_.push_front(key);
        paths_of_watch_[watch].push_back(key);
        return &by_path_.emplace(key, Kept{watch, std::move(*listing), uses_.begin()}).first->second.listing;
    }

    // Reads every change noted so far and forgets the directories it touched.
    void forget_changed() {
        if (notes_ < 0) return;
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t got = ::read(notes_, buffer, sizeof buffer);
            if (got <= 0) return;
            for (ssize_t at = 0; at < got;) {
                const auto* note = reinterpret_cast<const inotify_event*>(buffer + at);
                // The kernel's queue overflowed and events were lost without a word on which
                // directories they concerned, so no kept listing can be relied on.
                if (note->mask & IN_Q_OVERFLOW) {
                    forget_everything();
                } else if (auto it = paths_of_watch_.find(note->wd); it != paths_of_watch_.end()) {
                    // A copy, because forget() removes paths from this very vector and may erase
                    // its map entry during the loop.
                    const std::vector<std::string> paths = it->second;
                    for (const std::string& path : paths) forget(path);
                }
                // Each event is followed by len bytes of name, so events differ in size and the
                // step has to include them.
                at += static_cast<ssize_t>(sizeof(inotify_event) + note->len);
            }
        }
    }

    void forget(const std::string& path) {
        auto it = by_path_.find(path);
        if (it == by_path_.end()) return;
        const int watch = it->second.watch;
        uses_.erase(it->second.use);
        by_path_.erase(it);
        std::vector<std::string>& paths = paths_of_watch_[watch];
        std::erase(paths, path);
        drop_watch_unless_used(watch);
    }

    void drop_watch_unless_used(int watch) {
        auto it = paths_of_watch_.find(watch);
        if (it != paths_of_watch_.end() && !it->second.empty()) return;
        if (it != paths_of_watch_.end()) paths_of_watch_.erase(it);
        ::inotify_rm_watch(notes_, watch);
    }

    void forget_everything() {
        while (!uses_.empty()) forget(uses_.back());
    }

    std::mutex mutex_;
    int notes_;
    std::unordered_map<std::string, Kept> by_path_;
    // inotify returns the same watch number for the same directory, so two paths that reach it,
    // for example through a link, share one entry here.
    std::unordered_map<int, std::vector<std::string>> paths_of_watch_;
    std::list<std::string> uses_;  // most recent first
};

Keeper& keeper() {
    static Keeper instance;
    return instance;
}

}  // namespace

HostLookup::HostLookup() { keeper().start_lookup(); }

HostLookup::~HostLookup() { keeper().end_lookup(); }

std::optional<HostEntry> HostLookup::find(const std::filesystem::path& directory, const std::string& name) {
    return keeper().find(directory, name);
}

bool HostLookup::readable_directory(const std::filesystem::path& directory) {
    return keeper().readable_directory(directory);
}

}  // namespace plat::dos
