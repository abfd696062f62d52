/*
 * Reads byte ranges from two kinds of document behind one interface. The compound reader holds
 * nothing between calls except the caller's path pointer, so that string must outlive it; the
 * plain reader keeps its file open until it is destroyed.
 */
#include "documents/document_bytes.h"

#include "addin/library_calls.h"
#include "win16/kernel.h"

namespace velmfile {

namespace {

constexpr char kWordStream[] = "WordDocument";
constexpr DWORD kStorageMode = STGM_READ | STGM_SHARE_DENY_WRITE;
// OLE opens a stream inside a storage only with exclusive sharing, so this mode differs from the
// storage's.
constexpr DWORD kStreamMode = STGM_READ | STGM_SHARE_EXCLUSIVE;

// Releases an interface when it leaves scope.
template <class Interface>
class Held {
public:
    Held() = default;
    ~Held() {
        if (object_) object_->Release();
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    // Meant for an empty holder: a second interface written here would replace the first without
    // releasing it.
    Interface** out() { return &object_; }
    Interface* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    Interface* object_ = nullptr;
};

}  // namespace

long CompoundDocumentBytes::read(DWORD offset, void* buffer, DWORD count) {
    const OleCalls& ole = library_calls().ole;
    if (!ole.open_storage || !path_) return -1;
    Held<IStorage> storage;
    if (FAILED(ole.open_storage(path_, nullptr, kStorageMode, nullptr, 0, storage.out())) || !storage) return -1;
    // Declared after the storage, so it is released before it on every return.
    Held<IStream> stream;
    if (FAILED(storage->OpenStream(kWordStream, nullptr, kStreamMode, 0, stream.out())) || !stream) return -1;
    if (FAILED(stream->Seek(make_large(offset), STREAM_SEEK_SET, nullptr))) return -1;
    ULONG got = 0;
    if (FAILED(stream->Read(buffer, count, &got))) return -1;
    return static_cast<long>(got);
}

PlainDocumentBytes::PlainDocumentBytes(LPCSTR path) {
    OFSTRUCT of{};
    file_ = path ? OpenFile(path, &of, OF_READ | OF_SHARE_DENY_NONE) : HFILE_ERROR;
}

PlainDocumentBytes::~PlainDocumentBytes() {
    if (file_ != HFILE_ERROR) _lclose(file_);
}

long PlainDocumentBytes::read(DWORD offset, void* buffer, DWORD count) {
    // A larger offset would turn negative as a LONG.
    if (file_ == HFILE_ERROR || offset > 0x7FFFFFFFu) return -1;
    if (_llseek(file_, static_cast<LONG>(offset), 0) == HFILE_ERROR) return -1;
    const LONG got = _hread(file_, buffer, static_cast<LONG>(count));
    return got == HFILE_ERROR ? -1 : got;
}

}  // namespace velmfile
