/*
 * Serves a COM stream from an element's bytes, which stay in memory and are shared by the objects
 * open on that element, while the position belongs to one object alone. An object notes the
 * document's generation when it is made and answers STG_E_REVERTED once that number has changed.
 * Write and SetSize both grow through resize, which enforces the size limit, and changes are
 * reported with mark_changed rather than written to disk here. CopyTo reads through Read and so
 * follows its access rules.
 */
#include "stream_object.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "element_stat.h"

namespace plat::ole {

namespace {

// Streams are held in memory; no stream grows beyond this.
constexpr std::uint64_t kMaxStreamSize = std::numeric_limits<std::int32_t>::max();
constexpr ULONG kCopyChunk = 4096;

void set_count(ULONG* out, ULONG value) {
    if (out) *out = value;
}

}  // namespace

StreamObject::StreamObject(std::shared_ptr<OpenDocument> document, std::shared_ptr<Element> element, DWORD mode,
                           std::uint64_t position)
    : document_(std::move(document)), element_(std::move(element)), mode_(mode),
      generation_(document_->generation()), position_(position) {
    // Clones pass through here too, so the count covers them; the destructor takes it down again
    // and unloads the stream with the last object.
    ++element_->open_objects;
}

StreamObject::~StreamObject() {
    if (--element_->open_objects == 0) unload_stream(*element_);
}

HRESULT StreamObject::QueryInterface(REFIID iid, void** object) {
    return query_interface<IStream>(this, IID_IStream, iid, object);
}

bool StreamObject::stale() const { return document_->generation() != generation_; }

// STGM_READ is zero and cannot be tested as a bit, so the two writing modes are tested instead.
bool StreamObject::writable() const { return (mode_ & (STGM_WRITE | STGM_READWRITE)) != 0; }

HRESULT StreamObject::Read(void* buffer, ULONG count, ULONG* read) {
    set_count(read, 0);
    if (stale()) return STG_E_REVERTED;
    if (!buffer && count > 0) return STG_E_INVALIDPOINTER;
    if ((mode_ & STGM_WRITE) != 0) return STG_E_ACCESSDENIED;
    const std::uint64_t size = element_->bytes.size();
    // A position at or past the end leaves nothing to read, which is still S_OK with a count of 0.
    // With 9000 bytes and position 8996, a request for 16 takes 4.
    const std::uint64_t available = position_ < size ? size - position_ : 0;
    const auto taken = static_cast<ULONG>(std::min<std::uint64_t>(count, available));
    if (taken > 0) std::memcpy(buffer, element_->bytes.data() + position_, taken);
    position_ += taken;
    set_count(read, taken);
    return S_OK;
}

HRESULT StreamObject::Write(const void* buffer, ULONG count, ULONG* written) {
    set_count(written, 0);
    if (stale()) return STG_E_REVERTED;
    if (!writable()) return STG_E_ACCESSDENIED;
    if (!buffer && count > 0) return STG_E_INVALIDPOINTER;
    if (count == 0) return S_OK;
    // Needed here as well as in resize, because a write that fits the present size never reaches
    // resize.
    take_stream_over(*element_);
    // Seek keeps the position within 31 bits and count has 32, so the 64-bit sum cannot wrap.
    const std::uint64_t end = position_ + count;
    if (end > element_->bytes.size()) {
        // A refused growth returns before the position moves, with the written count still 0.
        if (HRESULT grown = resize(end); FAILED(grown)) return grown;
    }
    std::memcpy(element_->bytes.data() + position_, buffer, count);
    position_ = end;
    document_->mark_changed();
    set_count(written, count);
    return S_OK;
}

HRESULT StreamObject::resize(std::uint64_t size) {
    if (size > kMaxStreamSize) return STG_E_MEDIUMFULL;
    take_stream_over(*element_);
    try {
        element_->bytes.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        return STG_E_INSUFFICIENTMEMORY;
    }
    document_->mark_changed();
    return S_OK;
}

HRESULT StreamObject::Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* new_position) {
    if (stale()) return STG_E_REVERTED;
    std::int64_t base = 0;
    switch (origin) {
    case STREAM_SEEK_SET: base = 0; break;
    case STREAM_SEEK_CUR: base = static_cast<std::int64_t>(position_); break;
    case STREAM_SEEK_END: base = static_cast<std::int64_t>(element_->bytes.size()); break;
    default: return STG_E_INVALIDFUNCTION;
    }
    const std::int64_t offset = to_int64(move);
    // Positions before the start, or beyond what a stream may hold, are refused.
    if (offset < -base || offset > static_cast<std::int64_t>(kMaxStreamSize) - base) return STG_E_INVALIDFUNCTION;
    // The range check above keeps the sum between 0 and kMaxStreamSize; a position past the end of
    // the data is allowed, and a later Write fills the gap.
    position_ = static_cast<std::uint64_t>(base + offset);
    if (new_position) *new_position = make_ularge(position_);
    return S_OK;
}

HRESULT StreamObject::SetSize(ULARGE_INTEGER new_size) {
    if (stale()) return STG_E_REVERTED;
    if (!writable()) return STG_E_ACCESSDENIED;
    // The position stays where it is, even when the stream becomes shorter than that.
    return resize(to_uint64(new_size));
}

HRESULT StreamObject::CopyTo(IStream* target, ULARGE_INTEGER count, ULARGE_INTEGER* read, ULARGE_INTEGER* written) {
    if (read) *read = make_ularge(0);
    if (written) *written = make_ularge(0);
    if (stale()) return STG_E_REVERTED;
    if (!target) return STG_E_INVALIDPOINTER;
    std::uint64_t left = to_uint64(count);
    std::uint64_t total_read = 0;
    std::uint64_t total_written = 0;
    BYTE chunk[kCopyChunk];
    while (left > 0) {
        ULONG got = 0;
        if (HRESULT result = Read(chunk, static_cast<ULONG>(std::min<std::uint64_t>(left, kCopyChunk)), &got);
            FAILED(result))
            return result;
        // End of stream ends the copy with S_OK: asked for 100 with 3 bytes left, the first round
        // copies 3 and the second gets 0.
        if (got == 0) break;
        total_read += got;
        ULONG put = 0;
        HRESULT result = target->Write(chunk, got, &put);
        total_written += put;
        // The totals are stored before the result is checked, so a caller sees how far a failed
        // copy came.
        if (read) *read = make_ularge(total_read);
        if (written) *written = make_ularge(total_written);
        if (FAILED(result)) return result;
        left -= got;
    }
    return S_OK;
}

HRESULT StreamObject::Commit(DWORD flags) { return stale() ? STG_E_REVERTED : S_OK; }

// Streams keep no changes of their own to drop; bytes already written stay in the element.
HRESULT StreamObject::Revert() { return stale() ? STG_E_REVERTED : S_OK; }

HRESULT StreamObject::LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) { return STG_E_INVALIDFUNCTION; }

HRESULT StreamObject::UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) { return STG_E_INVALIDFUNCTION; }

HRESULT StreamObject::Stat(STATSTG* stat, DWORD flags) {
    if (stale()) return STG_E_REVERTED;
    return fill_stat(*element_, element_->name, mode_, flags, stat);
}

HRESULT StreamObject::Clone(IStream** clone) {
    if (!clone) return STG_E_INVALIDPOINTER;
    *clone = nullptr;
    // The clone takes its generation from the document afresh, so a stale object must be refused
    // here or its clone would count as current.
    if (stale()) return STG_E_REVERTED;
    *clone = StreamObject::create(document_, element_, mode_, position_);
    return S_OK;
}

}  // namespace plat::ole
