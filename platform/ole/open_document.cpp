#include "open_document.h"

#include <limits>

#include "compound_codec.h"
#include "win16/kernel/files.h"

namespace plat::ole {

namespace {

constexpr int kSeekStart = 0;
constexpr int kSeekEnd = 2;
// Files are read in one piece; larger ones are refused.
constexpr LONG kMaxFileSize = std::numeric_limits<LONG>::max() / 2;

}  // namespace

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
    const auto size = static_cast<LONG>(bytes->size());
    if (_llseek(file_, 0, kSeekStart) != 0) return STG_E_SEEKERROR;
    if (_hwrite(file_, reinterpret_cast<LPCSTR>(bytes->data()), size) != size) return STG_E_MEDIUMFULL;
    // A zero-length write cuts the file at the position, after the new end.
    if (_lwrite(file_, "", 0) == HFILE_ERROR) return STG_E_WRITEFAULT;
    changed_ = false;
    if (transacted()) committed_ = deep_copy(*root_);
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
    _lclose(file_);
    closed_ = true;
}

}  // namespace plat::ole
