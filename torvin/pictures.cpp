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

// One pass over the keys that fit the block; false when it took nothing
// away, so that keys of other windows filling the block end the work.
bool remove_pass(HWND window, LPSTR keys, int size) {
    const char* file = state().paths->state_file;
    const int copied = GetPrivateProfileString(kCleanUpSection, nullptr, "", keys, size, file);
    bool removed = false;
    char position[kNumberRoom];
    for (const char* key = keys; *key != '\0'; key += lstrlen(key) + 1) {
        const auto record = static_cast<DWORD>(std::strtol(key, nullptr, 10));
        if (HIWORD(record) != window) continue;
        GetPrivateProfileString(kCleanUpSection, key, "", position, sizeof position, file);
        take_picture_off(window, LOWORD(record), std::atoi(position));
        WritePrivateProfileString(kCleanUpSection, key, nullptr, file);
        removed = true;
    }
    return removed && copied >= size - 2;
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

void remove_recorded_pictures(HWND window, LPSTR keys, int size) {
    while (remove_pass(window, keys, size)) {
    }
}

}  // namespace torvin
