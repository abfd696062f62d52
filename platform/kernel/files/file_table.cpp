/*
 * Owns the open files and decides which opens may coexist. A handle is a vector index plus
 * kFirstHandle; closing a file leaves a null slot that a later add() fills, so handles of other
 * files never shift. Entries own their descriptors, so removing or clearing them closes the host
 * files, and file_table() arranges for that at system shutdown.
 */
#include "file_table.h"

#include <unistd.h>

#include <algorithm>
#include <set>

#include "platform/system.h"
#include "win16/kernel/files.h"

namespace plat::dos {

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    // Without this test, self-assignment would close the descriptor it is meant to keep.
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.release();
    }
    return *this;
}

UniqueFd::~UniqueFd() {
    if (fd_ >= 0) ::close(fd_);
}

int UniqueFd::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

namespace {

// Whether a file opened with `share` lets others have `access`.
bool lets_others(int share, int access) {
    // The comparisons are exact, so READ_WRITE is refused under either deny mode.
    switch (share) {
    case OF_SHARE_EXCLUSIVE: return false;
    case OF_SHARE_DENY_WRITE: return access == READ;
    case OF_SHARE_DENY_READ: return access == WRITE;
    default: return true;
    }
}

}  // namespace

bool share_allows(int access, int share, int wanted_access, int wanted_share) {
    if (share == OF_SHARE_COMPAT || wanted_share == OF_SHARE_COMPAT)
        return share == OF_SHARE_COMPAT && wanted_share == OF_SHARE_COMPAT;
    // Both directions must agree. If a file is open for READ with OF_SHARE_DENY_WRITE, a second
    // READ with OF_SHARE_DENY_READ passes the first test but fails the second.
    return lets_others(share, wanted_access) && lets_others(wanted_share, access);
}

bool FileTable::full() const { return next_handle() == HFILE_ERROR; }

HFILE FileTable::next_handle() const {
    // The lowest free slot wins: with 5, 6 and 7 open, closing 6 makes 6 the next handle. With no
    // free slot the index equals the size, which add() takes as a request to append.
    auto free = std::find(entries_.begin(), entries_.end(), nullptr);
    const std::size_t index = static_cast<std::size_t>(free - entries_.begin());
    if (index >= kMaxOpenFiles) return HFILE_ERROR;
    return kFirstHandle + static_cast<HFILE>(index);
}

// When the table is full the entry is destroyed on return, which closes its file.
HFILE FileTable::add(std::unique_ptr<OpenFileEntry> entry) {
    const HFILE handle = next_handle();
    if (handle == HFILE_ERROR) return HFILE_ERROR;
    const std::size_t index = static_cast<std::size_t>(handle - kFirstHandle);
    if (index == entries_.size())
        entries_.push_back(std::move(entry));
    else
        entries_[index] = std::move(entry);
    return handle;
}

// The table keeps ownership; the pointer holds until the entry is removed or the table cleared,
// even if the vector grows.
OpenFileEntry* FileTable::find(HFILE file) const {
    if (file < kFirstHandle) return nullptr;
    const std::size_t index = static_cast<std::size_t>(file - kFirstHandle);
    return index < entries_.size() ? entries_[index].get() : nullptr;
}

std::unique_ptr<OpenFileEntry> FileTable::remove(HFILE file) {
    if (find(file) == nullptr) return nullptr;
    const std::size_t index = static_cast<std::size_t>(file - kFirstHandle);
    std::unique_ptr<OpenFileEntry> entry = std::move(entries_[index]);
    while (!entries_.empty() && entries_.back() == nullptr) entries_.pop_back();
    return entry;
}

bool FileTable::is_open(const FileIdentity& identity) const { return open_count(identity) > 0; }

std::size_t FileTable::open_count(const FileIdentity& identity) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [&](const auto& entry) { return entry && entry->identity == identity; }));
}

bool FileTable::conflicts(const FileIdentity& identity, int access, int share) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& entry) {
        return entry && entry->identity == identity && !share_allows(entry->access, entry->share, access, share);
    });
}

// Without a running system nothing is registered, so a later call can still do it.
void at_system_shut_down(const void* key, void (*cleanup)()) {
    static std::set<const void*> registered;
    System* system = System::get();
    if (system == nullptr || registered.contains(key)) return;
    registered.insert(key);
    system->at_shut_down([key, cleanup] {
        // Forgetting the key lets the next boot register its cleanup again.
        registered.erase(key);
        cleanup();
    });
}

FileTable& file_table() {
    static FileTable table;
    at_system_shut_down(&table, [] { table.clear(); });
    return table;
}

}  // namespace plat::dos
