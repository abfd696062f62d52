// The platform's table of open files, and the share modes among them.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "win16/types.h"

namespace plat::dos {

// A host file descriptor, closed when it goes.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    ~UniqueFd();
    int get() const { return fd_; }
    int release();

private:
    int fd_ = -1;
};

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

struct OpenFileEntry {
    UniqueFd fd;
    std::filesystem::path host;
    char drive = 'C';
    FileIdentity identity;
    int access = 0;  // READ, WRITE or READ_WRITE
    int share = 0;   // an OF_SHARE_* mode
    bool written = false;
};

// Whether a file that is open with (access, share) lets another open with
// (wanted_access, wanted_share). Compatibility mode mixes only with itself.
bool share_allows(int access, int share, int wanted_access, int wanted_share);

class FileTable {
public:
    // DOS keeps handles 0 to 4 for its standard devices.
    static constexpr HFILE kFirstHandle = 5;
    static constexpr std::size_t kMaxOpenFiles = 250;

    bool full() const;
    // The handle the next add() gives; HFILE_ERROR when the table is full.
    HFILE next_handle() const;
    HFILE add(std::unique_ptr<OpenFileEntry> entry);
    OpenFileEntry* find(HFILE file) const;
    std::unique_ptr<OpenFileEntry> remove(HFILE file);

    bool is_open(const FileIdentity& identity) const;
    // How many open handles hold the file.
    std::size_t open_count(const FileIdentity& identity) const;
    // Whether an open with (access, share) of `identity` conflicts with one
    // that the table holds.
    bool conflicts(const FileIdentity& identity, int access, int share) const;

    void clear() { entries_.clear(); }

private:
    std::vector<std::unique_ptr<OpenFileEntry>> entries_;  // index = handle - kFirstHandle
};

// The table of the running system; the files still open are closed when
// the system shuts down.
FileTable& file_table();

// Runs `cleanup` when the booted system shuts down (once per boot and key).
void at_system_shut_down(const void* key, void (*cleanup)());

}  // namespace plat::dos
