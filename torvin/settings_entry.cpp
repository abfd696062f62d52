#include "settings_entry.h"

#include "win16/win16.h"

namespace torvin {

namespace {
// No value can hold a line break, so this default marks a missing entry.
constexpr const char* kMissing = "\n";
}  // namespace

bool read_entry(LPCSTR file, LPCSTR section, LPCSTR key, LPSTR buffer, int size) {
    GetPrivateProfileString(section, key, kMissing, buffer, size, file);
    if (lstrcmp(buffer, kMissing) != 0) return true;
    buffer[0] = '\0';
    return false;
}

void format_unsigned(DWORD value, char (&text)[kNumberRoom]) {
    wsprintf(text, "%lu", static_cast<unsigned long>(value));
}

void format_signed(LONG value, char (&text)[kNumberRoom]) { wsprintf(text, "%ld", static_cast<long>(value)); }

}  // namespace torvin
