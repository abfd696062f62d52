#include "window_records.h"

#include "unload_protocol.h"
#include "win16/win16.h"

namespace unloadtv {

namespace {

// A record's value is read up to 25 characters.
constexpr int kRecordRoom = 26;
constexpr int kClassNameRoom = 16;

// An unsigned decimal number of at most 32 bits after leading blanks; 0
// when there are no digits or the number does not fit.
DWORD read_unsigned(const char* text) {
    while (*text == ' ' || *text == '\t') ++text;
    std::uint64_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + static_cast<std::uint64_t>(*text - '0');
        if (value > 0xFFFFFFFFull) return 0;
    }
    return static_cast<DWORD>(value);
}

}  // namespace

void format_window_key(HWND window, char (&key)[kWindowKeyRoom]) {
    wsprintf(key, "%d", static_cast<int>(static_cast<short>(window)));
}

FARPROC recorded_procedure(HWND window, LPCSTR record_file, FARPROC refused) {
    char key[kWindowKeyRoom];
    format_window_key(window, key);
    char value[kRecordRoom] = "";
    GetPrivateProfileString(kPropSection, key, "", value, sizeof value, record_file);
    const FARPROC recorded = read_unsigned(value);
    if (recorded != 0 && recorded != refused && ProcPointer(recorded) != nullptr) return recorded;
    return static_cast<FARPROC>(GetClassLong(window, GCL_WNDPROC));
}

bool is_word_window(HWND window) {
    char name[kClassNameRoom] = "";
    return IsWindow(window) && GetClassName(window, name, sizeof name) > 0 && lstrcmpi(name, kWordClass) == 0;
}

}  // namespace unloadtv
