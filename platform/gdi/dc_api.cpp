// Making and freeing device contexts, their saved states, modes and origins.
#include <cctype>
#include <string_view>
#include <utility>

#include "device_context.h"
#include "gdi_state.h"

using namespace plat;
using namespace plat::gdi;

namespace {

// Compares without regard to case, and only the full name matches. The cast to unsigned char is
// needed because toupper is undefined for negative char values.
bool names_display(LPCSTR driver) {
    if (driver == nullptr) return false;
    constexpr std::string_view kDisplay = "DISPLAY";
    const std::string_view name(driver);
    if (name.size() != kDisplay.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(name[i])) != kDisplay[i]) return false;
    return true;
}

// Puts x in the low word and y in the high word, each cut to 16 bits: (-1, 2) becomes 0x0002FFFF.
DWORD pack(POINT p) { return static_cast<DWORD>(MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y))); }

// A state taken back from SaveDC's stack keeps its objects, but a bitmap
// that another context took meanwhile falls back to the default one.
void settle_restored_bitmap(DcState& s, HDC owner) {
    // The saved state may name a bitmap that is gone or that another context now holds. In either
    // case its selection moves to the default bitmap, with both counts adjusted to match.
    BitmapObject* bitmap = find_bitmap(s.bitmap);
    if (bitmap == nullptr || (!bitmap->stock && bitmap->selected_into != 0 && bitmap->selected_into != owner)) {
        // The handle may no longer name an object, so the count is lowered only if one is found.
        if (GdiObject* old = find_gdi_object(s.bitmap)) --old->selections;
        s.bitmap = default_bitmap();
        // This selection is counted like others, so that releasing the state later balances.
        ++find_bitmap(s.bitmap)->selections;
    } else if (!bitmap->stock) {
        // Marks the bitmap as held by this context, which the test above relies on when another
        // context restores a state. Stock bitmaps record no owner.
        bitmap->selected_into = owner;
    }
}

// Runs `act` on the context, or answers `fallback` for a handle that is not one.
template <class Result, class Act>
Result with_dc(HDC handle, Result fallback, Act&& act) {
    // Result is the type of `fallback`, and whatever `act` returns is cast to it. `act` runs only
    // on a context that was found, so the callbacks need no null check.
    DeviceContext* dc = find_dc(handle);
    return dc != nullptr ? static_cast<Result>(act(*dc)) : fallback;
}

}  // namespace

// Zero is accepted, but any other handle must name a context. Nothing is taken over from that
// context: the new one starts without its state.
HDC CreateCompatibleDC(HDC dc) {
    if (dc != 0 && find_dc(dc) == nullptr) return 0;
    return create_dc(DcKind::Memory, 0, POINT{0, 0}, {});
}

DWORD GetDCOrg(HDC handle) {
    DeviceContext* dc = find_dc(handle);
    // An origin of (0, 0) also packs to 0, the same answer as for an unknown handle.
    return dc != nullptr ? pack(dc->origin()) : 0;
}

HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const void* init_data) {
    // Only the driver name decides; the other arguments are not read.
    if (!names_display(driver)) return 0;
    return create_dc(DcKind::Display, 0, POINT{0, 0}, {});
}

HDC CreateIC(LPCSTR driver, LPCSTR device, LPCSTR output, const void* init_data) {
    if (!names_display(driver)) return 0;
    // Differs from CreateDC only in the kind of context made.
    return create_dc(DcKind::Information, 0, POINT{0, 0}, {});
}

BOOL DeleteDC(HDC handle) {
    DeviceContext* dc = find_dc(handle);
    // Window contexts belong to the window system, which frees them itself.
    if (dc == nullptr || dc->kind() == DcKind::Window) return FALSE;
    // The current state and each saved one hold their own selections, so all are released before
    // the handle goes. Otherwise their objects would stay counted as selected.
    release_state(dc->state());
    for (const DcState& saved : dc->saved()) release_state(saved);
    dc->saved().clear();
    return handles().remove(handle, ObjectKind::DeviceContext) ? TRUE : FALSE;
}

int SaveDC(HDC handle) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr) return 0;
    // Saves a copy and leaves the current state in use. The copy is then retained in its own
    // right, so its objects stay counted even if others are selected later. The result is its
    // level, 1 for the first.
    dc->saved().push_back(dc->state());
    retain_state(dc->saved().back(), handle);
    return static_cast<int>(dc->saved().size());
}

BOOL RestoreDC(HDC handle, int saved) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr) return FALSE;
    const int depth = static_cast<int>(dc->saved().size());
    // A negative number counts back from the newest: with three states saved, -1 means level 3 and
    // -3 means level 1. Zero falls below level 1 and fails.
    const int level = saved < 0 ? depth + saved + 1 : saved;
    if (level < 1 || level > depth) return FALSE;
    // The current state is about to be overwritten, so its selections are given back first. This
    // happens only after the level was checked, so a failed call changes nothing.
    release_state(dc->state());
    // Newer states are released and dropped, and the restored one leaves the stack too: with three
    // saved, restoring level 2 leaves only level 1.
    while (static_cast<int>(dc->saved().size()) > level) {
        release_state(dc->saved().back());
        dc->saved().pop_back();
    }
    // The state moves with the selections that SaveDC counted for it, so it is not retained again.
    dc->state() = std::move(dc->saved().back());
    dc->saved().pop_back();
    settle_restored_bitmap(dc->state(), handle);
    // The clip region and origins came back with the state, so a clip worked out from the old
    // state no longer holds.
    dc->invalidate_clip();
    return TRUE;
}

COLORREF SetTextColor(HDC handle, COLORREF color) {
    // Answers with the previous colour. An unknown handle gives CLR_INVALID, since 0 would be
    // black.
    return with_dc(handle, CLR_INVALID, [&](DeviceContext& dc) {
        return std::exchange(dc.state().text_color, color);
    });
}
COLORREF GetTextColor(HDC handle) {
    return with_dc(handle, 0, [&](DeviceContext& dc) {
        return dc.state().text_color;
    });
}
COLORREF SetBkColor(HDC handle, COLORREF color) {
    return with_dc(handle, CLR_INVALID, [&](DeviceContext& dc) {
        return std::exchange(dc.state().bk_color, color);
    });
}
COLORREF GetBkColor(HDC handle) {
    return with_dc(handle, 0, [&](DeviceContext& dc) {
        return dc.state().bk_color;
    });
}
int SetBkMode(HDC handle, int mode) {
    return with_dc(handle, 0, [&](DeviceContext& dc) {
        // An unknown mode returns 0 and leaves the current one in place.
        if (mode != OPAQUE && mode != TRANSPARENT) return 0;
        return std::exchange(dc.state().bk_mode, mode);
    });
}
int GetBkMode(HDC handle) {
    return with_dc(handle, 0, [&](DeviceContext& dc) {
        return dc.state().bk_mode;
    });
}
int SetROP2(HDC handle, int mode) {
    return with_dc(handle, 0, [&](DeviceContext& dc) {
        // Both ends of the range are valid modes; anything outside returns 0 and changes nothing.
        if (mode < R2_BLACK || mode > R2_WHITE) return 0;
        return std::exchange(dc.state().rop2, mode);
    });
}
int GetROP2(HDC handle) {
    return with_dc(handle, 0, [&](DeviceContext& dc) {
        return dc.state().rop2;
    });
}
int SetStretchBltMode(HDC handle, int mode) {
    return with_dc(handle, 0, [&](DeviceContext& dc) {
        // The accepted modes are consecutive numbers, so a range test covers them.
        if (mode < BLACKONWHITE || mode > COLORONCOLOR) return 0;
        return std::exchange(dc.state().stretch_mode, mode);
    });
}
int GetStretchBltMode(HDC handle) {
    return with_dc(handle, 0, [&](DeviceContext& dc) {
        return dc.state().stretch_mode;
    });
}
int SetMapMode(HDC handle, int mode) {
    return with_dc(handle, 0, [&](DeviceContext& dc) {
        // Only the text mode is kept: one logical unit is one pixel.
        if (mode != MM_TEXT) return 0;
        return std::exchange(dc.state().map_mode, mode);
    });
}
int GetMapMode(HDC handle) {
    return with_dc(handle, 0, [&](DeviceContext& dc) {
        return dc.state().map_mode;
    });
}

// The previous origin comes back packed, each coordinate cut to 16 bits; SetViewportOrgEx hands it
// out in full.
DWORD SetViewportOrg(HDC handle, int x, int y) {
    return with_dc(handle, 0, [&](DeviceContext& dc) {
        const POINT previous = std::exchange(dc.state().viewport_org, POINT{x, y});
        return pack(previous);
    });
}
DWORD GetViewportOrg(HDC handle) {
    return with_dc(handle, 0, [&](DeviceContext& dc) {
        return pack(dc.state().viewport_org);
    });
}
DWORD SetWindowOrg(HDC handle, int x, int y) {
    return with_dc(handle, 0, [&](DeviceContext& dc) {
        const POINT previous = std::exchange(dc.state().window_org, POINT{x, y});
        return pack(previous);
    });
}
DWORD GetWindowOrg(HDC handle) {
    return with_dc(handle, 0, [&](DeviceContext& dc) {
        return pack(dc.state().window_org);
    });
}
BOOL SetViewportOrgEx(HDC handle, int x, int y, POINT* previous) {
    return with_dc(handle, FALSE, [&](DeviceContext& dc) {
        const POINT old = std::exchange(dc.state().viewport_org, POINT{x, y});
        // The previous origin is optional. As it has a place of its own, the return value only
        // tells whether the handle was good.
        if (previous != nullptr) *previous = old;
        return TRUE;
    });
}
BOOL SetWindowOrgEx(HDC handle, int x, int y, POINT* previous) {
    return with_dc(handle, FALSE, [&](DeviceContext& dc) {
        const POINT old = std::exchange(dc.state().window_org, POINT{x, y});
        if (previous != nullptr) *previous = old;
        return TRUE;
    });
}
DWORD OffsetViewportOrg(HDC handle, int dx, int dy) {
    return with_dc(handle, 0, [&](DeviceContext& dc) {
        const POINT old = dc.state().viewport_org;
        // The offsets add to the present origin, and the packed result is the origin before the
        // move.
        dc.state().viewport_org = POINT{old.x + dx, old.y + dy};
        return pack(old);
    });
}
DWORD OffsetWindowOrg(HDC handle, int dx, int dy) {
    return with_dc(handle, 0, [&](DeviceContext& dc) {
        const POINT old = dc.state().window_org;
        dc.state().window_org = POINT{old.x + dx, old.y + dy};
        return pack(old);
    });
}
BOOL LPtoDP(HDC handle, POINT* points, int count) {
    return with_dc(handle, FALSE, [&](DeviceContext& dc) {
        if (points == nullptr || count < 0) return FALSE;
        // Converts the points in place. A count of 0 touches nothing and still succeeds.
        for (int i = 0; i < count; ++i) points[i] = dc.to_device(points[i].x, points[i].y);
        return TRUE;
    });
}
BOOL DPtoLP(HDC handle, POINT* points, int count) {
    return with_dc(handle, FALSE, [&](DeviceContext& dc) {
        if (points == nullptr || count < 0) return FALSE;
        const DcState& s = dc.state();
        // Takes off the viewport origin and adds the window origin: with viewport x = 10 and
        // window x = 100, device x = 15 becomes 105.
        for (int i = 0; i < count; ++i)
            points[i] = POINT{points[i].x - s.viewport_org.x + s.window_org.x, points[i].y - s.viewport_org.y + s.window_org.y};
        return TRUE;
    });
}
DWORD SetBrushOrg(HDC handle, int x, int y) {
    return with_dc(handle, 0, [&](DeviceContext& dc) {
        // Only the stored origin changes; the answer is the one before it.
        return pack(std::exchange(dc.state().brush_org, POINT{x, y}));
    });
}
DWORD GetBrushOrg(HDC handle) {
    return with_dc(handle, 0, [&](DeviceContext& dc) {
        return pack(dc.state().brush_org);
    });
}
DWORD GetCurrentPosition(HDC handle) {
    return with_dc(handle, 0, [&](DeviceContext& dc) {
        return pack(dc.state().position);
    });
}
BOOL GetCurrentPositionEx(HDC handle, POINT* position) {
    return with_dc(handle, FALSE, [&](DeviceContext& dc) {
        // A null pointer fails, as there would be nowhere to put the answer.
        if (position == nullptr) return FALSE;
        *position = dc.state().position;
        return TRUE;
    });
}
UINT SetTextAlign(HDC handle, UINT align) {
    return with_dc(handle, 0, [&](DeviceContext& dc) {
        // The flags are stored as given, without a check, and the previous ones returned.
        return std::exchange(dc.state().text_align, align);
    });
}
UINT GetTextAlign(HDC handle) {
    return with_dc(handle, 0, [&](DeviceContext& dc) {
        return dc.state().text_align;
    });
}
int SetTextCharacterExtra(HDC handle, int extra) {
    return with_dc(handle, 0, [&](DeviceContext& dc) {
        // The previous spacing is returned, so a caller can put it back afterwards. An unknown
        // handle gives 0, which is also a possible spacing.
        return std::exchange(dc.state().char_extra, extra);
    });
}
int GetTextCharacterExtra(HDC handle) {
    return with_dc(handle, 0, [&](DeviceContext& dc) {
        return dc.state().char_extra;
    });
}
