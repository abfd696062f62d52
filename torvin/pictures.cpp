#include "pictures.h"

#include <cstdlib>

#include "library_state.h"
#include "settings_entry.h"
#include "state_records.h"
#include "win16/win16.h"

namespace torvin {

namespace {

bool is_bitmap(HBITMAP bitmap) {
    BITMAP info{};
    return bitmap != 0 && GetObject(bitmap, sizeof info, &info) != 0;
}

// The picture is taken off in the menu that dropped down at `position` of
// the menu bar; an item of a submenu inside it is found by searching the
// whole bar.
void take_picture_off(HWND window, UINT id, int position) {
    const HMENU bar = GetMenu(window);
    const HMENU recorded = GetSubMenu(bar, position);
    if (IsMenu(recorded) && SetMenuItemBitmaps(recorded, id, MF_BYCOMMAND, 0, 0)) return;
    if (IsMenu(bar)) SetMenuItemBitmaps(bar, id, MF_BYCOMMAND, 0, 0);
}

// A zero-filled work block, locked while it lives.
class KeyBlock {
public:
    explicit KeyBlock(DWORD size) : block_(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size)) {
        if (block_ != 0) keys_ = static_cast<LPSTR>(GlobalLock(block_));
    }
    KeyBlock(const KeyBlock&) = delete;
    KeyBlock& operator=(const KeyBlock&) = delete;
    ~KeyBlock() {
        if (keys_ != nullptr) GlobalUnlock(block_);
        if (block_ != 0) GlobalFree(block_);
    }
    LPSTR keys() const { return keys_; }

private:
    HGLOBAL block_;
    LPSTR keys_ = nullptr;
};

// The [CleanUp] keys into a work block of `size` bytes; false when they
// did not all fit.
bool read_keys(LPSTR keys, DWORD size) {
    const int room = static_cast<int>(size);
    return GetPrivateProfileString(kCleanUpSection, nullptr, "", keys, room, state().paths->state_file) < room - 2;
}

void remove_listed(HWND window, LPCSTR keys) {
    const char* file = state().paths->state_file;
    char position[kNumberRoom];
    for (const char* key = keys; *key != '\0'; key += lstrlen(key) + 1) {
        const auto record = static_cast<DWORD>(std::strtol(key, nullptr, 10));
        if (HIWORD(record) != window) continue;
        GetPrivateProfileString(kCleanUpSection, key, "", position, sizeof position, file);
        take_picture_off(window, LOWORD(record), std::atoi(position));
        WritePrivateProfileString(kCleanUpSection, key, nullptr, file);
    }
}

}  // namespace

WORD first_picture_for(int check_mark_width) {
    return check_mark_width >= kLargeCheckMarkWidth ? kLargePictures : kSmallPictures;
}

void load_pictures(HINSTANCE instance) {
    const WORD first = first_picture_for(LOWORD(GetMenuCheckMarkDimensions()));
    for (int i = 0; i < kPictureCount; ++i)
        state().pictures[i] = LoadBitmap(instance, MAKEINTRESOURCE(static_cast<WORD>(first + i)));
}

void delete_pictures() {
    for (HBITMAP& picture : state().pictures) {
        if (is_bitmap(picture)) DeleteObject(picture);
        picture = 0;
    }
}

void show_picture(HMENU menu, int position, int picture) {
    const HBITMAP bitmap = picture >= 1 && picture <= kPictureCount ? state().pictures[picture - 1] : HBITMAP{0};
    SetMenuItemBitmaps(menu, static_cast<UINT>(position), MF_BYPOSITION, bitmap, bitmap);
}

bool remove_recorded_pictures(HWND window) {
    // A block too small for every key would leave pictures on items: a
    // larger one is taken until they fit.
    for (DWORD size = kFirstKeyBlock;; size *= 2) {
        const KeyBlock block(size);
        if (block.keys() == nullptr) return false;
        if (!read_keys(block.keys(), size) && size < kLargestKeyBlock) continue;
        remove_listed(window, block.keys());
        return true;
    }
}

}  // namespace torvin
