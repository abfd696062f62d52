// The platform's table of 16-bit handles. Every handle the API gives out is
// an index into this one table, tagged with the kind of object it names, so
// a stale or mistyped handle is refused instead of reaching the wrong object.
#pragma once

#include <memory>
#include <vector>

#include "win16/types.h"

namespace plat {

enum class ObjectKind : BYTE {
    Free,
    GlobalBlock,
    LocalBlock,
    Module,
    Instance,
    Task,
    Resource,
    Window,
    Menu,
    DeviceContext,
    Bitmap,
    Brush,
    Pen,
    Font,
    Palette,
    Region,
    Icon,
    Cursor,
};

struct Object {
    virtual ~Object() = default;
};

class HandleTable {
public:
    // Handles below this value are never given out: WinExec reports errors
    // as numbers below 32, so every instance handle must lie above them.
    static constexpr WORD kFirstHandle = 0x40;
    // Nor above this one: the values at the top stand for special windows
    // (HWND_BROADCAST 0xFFFF, HWND_NOTOPMOST 0xFFFE, ...).
    static constexpr WORD kLastHandle = 0xFFEF;

    HandleTable();

    // Returns 0 when every handle is in use.
    WORD add(ObjectKind kind, std::shared_ptr<Object> object);
    bool remove(WORD handle);
    bool remove(WORD handle, ObjectKind kind);

    ObjectKind kind(WORD handle) const;
    Object* find(WORD handle) const;
    std::shared_ptr<Object> share(WORD handle) const;

    template <class T>
    T* find(WORD handle, ObjectKind kind) const {
        return this->kind(handle) == kind ? static_cast<T*>(find(handle)) : nullptr;
    }

    void clear();

private:
    struct Slot {
        ObjectKind kind = ObjectKind::Free;
        std::shared_ptr<Object> object;
    };
    std::vector<Slot> slots_;
    WORD next_ = kFirstHandle;
};

HandleTable& handles();

}  // namespace plat
