/*
 * Keeps a compound file's tree in memory and writes it back whole. Changes set `changed_`;
 * write_out then encodes the tree and passes the bytes to replace_file, which swaps in a new host
 * file or, when others hold the file open, overwrites it. Transacted documents also keep
 * `committed_`, the tree that revert returns to. Once `closed_` is set, the handle is no longer
 * used.
 */
#include "open_document.h"

#include <cerrno>
#include <limits>
#include <string_view>

#include "../kernel/files/file_replacement.h"
#include "../kernel/files/file_table.h"
#include "compound_codec.h"
#include "win16/kernel/files.h"

namespace plat::ole {

namespace {

constexpr int kSeekStart = 0;
constexpr int kSeekEnd = 2;
// Files are read in one piece; larger ones are refused.
constexpr LONG kMaxFileSize = std::numeric_limits<LONG>::max() / 2;
constexpr DWORD kShareBits = 0x00000070;

HRESULT error_of_replacement(int host_errno) {
    switch (host_errno) {
    case ENOSPC:
    case EDQUOT: return STG_E_MEDIUMFULL;
    case EACCES:
    case EPERM: return STG_E_ACCESSDENIED;
    default: return STG_E_WRITEFAULT;
    }
}

// A short write counts as failure. The cast to LONG fits because write_out has already limited the
// size.
bool write_all(HFILE file, const std::vector<BYTE>& bytes) {
    const auto size = static_cast<LONG>(bytes.size());
    return _hwrite(file, reinterpret_cast<LPCSTR>(bytes.data()), size) == size;
}

}  // namespace

int file_mode_of(DWORD mode) {
    // Write-only access also opens for reading, since the whole file is read through this handle.
    // STGM_READWRITE with STGM_SHARE_EXCLUSIVE gives 0x12; flags such as STGM_CREATE are dropped.
    const bool writes = (mode & (STGM_WRITE | STGM_READWRITE)) != 0;
    return (writes ? OF_READWRITE : OF_READ) | static_cast<int>(mode & kShareBits);
}

std::optional<std::vector<BYTE>> read_whole_file(HFILE file, HRESULT& error) {
    // Set ahead so that each early return below carries it.
    error = STG_E_READFAULT;
    LONG size = _llseek(file, 0, kSeekEnd);
    if (size == HFILE_ERROR || size > kMaxFileSize || _llseek(file, 0, kSeekStart) != 0) return std::nullopt;
    std::vector<BYTE> bytes(static_cast<std::size_t>(size));
    // An empty file skips the read and gives an empty vector, not a failure.
    if (size > 0 && _hread(file, bytes.data(), size) != size) return std::nullopt;
    error = S_OK;
    return bytes;
}

OpenDocument::OpenDocument(HFILE file, std::string dos_path, DWORD mode, std::shared_ptr<Element> root)
    : file_(file), path_(std::move(dos_path)), mode_(mode), root_(std::move(root)) {
    // Edits change `root_` in place, so the tree to return to must be a separate copy.
    if (transacted()) committed_ = deep_copy(*root_);
}

OpenDocument::~OpenDocument() { close(); }

bool OpenDocument::writable() const { return (mode_ & (STGM_WRITE | STGM_READWRITE)) != 0; }

bool OpenDocument::transacted() const { return (mode_ & STGM_TRANSACTED) != 0; }

HRESULT OpenDocument::write_out() {
    if (closed_) return STG_E_REVERTED;
    if (!changed_) return S_OK;
    if (!writable()) return STG_E_ACCESSDENIED;
    HRESULT error = S_OK;
    std::optional<std::vector<BYTE>> bytes = save_compound_file(*root_, error);
    if (!bytes) return error;
    // A larger file could not be opened again, as read_whole_file has the same limit.
    if (bytes->size() > static_cast<std::size_t>(kMaxFileSize)) return STG_E_MEDIUMFULL;
    if (HRESULT replaced = replace_file(*bytes); FAILED(replaced)) return replaced;
    // Reached only after a full write; a failure above leaves the flag set, so a later call tries
    // again.
    changed_ = false;
    if (transacted()) committed_ = deep_copy(*root_);
    return S_OK;
}

HRESULT OpenDocument::write_in_place(const std::vector<BYTE>& bytes) {
    if (_llseek(file_, 0, kSeekStart) != 0) return STG_E_SEEKERROR;
    if (!write_all(file_, bytes)) return STG_E_MEDIUMFULL;
    // A zero-length write cuts the file at the position, after the new end.
    if (_hwrite(file_, "", 0) == HFILE_ERROR) return STG_E_WRITEFAULT;
    return S_OK;
}

HRESULT OpenDocument::replace_file(const std::vector<BYTE>& bytes) {
    const dos::OpenFileEntry* entry = dos::file_table().find(file_);
    if (entry == nullptr) return STG_E_INVALIDHANDLE;
    // Others that hold the file open see it change under them, as on DOS.
    if (dos::file_table().open_count(entry->identity) > 1) return write_in_place(bytes);
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // On failure the old handle is still open and the document stays usable.
    if (int error = dos::replace_host_file(entry->host, content); error != 0) return error_of_replacement(error);
    // The handle still holds the old file; the new one takes its place.
    _lclose(file_);
    file_ = _lopen(path_.c_str(), file_mode_of(mode_));
    if (file_ == HFILE_ERROR) {
        // No handle is left: generation() now gives 0, which makes the open objects stale, and
        // close() has nothing to close.
        closed_ = true;
        return STG_E_ACCESSDENIED;
    }
    return S_OK;
}

HRESULT OpenDocument::revert() {
    if (closed_) return STG_E_REVERTED;
    if (!transacted()) return S_OK;
    // A copy again, so that `committed_` survives the next edits and can serve another revert.
    root_ = deep_copy(*committed_);
    changed_ = false;
    // Objects below the root still point into the discarded tree; the new number makes them stale.
    ++generation_;
    return S_OK;
}

void OpenDocument::close() {
    if (closed_) return;
    // Transacted changes that were not committed are dropped here.
    if (!transacted()) write_out();
    if (closed_) return;  // lost its file while writing
    _lclose(file_);
    closed_ = true;
}

}  // namespace plat::ole
