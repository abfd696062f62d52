// Asking about menu items and changing their check, enable and picture
// states.
#include <algorithm>
#include <cstring>

#include "menu.h"
#include "menu_metrics.h"

using namespace plat;
using namespace plat::menus;

namespace {

constexpr UINT kCheckBits = MF_CHECKED;
// Both bits are replaced together, so MF_ENABLED, which is 0, clears whichever was set.
constexpr UINT kEnableBits = MF_GRAYED | MF_DISABLED;

// Sets the bits of `mask` to `value`, answering what they were.
UINT change_state(HMENU menu, UINT item, UINT flags, UINT mask) {
    // `flags` says both how to find the item and what the new state is.
    ItemPlace place = find_item(menu, item, flags);
    if (!place) return kNoItem;
    MenuItem& it = *place.item();
    const UINT before = it.flags & mask;
    // Bits outside the mask survive: unchecking a checked, grayed item leaves it grayed.
    it.flags = (it.flags & ~mask) | (flags & mask);
    // Open popups are painted again only if the state really changed.
    if (before != (it.flags & mask)) menu_changed(place.handle);
    return before;
}

}  // namespace

HMENU GetSubMenu(HMENU menu, int position) {
    Menu* m = find_menu(menu);
    if (!m || position < 0 || static_cast<std::size_t>(position) >= m->items.size()) return 0;
    const MenuItem& item = m->items[static_cast<std::size_t>(position)];
    return item.is_popup() ? item.popup : HMENU{0};
}

int GetMenuItemCount(HMENU menu) {
    Menu* m = find_menu(menu);
    // -1 tells a bad handle from an empty menu.
    return m ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
    Menu* m = find_menu(menu);
    if (!m || position < 0 || static_cast<std::size_t>(position) >= m->items.size()) return kNoItem;
    const MenuItem& item = m->items[static_cast<std::size_t>(position)];
    // A popup item has no command id and gets the same answer as a missing item.
    return item.is_popup() ? kNoItem : item.id;
}

int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags) {
    if (!buffer || size <= 0) return 0;
    // Emptied before the lookup, so the caller has a terminated string even when 0 is returned
    // below. A null buffer or a size of 0 or less is turned away without writing.
    buffer[0] = '\0';
    ItemPlace place = find_item(menu, item, flags);
    if (!place) return 0;
    const MenuItem& it = *place.item();
    if (it.flags & (MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR)) return 0;
    // One place is kept for the terminator: "Options" into a buffer of 5 gives "Opti" and returns
    // 4. The text is copied raw, with '&' and tab.
    const std::size_t count = std::min(it.text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, it.text.data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    ItemPlace place = find_item(menu, item, flags);
    if (!place) return kNoItem;
    const MenuItem& it = *place.item();
    if (!it.is_popup()) return it.flags;
    // The count has to fit one byte, so it stops at 255. A popup that has been destroyed counts as
    // -1, which becomes 0 below.
    const int count = std::min(GetMenuItemCount(it.popup), 0xFF);
    // The count goes above the low flag byte: three items and flags 0x10 give 0x0310.
    return static_cast<UINT>((std::max(count, 0) << 8) | (it.flags & 0xFF));
}

// Returns the check state from before the call, or kNoItem when the item is not found.
UINT CheckMenuItem(HMENU menu, UINT item, UINT check) { return change_state(menu, item, check, kCheckBits); }

UINT EnableMenuItem(HMENU menu, UINT item, UINT enable) { return change_state(menu, item, enable, kEnableBits); }

BOOL SetMenuItemBitmaps(HMENU menu, UINT item, UINT flags, HBITMAP unchecked, HBITMAP checked) {
    ItemPlace place = find_item(menu, item, flags);
    if (!place) return FALSE;
    MenuItem& it = *place.item();
    // Passing 0 for both brings back the built-in tick for checked and a blank place for
    // unchecked.
    it.unchecked_picture = unchecked;
    it.checked_picture = checked;
    menu_changed(place.handle);
    return TRUE;
}

DWORD GetMenuCheckMarkDimensions() {
    const SIZE mark = check_mark_size();
    // Width in the low word, height in the high word: 14 by 14 gives 0x000E000E.
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(mark.cx), static_cast<WORD>(mark.cy)));
}
