// Opening and creating compound files on the DOS drives.
#include <array>

#include "compound_codec.h"
#include "open_document.h"
#include "platform/dos_paths.h"
#include "storage_object.h"
#include "win16/kernel/files.h"

namespace {

using plat::ole::OpenDocument;

// The number of bytes StgIsStorageFile reads from the start of a file.
constexpr std::size_t kSignatureSize = 8;

// DOS errors without a closer match, the default case, become STG_E_ACCESSDENIED.
HRESULT error_of_dos(WORD dos_error) {
    switch (dos_error) {
    case ERROR_FILE_NOT_FOUND: return STG_E_FILENOTFOUND;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_NOT_READY: return STG_E_PATHNOTFOUND;
    case ERROR_TOO_MANY_OPEN_FILES: return STG_E_TOOMANYOPENFILES;
    case ERROR_SHARING_VIOLATION: return STG_E_SHAREVIOLATION;
    case ERROR_WRITE_PROTECT: return STG_E_DISKISWRITEPROTECTED;
    case ERROR_HANDLE_DISK_FULL: return STG_E_MEDIUMFULL;
    case ERROR_FILE_EXISTS: return STG_E_FILEALREADYEXISTS;
    default: return STG_E_ACCESSDENIED;
    }
}

HRESULT open_host_file(LPCSTR path, DWORD mode, HFILE& file) {
    file = _lopen(path, plat::ole::file_mode_of(mode));
    // The DOS error is fetched right after the failed open, before another file call can replace
    // it.
    return file == HFILE_ERROR ? error_of_dos(plat::dos::last_error()) : S_OK;
}

// The document reopens its file by this name after a replacement, so a full path keeps it
// independent of the current directory. Without one, the path is used as given.
std::string dos_name_of(LPCSTR path) { return plat::dos::full_path(path).value_or(path); }

// Takes over `file`: from here on the document closes it, on the failing return too, when its last
// reference goes.
HRESULT hand_out(HFILE file, LPCSTR path, DWORD mode, std::shared_ptr<plat::ole::Element> root, bool fresh,
                 IStorage** storage) {
    auto document = std::make_shared<OpenDocument>(file, dos_name_of(path), mode, std::move(root));
    if (fresh) {
        // A new file is a valid, empty compound file from the start.
        document->mark_changed();
        // Written in transacted mode as well, without waiting for a commit.
        if (HRESULT written = document->write_out(); FAILED(written)) return written;
    }
    *storage = plat::ole::StorageObject::create(std::move(document));
    return S_OK;
}

// OF_EXIST opens and closes the file again, so no handle is left behind.
bool file_exists(LPCSTR path) {
    OFSTRUCT of{};
    return OpenFile(path, &of, OF_EXIST) != HFILE_ERROR;
}

}  // namespace

// Checks the arguments before touching the disk, then opens the file, reads it whole and decodes
// it into a tree. Until hand_out takes the handle, this function has to close it.
HRESULT StgOpenStorage(LPCSTR path, IStorage* priority, DWORD mode, SNB exclude, DWORD reserved,
                       IStorage** storage) {
    if (!storage) return STG_E_INVALIDPOINTER;
    *storage = nullptr;
    if (!path) return STG_E_INVALIDNAME;
    if (reserved != 0) return STG_E_INVALIDPARAMETER;
    // STGM_CREATE is not among the extras, so it is refused here.
    if (!plat::ole::valid_mode(mode, STGM_TRANSACTED | STGM_PRIORITY)) return STG_E_INVALIDFLAG;
    HFILE file = HFILE_ERROR;
    if (HRESULT opened = open_host_file(path, mode, file); FAILED(opened)) return opened;
    HRESULT error = S_OK;
    std::optional<std::vector<BYTE>> bytes = plat::ole::read_whole_file(file, error);
    // `error` holds the result of whichever step failed, the reading or the decoding.
    std::shared_ptr<plat::ole::Element> root = bytes ? plat::ole::load_compound_file(std::move(*bytes), error) : nullptr;
    if (!root) {
        _lclose(file);
        return error;
    }
    return hand_out(file, path, mode, std::move(root), false, storage);
}

HRESULT StgCreateDocfile(LPCSTR path, DWORD mode, DWORD reserved, IStorage** storage) {
    if (!storage) return STG_E_INVALIDPOINTER;
    *storage = nullptr;
    if (!path) return STG_E_INVALIDNAME;
    if (reserved != 0) return STG_E_INVALIDPARAMETER;
    if (!plat::ole::valid_mode(mode, STGM_TRANSACTED | STGM_CREATE)) return STG_E_INVALIDFLAG;
    // A new file is written at once, so read-only access cannot work.
    if ((mode & (STGM_WRITE | STGM_READWRITE)) == 0) return STG_E_INVALIDFLAG;
    if (file_exists(path)) {
        // With STGM_CREATE the old content stays until hand_out writes the new file, so a refused
        // open leaves it untouched.
        if ((mode & STGM_CREATE) == 0) return STG_E_FILEALREADYEXISTS;
    } else {
        // _lcreat takes no share mode; the empty file is closed and opened again below with the
        // one asked for.
        HFILE created = _lcreat(path, 0);
        if (created == HFILE_ERROR) return error_of_dos(plat::dos::last_error());
        _lclose(created);
    }
    HFILE file = HFILE_ERROR;
    if (HRESULT opened = open_host_file(path, mode, file); FAILED(opened)) return opened;
    auto root = std::make_shared<plat::ole::Element>();
    // An Element is a stream by default, and the root has to be a storage.
    root->storage = true;
    return hand_out(file, path, mode, std::move(root), true, storage);
}

// S_FALSE is a success code too, so callers must compare with S_OK instead of testing with FAILED.
HRESULT StgIsStorageFile(LPCSTR path) {
    if (!path) return STG_E_INVALIDNAME;
    HFILE file = HFILE_ERROR;
    if (HRESULT opened = open_host_file(path, STGM_READ | STGM_SHARE_DENY_NONE, file); FAILED(opened)) return opened;
    std::array<BYTE, kSignatureSize> start{};
    UINT got = _lread(file, start.data(), static_cast<UINT>(start.size()));
    _lclose(file);
    // Tested before the span is built, since the error value would otherwise pass for a byte
    // count.
    if (got == static_cast<UINT>(HFILE_ERROR)) return STG_E_READFAULT;
    // A file of 3 bytes is checked as 3 bytes, without the zeros behind them in the array.
    return plat::ole::has_compound_signature(std::span<const BYTE>(start.data(), got)) ? S_OK : S_FALSE;
}
