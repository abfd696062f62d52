/*
 * Makes sure an up-to-date unloader program is on the disk and runs it. start_unloader drives the
 * rest: it has the target path chosen, has the file there compared with the copy in the library's
 * resources and rewritten if it differs, and then launches it with the state file's path. The
 * paths live in buffers shared through state().paths, and the scratch buffer serves first the
 * choice of directory and then the command line, so the first use must be over before the second
 * begins.
 */
#include "unloader_placement.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "definitions_search.h"
#include "library_state.h"
#include "win16/win16.h"

namespace torvin {

namespace {

constexpr const char* kVersionQuery = "\\StringFileInfo\\040904E4\\FileVersion";
constexpr const char* kNewFile = "UNLOADTV.NEW";
// WinExec answers the start errors below this value.
constexpr UINT kLastStartError = 32;
constexpr UINT kCompareChunk = 4096;

// _dos_getfileattr answers 0 on success, so a missing path counts as no directory.
bool is_directory(LPCSTR path) {
    UINT attributes = 0;
    return _dos_getfileattr(path, &attributes) == 0 && (attributes & _A_SUBDIR) != 0;
}

bool exists(LPCSTR path) {
    UINT attributes = 0;
    return _dos_getfileattr(path, &attributes) == 0;
}

bool has_current_version(LPCSTR path) {
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSize(path, &handle);
    if (size == 0) return false;
    std::vector<BYTE> block(size);
    void* value = nullptr;
    UINT length = 0;
    if (!GetFileVersionInfo(path, handle, size, block.data()) ||
        !VerQueryValue(block.data(), kVersionQuery, &value, &length) || value == nullptr)
        return false;
    // strnlen keeps the read inside the reported length when the string has no terminator.
    const std::string_view version(static_cast<const char*>(value), strnlen(static_cast<const char*>(value), length));
    return version.find(kUnloaderVersion) != std::string_view::npos;
}

bool has_bytes(LPCSTR path, std::span<const BYTE> carried) {
    const HFILE file = _lopen(path, READ | OF_SHARE_DENY_NONE);
    if (file == HFILE_ERROR) return false;
    // Sizes are compared first, by seeking to the end; the second seek rewinds for the reading. A
    // 10000-byte program is then compared in chunks of 4096, 4096 and 1808 bytes.
    bool same = _llseek(file, 0, 2) == static_cast<LONG>(carried.size()) && _llseek(file, 0, 0) == 0;
    BYTE chunk[kCompareChunk];
    for (std::size_t at = 0; same && at < carried.size(); at += kCompareChunk) {
        const UINT count = static_cast<UINT>(std::min<std::size_t>(kCompareChunk, carried.size() - at));
        same = _lread(file, chunk, count) == count && std::memcmp(chunk, carried.data() + at, count) == 0;
    }
    _lclose(file);
    return same;
}

// The program the library carries, loaded while this lives.
class CarriedProgram {
public:
    // bytes_ stays empty when the resource is missing or cannot be locked, which put_in_place
    // takes as failure. The span points into the loaded resource, so it must not outlive this
    // object.
    explicit CarriedProgram(HINSTANCE library) {
        const HRSRC found =
            FindResource(library, MAKEINTRESOURCE(kCarriedProgramId), MAKEINTRESOURCE(kCarriedProgramType));
        if (found == 0) return;
        loaded_ = LoadResource(library, found);
        if (const auto* bytes = static_cast<const BYTE*>(LockResource(loaded_)))
            bytes_ = {bytes, SizeofResource(library, found)};
    }
    ~CarriedProgram() {
        if (loaded_ != 0) FreeResource(loaded_);
    }
    // A copy would free the same resource a second time.
    CarriedProgram(const CarriedProgram&) = delete;
    CarriedProgram& operator=(const CarriedProgram&) = delete;
    std::span<const BYTE> bytes() const { return bytes_; }

private:
    HGLOBAL loaded_ = 0;
    std::span<const BYTE> bytes_;
};

// The unloader at the target is the carried one, written again when not.
bool put_in_place(HINSTANCE library, LPCSTR target) {
    const CarriedProgram carried(library);
    if (carried.bytes().empty()) return false;
    if (is_current_unloader(target, carried.bytes())) return true;
    // The file is read back after writing, so success means that the disk holds the carried bytes.
    return write_unloader(target, carried.bytes()) && is_current_unloader(target, carried.bytes());
}

}  // namespace

void choose_unloader_path(LPSTR target) {
    PathTexts& paths = *state().paths;
    char* location = paths.scratch;
    GetPrivateProfileString(kLocationSection, kLocationKey, "", location, kPathRoom, paths.definitions);
    const int length = lstrlen(location);
    // A closing backslash is dropped, except after a drive's colon: "C:\TOOLS\" becomes
    // "C:\TOOLS", but "C:\" stays the root.
    if (length > 1 && location[length - 1] == '\\' && location[length - 2] != ':') location[length - 1] = '\0';
    if (location[0] == '\0' || !is_directory(location)) directory_of(paths.state_file, location, kPathRoom);
    if (!join_path(location, kUnloaderFile, target, kPathRoom)) lstrcpy(target, kUnloaderFile);
}

bool is_current_unloader(LPCSTR path, std::span<const BYTE> carried) {
    return !carried.empty() && has_current_version(path) && has_bytes(path, carried);
}

bool write_unloader(LPCSTR path, std::span<const BYTE> carried) {
    char directory[kPathRoom], beside[kPathRoom];
    directory_of(path, directory, sizeof directory);
    if (!join_path(directory, kNewFile, beside, sizeof beside)) return false;
    const HFILE file = _lcreat(beside, 0);
    if (file == HFILE_ERROR) return false;
    const auto size = static_cast<LONG>(carried.size());
    // A short write, as on a full disk, counts as failure.
    bool written = _hwrite(file, reinterpret_cast<LPCSTR>(carried.data()), size) == size;
    if (_lclose(file) == HFILE_ERROR) written = false;
    // The old file is deleted only once the new one is complete, and it must go first because the
    // rename does not replace an existing file. If the deletion fails, the old file stays and the
    // new one is removed below.
    if (written && (!exists(path) || _unlink(path) == 0) && _rename(beside, path) == 0) return true;
    _unlink(beside);
    return false;
}

bool start_unloader(HINSTANCE library) {
    PathTexts& paths = *state().paths;
    choose_unloader_path(paths.unloader);
    if (!put_in_place(library, paths.unloader)) return false;
    char* command = paths.scratch;
    wsprintf(command, "%s %s", paths.unloader, paths.state_file);
    if (WinExec(command, SW_SHOWNORMAL) <= kLastStartError) return false;
    // The new task runs once this one yields; the unloader must have its
    // window before Word calls WDAUTOOPEN, which looks for it.
    Yield();
    return true;
}

}  // namespace torvin
