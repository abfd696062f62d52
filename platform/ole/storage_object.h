// IStorage over one storage element of an open compound file; the root
// storage also owns the file.
#pragma once

#include <memory>

#include "com_object.h"
#include "open_document.h"

namespace plat::ole {

class StorageObject final : public IStorage, public ComObject<StorageObject> {
public:
    // A storage below the root.
    StorageObject(std::shared_ptr<OpenDocument> document, std::shared_ptr<Element> element, DWORD mode);
    // The root storage of `document`.
    explicit StorageObject(std::shared_ptr<OpenDocument> document);
    ~StorageObject();

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return add_reference(); }
    ULONG Release() override { return release_reference(); }

    HRESULT CreateStream(LPCSTR name, DWORD mode, DWORD reserved1, DWORD reserved2, IStream** stream) override;
    HRESULT OpenStream(LPCSTR name, void* reserved1, DWORD mode, DWORD reserved2, IStream** stream) override;
    HRESULT CreateStorage(LPCSTR name, DWORD mode, DWORD reserved1, DWORD reserved2, IStorage** storage) override;
    HRESULT OpenStorage(LPCSTR name, IStorage* priority, DWORD mode, SNB exclude, DWORD reserved,
                        IStorage** storage) override;
    HRESULT CopyTo(DWORD excluded_count, const IID* excluded, SNB exclude, IStorage* target) override;
    HRESULT MoveElementTo(LPCSTR name, IStorage* target, LPCSTR new_name, DWORD flags) override;
    HRESULT Commit(DWORD flags) override;
    HRESULT Revert() override;
    HRESULT EnumElements(DWORD reserved1, void* reserved2, DWORD reserved3, IEnumSTATSTG** elements) override;
    HRESULT DestroyElement(LPCSTR name) override;
    HRESULT RenameElement(LPCSTR old_name, LPCSTR new_name) override;
    HRESULT SetElementTimes(LPCSTR name, const FILETIME* created, const FILETIME* accessed,
                            const FILETIME* modified) override;
    HRESULT SetClass(REFCLSID clsid) override;
    HRESULT SetStateBits(DWORD bits, DWORD mask) override;
    HRESULT Stat(STATSTG* stat, DWORD flags) override;

private:
    Element& element() const;
    bool stale() const;
    bool writable() const;
    // The checks every change makes first.
    HRESULT may_change() const;
    // An existing element for Create*: replaced with STGM_CREATE, else refused.
    HRESULT make_room(LPCSTR name, DWORD mode);
    std::shared_ptr<Element> add_element(LPCSTR name, bool storage);

    std::shared_ptr<OpenDocument> document_;
    std::shared_ptr<Element> element_;  // null for the root, which follows the document's tree
    DWORD mode_;
    unsigned generation_;
};

// The mode bits that the element calls accept: an access, a share mode and
// the flags that `extra` allows.
bool valid_mode(DWORD mode, DWORD extra);

}  // namespace plat::ole
