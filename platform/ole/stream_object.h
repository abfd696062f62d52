// IStream over one stream element of an open compound file.
#pragma once

#include <memory>

#include "com_object.h"
#include "open_document.h"

namespace plat::ole {

// Reference counting comes from the ComObject base; AddRef and Release only forward to it, as
// QueryInterface does to a shared helper.
class StreamObject final : public IStream, public ComObject<StreamObject> {
public:
    StreamObject(std::shared_ptr<OpenDocument> document, std::shared_ptr<Element> element, DWORD mode,
                 std::uint64_t position = 0);
    ~StreamObject();

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return add_reference(); }
    ULONG Release() override { return release_reference(); }

    HRESULT Read(void* buffer, ULONG count, ULONG* read) override;
    HRESULT Write(const void* buffer, ULONG count, ULONG* written) override;
    HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* new_position) override;
    HRESULT SetSize(ULARGE_INTEGER new_size) override;
    HRESULT CopyTo(IStream* target, ULARGE_INTEGER count, ULARGE_INTEGER* read, ULARGE_INTEGER* written) override;
    HRESULT Commit(DWORD flags) override;
    HRESULT Revert() override;
    HRESULT LockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER count, DWORD lock_type) override;
    HRESULT UnlockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER count, DWORD lock_type) override;
    HRESULT Stat(STATSTG* stat, DWORD flags) override;
    HRESULT Clone(IStream** clone) override;

private:
    bool stale() const;
    bool writable() const;
    HRESULT resize(std::uint64_t size);

    // Must stay declared before generation_, whose initialiser reads the document through this
    // member after the constructor's parameter has been moved from.
    std::shared_ptr<OpenDocument> document_;
    // Shared with clones, so bytes written through one object are seen by the others.
    std::shared_ptr<Element> element_;
    DWORD mode_;
    // The document's generation at construction; stale() compares it with the present one.
    unsigned generation_;
    // May lie beyond the end of the bytes, after a Seek or after SetSize has cut the stream.
    std::uint64_t position_;
};

}  // namespace plat::ole
