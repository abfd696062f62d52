#include "platform/handles.h"

namespace plat {

namespace {
constexpr std::size_t kSlotCount = 0x10000;
}

HandleTable::HandleTable() : slots_(kSlotCount) {}

WORD HandleTable::add(ObjectKind kind, std::shared_ptr<Object> object) {
    // Hand out handles round-robin so that a handle freed a moment ago is not
    // given out again at once: a stale handle then fails instead of aliasing.
    for (std::size_t tries = 0; tries <= std::size_t{kLastHandle} - kFirstHandle; ++tries) {
        WORD candidate = next_;
        next_ = next_ == kLastHandle ? kFirstHandle : static_cast<WORD>(next_ + 1);
        Slot& slot = slots_[candidate];
        if (slot.kind == ObjectKind::Free) {
            slot.kind = kind;
            slot.object = std::move(object);
            return candidate;
        }
    }
    return 0;
}

bool HandleTable::remove(WORD handle) {
    if (handle < kFirstHandle || slots_[handle].kind == ObjectKind::Free) return false;
    // Release the object after the slot is free, so that its destructor may
    // itself use the table.
    std::shared_ptr<Object> object = std::move(slots_[handle].object);
    slots_[handle].kind = ObjectKind::Free;
    return true;
}

bool HandleTable::remove(WORD handle, ObjectKind kind) {
    return this->kind(handle) == kind && remove(handle);
}

ObjectKind HandleTable::kind(WORD handle) const {
    return handle < kFirstHandle ? ObjectKind::Free : slots_[handle].kind;
}

Object* HandleTable::find(WORD handle) const {
    return kind(handle) == ObjectKind::Free ? nullptr : slots_[handle].object.get();
}

std::shared_ptr<Object> HandleTable::share(WORD handle) const {
    return kind(handle) == ObjectKind::Free ? nullptr : slots_[handle].object;
}

void HandleTable::clear() {
    std::vector<Slot> old(kSlotCount);
    old.swap(slots_);
    next_ = kFirstHandle;
}

HandleTable& handles() {
    static HandleTable table;
    return table;
}

}  // namespace plat
