// Copying, joining and measuring strings.
#include <cstring>

#include "win16/kernel/strings.h"

LPSTR lstrcpy(LPSTR target, LPCSTR source) {
    if (target == nullptr || source == nullptr) return nullptr;
    // The length includes the terminating zero, so the target needs strlen(source) + 1 bytes.
    // memmove lets the two strings overlap.
    std::memmove(target, source, std::strlen(source) + 1);
    return target;
}

LPSTR lstrcpyn(LPSTR target, LPCSTR source, int size) {
    if (target == nullptr || source == nullptr) return nullptr;
    if (size <= 0) return target;
    // At most size - 1 characters are taken, which leaves room for the zero written below: with
    // size 4, "abcdef" becomes "abc".
    const std::size_t length = strnlen(source, static_cast<std::size_t>(size - 1));
    std::memmove(target, source, length);
    target[length] = '\0';
    return target;
}

LPSTR lstrcat(LPSTR target, LPCSTR source) {
    if (target == nullptr || source == nullptr) return nullptr;
    std::memmove(target + std::strlen(target), source, std::strlen(source) + 1);
    return target;
}

int lstrlen(LPCSTR text) { return text == nullptr ? 0 : static_cast<int>(std::strlen(text)); }
