/*
 * Serves IStorage calls on the tree of an open document. A call typically checks that the object
 * is not stale, then its arguments and access, then finds the child and changes the tree or opens
 * an object on it. Changes only mark the document; the file is written by the root's Commit or
 * when the document closes. `open_objects` on each element keeps an element in use from being
 * opened twice, replaced, renamed or destroyed, and the document's generation tells objects that
 * their tree is gone.
 */
#include "storage_object.h"

#include <new>

#include "element_enumerator.h"
#include "element_stat.h"
#include "stream_object.h"

namespace plat::ole {

namespace {

constexpr DWORD kAccessBits = 0x00000003;
constexpr DWORD kShareBits = 0x00000070;
// The highest share mode, so a plain comparison refuses the values above it.
constexpr DWORD kLastShareMode = STGM_SHARE_DENY_NONE;

bool wants_write(DWORD mode) { return (mode & (STGM_WRITE | STGM_READWRITE)) != 0; }

bool exclusive(DWORD mode) { return (mode & kShareBits) == STGM_SHARE_EXCLUSIVE; }

}  // namespace

// STGM_READWRITE with STGM_SHARE_EXCLUSIVE is 0x12 and passes with no extras. With STGM_CREATE it
// is 0x1012, which passes only when `extra` holds that flag. Both access bits together, or share
// bits of 0x50, are refused.
bool valid_mode(DWORD mode, DWORD extra) {
    if ((mode & kAccessBits) == kAccessBits) return false;
    if ((mode & kShareBits) > kLastShareMode) return false;
    return (mode & ~(kAccessBits | kShareBits | extra)) == 0;
}

// Counts itself on the element until the destructor runs. `document_` is declared before
// `generation_`, so it is already set when the generation is read from it.
StorageObject::StorageObject(std::shared_ptr<OpenDocument> document, std::shared_ptr<Element> element, DWORD mode)
    : document_(std::move(document)), element_(std::move(element)), mode_(mode),
      generation_(document_->generation()) {
    ++element_->open_objects;
}

StorageObject::StorageObject(std::shared_ptr<OpenDocument> document)
    : document_(std::move(document)), mode_(document_->mode()), generation_(document_->generation()) {}

// Releasing the root closes the document even while objects below it live on; those become stale.
// Their elements stay in memory through their own references, so the count can still be lowered.
StorageObject::~StorageObject() {
    if (element_)
        --element_->open_objects;
    else
        document_->close();
}

HRESULT StorageObject::QueryInterface(REFIID iid, void** object) {
    return query_interface<IStorage>(this, IID_IStorage, iid, object);
}

// The root is looked up on each call because a revert puts a new tree in the document; a stored
// pointer would keep the old one.
Element& StorageObject::element() const { return element_ ? *element_ : *document_->root(); }

// The root survives a revert of its own document; what was opened below it does not.
bool StorageObject::stale() const {
    // Generation 0 means closed, the one state that ends a root object.
    if (!element_) return document_->generation() == 0;
    return document_->generation() != generation_;
}

// Both must allow it: a storage opened for reading refuses changes even in a writable document.
bool StorageObject::writable() const { return wants_write(mode_) && document_->writable(); }

// Staleness comes first, so an object cut off from its tree reports STG_E_REVERTED whatever its
// access.
HRESULT StorageObject::may_change() const {
    if (stale()) return STG_E_REVERTED;
    if (!writable()) return STG_E_ACCESSDENIED;
    return S_OK;
}

// The old element goes only when STGM_CREATE is given and no object is open on it. Callers follow
// with add_element, which marks the document changed for both steps.
HRESULT StorageObject::make_room(LPCSTR name, DWORD mode) {
    std::shared_ptr<Element> existing = find_child(element(), name);
    if (!existing) return S_OK;
    if ((mode & STGM_CREATE) == 0) return STG_E_FILEALREADYEXISTS;
    if (existing->open_objects > 0) return STG_E_ACCESSDENIED;
    remove_child(element(), name);
    return S_OK;
}

// Does not look for duplicates or check the name; valid_element_name and make_room must have
// passed before.
std::shared_ptr<Element> StorageObject::add_element(LPCSTR name, bool storage) {
    auto created = std::make_shared<Element>();
    created->name = name;
    created->storage = storage;
    element().children.push_back(created);
    document_->mark_changed();
    return created;
}

HRESULT StorageObject::CreateStream(LPCSTR name, DWORD mode, DWORD, DWORD, IStream** stream) {
    if (!stream) return STG_E_INVALIDPOINTER;
    *stream = nullptr;
    if (HRESULT allowed = may_change(); FAILED(allowed)) return allowed;
    if (!name) return STG_E_INVALIDPOINTER;
    if (!valid_element_name(name)) return STG_E_INVALIDNAME;
    // Elements inside a document are opened exclusively, and a new stream must be writable.
    if (!valid_mode(mode, STGM_CREATE) || !exclusive(mode) || !wants_write(mode)) return STG_E_INVALIDFLAG;
    if (HRESULT room = make_room(name, mode); FAILED(room)) return room;
    try {
        *stream = StreamObject::create(document_, add_element(name, false), mode);
    } catch (const std::bad_alloc&) {
        return STG_E_INSUFFICIENTMEMORY;
    }
    return S_OK;
}

HRESULT StorageObject::OpenStream(LPCSTR name, void*, DWORD mode, DWORD, IStream** stream) {
    if (!stream) return STG_E_INVALIDPOINTER;
    *stream = nullptr;
    if (stale()) return STG_E_REVERTED;
    if (!name) return STG_E_INVALIDPOINTER;
    if (!valid_element_name(name)) return STG_E_INVALIDNAME;
    if (!valid_mode(mode, 0) || !exclusive(mode)) return STG_E_INVALIDFLAG;
    // Reading is open to read-only storages; write access needs a parent that may write.
    if (wants_write(mode) && !writable()) return STG_E_ACCESSDENIED;
    std::shared_ptr<Element> found = find_child(element(), name);
    // A storage of that name counts as not found, since names are shared between both kinds.
    if (!found || found->storage) return STG_E_FILENOTFOUND;
    // Exclusive use: a second open fails until the first object is gone.
    if (found->open_objects > 0) return STG_E_ACCESSDENIED;
    // Content is loaded before the object exists, so damage or lack of memory is reported here and
    // not at the first read.
    if (HRESULT loaded = load_stream(*found); FAILED(loaded)) return loaded;
    *stream = StreamObject::create(document_, found, mode);
    return S_OK;
}

// Follows the steps of CreateStream, with STGM_TRANSACTED accepted as well.
HRESULT StorageObject::CreateStorage(LPCSTR name, DWORD mode, DWORD, DWORD, IStorage** storage) {
    if (!storage) return STG_E_INVALIDPOINTER;
    *storage = nullptr;
    if (HRESULT allowed = may_change(); FAILED(allowed)) return allowed;
    if (!name) return STG_E_INVALIDPOINTER;
    if (!valid_element_name(name)) return STG_E_INVALIDNAME;
    if (!valid_mode(mode, STGM_CREATE | STGM_TRANSACTED) || !exclusive(mode) || !wants_write(mode))
        return STG_E_INVALIDFLAG;
    if (HRESULT room = make_room(name, mode); FAILED(room)) return room;
    *storage = StorageObject::create(document_, add_element(name, true), mode);
    return S_OK;
}

HRESULT StorageObject::OpenStorage(LPCSTR name, IStorage*, DWORD mode, SNB, DWORD, IStorage** storage) {
    if (!storage) return STG_E_INVALIDPOINTER;
    *storage = nullptr;
    if (stale()) return STG_E_REVERTED;
    if (!name) return STG_E_INVALIDPOINTER;
    if (!valid_element_name(name)) return STG_E_INVALIDNAME;
    if (!valid_mode(mode, STGM_TRANSACTED | STGM_PRIORITY) || !exclusive(mode)) return STG_E_INVALIDFLAG;
    if (wants_write(mode) && !writable()) return STG_E_ACCESSDENIED;
    std::shared_ptr<Element> found = find_child(element(), name);
    // The reverse of OpenStream: here a stream of that name is not found.
    if (!found || !found->storage) return STG_E_FILENOTFOUND;
    // Nothing is loaded: the children are already in the tree, and streams fetch their content
    // when opened.
    if (found->open_objects > 0) return STG_E_ACCESSDENIED;
    *storage = StorageObject::create(document_, found, mode);
    return S_OK;
}

HRESULT StorageObject::CopyTo(DWORD, const IID*, SNB, IStorage*) { return STG_E_INVALIDFUNCTION; }

HRESULT StorageObject::MoveElementTo(LPCSTR, IStorage*, LPCSTR, DWORD) { return STG_E_INVALIDFUNCTION; }

// Changes below the root reach the file with the root's commit.
HRESULT StorageObject::Commit(DWORD flags) {
    if (stale()) return STG_E_REVERTED;
    if (element_) return S_OK;
    // In direct mode too this writes at once; without changes it does nothing.
    return document_->write_out();
}

HRESULT StorageObject::Revert() {
    if (stale()) return STG_E_REVERTED;
    if (element_) return S_OK;
    // In transacted mode, objects opened below become stale, while this root goes on with the
    // restored tree.
    return document_->revert();
}

HRESULT StorageObject::EnumElements(DWORD, void*, DWORD, IEnumSTATSTG** elements) {
    if (!elements) return STG_E_INVALIDPOINTER;
    *elements = nullptr;
    // Listing needs no write access, so only staleness is checked.
    if (stale()) return STG_E_REVERTED;
    *elements = ElementEnumerator::create(element().children);
    return S_OK;
}

HRESULT StorageObject::DestroyElement(LPCSTR name) {
    if (HRESULT allowed = may_change(); FAILED(allowed)) return allowed;
    if (!name) return STG_E_INVALIDPOINTER;
    std::shared_ptr<Element> found = find_child(element(), name);
    if (!found) return STG_E_FILENOTFOUND;
    if (found->open_objects > 0) return STG_E_ACCESSDENIED;
    // A storage goes with everything below it, as the tree holds its children through it.
    remove_child(element(), name);
    document_->mark_changed();
    return S_OK;
}

// The old name is not validated, since a malformed one is simply not found.
HRESULT StorageObject::RenameElement(LPCSTR old_name, LPCSTR new_name) {
    if (HRESULT allowed = may_change(); FAILED(allowed)) return allowed;
    if (!old_name || !new_name) return STG_E_INVALIDPOINTER;
    if (!valid_element_name(new_name)) return STG_E_INVALIDNAME;
    std::shared_ptr<Element> found = find_child(element(), old_name);
    if (!found) return STG_E_FILENOTFOUND;
    std::shared_ptr<Element> clash = find_child(element(), new_name);
    // Finding the element itself is no clash, so "Notes" can become "NOTES" although the names
    // compare equal.
    if (clash && clash != found) return STG_E_FILEALREADYEXISTS;
    if (found->open_objects > 0) return STG_E_ACCESSDENIED;
    found->name = new_name;
    document_->mark_changed();
    return S_OK;
}

// A null time leaves that field as it was. An element with open objects is accepted, as its name
// and content stay the same.
HRESULT StorageObject::SetElementTimes(LPCSTR name, const FILETIME* created, const FILETIME* accessed,
                                       const FILETIME* modified) {
    if (HRESULT allowed = may_change(); FAILED(allowed)) return allowed;
    if (!name) return STG_E_INVALIDPOINTER;
    std::shared_ptr<Element> found = find_child(element(), name);
    if (!found) return STG_E_FILENOTFOUND;
    if (created) found->created = *created;
    if (accessed) found->accessed = *accessed;
    if (modified) found->modified = *modified;
    document_->mark_changed();
    return S_OK;
}

HRESULT StorageObject::SetClass(REFCLSID clsid) {
    if (HRESULT allowed = may_change(); FAILED(allowed)) return allowed;
    element().clsid = clsid;
    document_->mark_changed();
    return S_OK;
}

HRESULT StorageObject::SetStateBits(DWORD bits, DWORD mask) {
    if (HRESULT allowed = may_change(); FAILED(allowed)) return allowed;
    // Only bits in `mask` change: state 1100 with bits 0011 and mask 0110 keeps 1000, adds 0010
    // and gives 1010.
    element().state_bits = (element().state_bits & ~mask) | (bits & mask);
    document_->mark_changed();
    return S_OK;
}

HRESULT StorageObject::Stat(STATSTG* stat, DWORD flags) {
    if (stale()) return STG_E_REVERTED;
    // The root element's own name is not used; the root reports the document's DOS path.
    const std::string& name = element_ ? element_->name : document_->path();
    return fill_stat(element(), name, mode_, flags, stat);
}

}  // namespace plat::ole
