/*
 * Keeps every record as one key and value in the state file and caches none here, so a reader sees
 * what the last writer left. Window records take their key text from unloadtv::format_window_key,
 * submenu records use the menu handle in decimal, and picture records use one number packed from
 * window and item. A record is deleted by writing a null value. state().paths must be set before
 * any of these functions runs, because the file name is fetched through it at each access.
 */
#include "state_records.h"

#include "library_state.h"
#include "settings_entry.h"
#include "unload_protocol.h"
#include "win16/win16.h"
#include "window_procedure.h"
#include "window_records.h"

namespace torvin {

namespace {

const char* state_file() { return state().paths->state_file; }

struct WindowKey {
    explicit WindowKey(HWND window) { unloadtv::format_window_key(window, text); }
    char text[unloadtv::kWindowKeyRoom];
};

struct MenuKey {
    explicit MenuKey(HMENU menu) { format_unsigned(menu, text); }
    char text[kNumberRoom];
};

// A record written by the add-in is a decimal number; anything else is none.
bool read_number(LPCSTR section, LPCSTR key, UINT& value) {
    // On false, `value` stays as it was, so a caller's default survives both a missing entry and a
    // text such as -5.
    char text[kNumberRoom];
    if (!read_entry(state_file(), section, key, text, sizeof text) || text[0] < '0' || text[0] > '9') return false;
    DWORD number = 0;
    for (const char* c = text; *c >= '0' && *c <= '9'; ++c) number = number * 10 + static_cast<DWORD>(*c - '0');
    // Identifiers are 16 bits wide: 65535 passes, 70000 does not.
    if (number > 0xFFFF) return false;
    value = static_cast<UINT>(number);
    return true;
}

// A picture's [CleanUp] key: the window in the high 16 bits, the item in the low.
LONG picture_key_of(HWND window, UINT id) { return MAKELONG(static_cast<WORD>(id), window); }

}  // namespace

void record_previous_procedure(HWND window, FARPROC procedure) {
    char value[kNumberRoom];
    format_unsigned(procedure, value);
    WritePrivateProfileString(unloadtv::kPropSection, WindowKey(window).text, value, state_file());
}

FARPROC previous_procedure(HWND window) {
    // The add-in's own procedure is passed along so that a record naming it is not used;
    // forwarding to it would make the window procedure call itself without end.
    return unloadtv::recorded_procedure(window, state_file(), own_window_procedure());
}

bool is_active(HWND window) {
    // Room for three characters, so that a value such as 10 is not cut to 1 and taken for active.
    // A missing entry reads as empty text and counts as inactive.
    char value[4];
    GetPrivateProfileString(kOnOffSection, WindowKey(window).text, "", value, sizeof value, state_file());
    return lstrcmp(value, "1") == 0;
}

void set_active(HWND window, bool active) {
    WritePrivateProfileString(kOnOffSection, WindowKey(window).text, active ? "1" : "0", state_file());
}

bool recorded_command(HMENU submenu, UINT& id) { return read_number(kCommandsSection, MenuKey(submenu).text, id); }

void record_command(HMENU submenu, UINT id) {
    char value[kNumberRoom];
    format_unsigned(id, value);
    WritePrivateProfileString(kCommandsSection, MenuKey(submenu).text, value, state_file());
}

bool recorded_text(HMENU submenu, LPSTR buffer, int size) {
    return read_entry(state_file(), kTextsSection, MenuKey(submenu).text, buffer, size);
}

void record_text(HMENU submenu, LPCSTR text) {
    WritePrivateProfileString(kTextsSection, MenuKey(submenu).text, text, state_file());
}

void forget_submenu(HWND window, HMENU submenu) {
    const MenuKey key(submenu);
    WritePrivateProfileString(kCommandsSection, key.text, nullptr, state_file());
    WritePrivateProfileString(kTextsSection, key.text, nullptr, state_file());
    char picture_key[kNumberRoom];
    // The submenu's handle stands where an item's identifier would. Window 0x8000 with handle
    // 0x0001 packs to 0x80000001, written as -2147483647, the signed form that remove_listed reads
    // back.
    format_signed(picture_key_of(window, submenu), picture_key);
    WritePrivateProfileString(kCleanUpSection, picture_key, nullptr, state_file());
}

void record_picture(HWND window, UINT id, WORD menu_position) {
    char key[kNumberRoom], value[kNumberRoom], recorded[kNumberRoom];
    format_signed(picture_key_of(window, id), key);
    format_unsigned(menu_position, value);
    // The same record each time a menu opens: the file is written only when it changes.
    if (read_entry(state_file(), kCleanUpSection, key, recorded, sizeof recorded) && lstrcmp(recorded, value) == 0)
        return;
    WritePrivateProfileString(kCleanUpSection, key, value, state_file());
}

}  // namespace torvin
