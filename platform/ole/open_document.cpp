#include "open_document.h"

#include <cstdio>
#include <limits>

#include "compound_codec.h"
#include "win16/kernel/files.h"

namespace plat::ole {

namespace {

constexpr int kSeekStart = 0;
constexpr int kSeekEnd = 2;
// Files are read in one piece; larger ones are refused.
constexpr LONG kMaxFileSize = std::numeric_limits<LONG>::max() / 2;
constexpr DWORD kShareBits = 0x00000070;
constexpr unsigned kMaxSaveNames = 0x10000;

bool exists(const std::string& dos_path) {
    UINT attributes = 0;
    return _dos_getfileattr(dos_path.c_str(), &attributes) == 0;
}

// A free name "~STGnnnn.TMP" in the directory of `dos_path`; empty when none is.
std::string save_name_beside(const std::string& dos_path) {
    static unsigned next = 0;
    const std::size_t slash = dos_path.find_last_of('\\');
    if (slash == std::string::npos) return {};
    for (unsigned tries = 0; tries < kMaxSaveNames; ++tries) {
        char name[16];
        std::snprintf(name, sizeof name, "~STG%04X.TMP", next++ & 0xFFFF);
        std::string candidate = dos_path.substr(0, slash + 1) + name;
        if (!exists(candidate)) return candidate;
    }
    return {};
}

bool write_all(HFILE file, const std::vector<BYTE>& bytes) {
    const auto size = static_cast<LONG>(bytes.size());
    return _hwrite(file, reinterpret_cast<LPCSTR>(bytes.data()), size) == size;
}

}  // namespace

int file_mode_of(DWORD mode) {
    const bool writes = (mode & (STGM_WRITE | STGM_READWRITE)) != 0;
    return (writes ? OF_READWRITE : OF_READ) | static_cast<int>(mode & kShareBits);
}

std::optional<std::vector<BYTE>> read_whole_file(HFILE file, HRESULT& error) {
    error = STG_E_READFAULT;
    LONG size = _llseek(file, 0, kSeekEnd);
    if (size == HFILE_ERROR || size > kMaxFileSize || _llseek(file, 0, kSeekStart) != 0) return std::nullopt;
    std::vector<BYTE> bytes(static_cast<std::size_t>(size));
    if (size > 0 && _hread(file, bytes.data(), size) != size) return std::nullopt;
    error = S_OK;
    return bytes;
}

OpenDocument::OpenDocument(HFILE file, std::string dos_path, DWORD mode, std::shared_ptr<Element> root)
    : file_(file), path_(std::move(dos_path)), mode_(mode), root_(std::move(root)) {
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
    if (bytes->size() > static_cast<std::size_t>(kMaxFileSize)) return STG_E_MEDIUMFULL;
    if (HRESULT replaced = replace_file(*bytes); FAILED(replaced)) return replaced;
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
    const std::string save_path = save_name_beside(path_);
    HFILE save = save_path.empty() ? HFILE_ERROR : _lcreat(save_path.c_str(), 0);
    // Where nothing can be made beside the file, it is written over.
    if (save == HFILE_ERROR) return write_in_place(bytes);
    const bool complete = write_all(save, bytes);
    _lclose(save);
    if (!complete) {
        _unlink(save_path.c_str());
        return STG_E_MEDIUMFULL;
    }
    _lclose(file_);
    if (_unlink(path_.c_str()) != 0) {
        // Others hold the file open too: it stays, and is written over.
        _unlink(save_path.c_str());
        file_ = _lopen(path_.c_str(), file_mode_of(mode_));
        if (file_ == HFILE_ERROR) {
            closed_ = true;
            return STG_E_ACCESSDENIED;
        }
        return write_in_place(bytes);
    }
    if (_rename(save_path.c_str(), path_.c_str()) != 0) {
        file_ = HFILE_ERROR;
        closed_ = true;
        return STG_E_WRITEFAULT;
    }
    file_ = _lopen(path_.c_str(), file_mode_of(mode_));
    if (file_ == HFILE_ERROR) {
        closed_ = true;
        return STG_E_ACCESSDENIED;
    }
    return S_OK;
}

HRESULT OpenDocument::revert() {
    if (closed_) return STG_E_REVERTED;
    if (!transacted()) return S_OK;
    root_ = deep_copy(*committed_);
    changed_ = false;
    ++generation_;
    return S_OK;
}

void OpenDocument::close() {
    if (closed_) return;
    if (!transacted()) write_out();
    if (closed_) return;  // lost its file while writing
    _lclose(file_);
    closed_ = true;
}

}  // namespace plat::ole
