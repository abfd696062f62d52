/*
 * Splits a native pointer over two 32-bit window longs, joins it again, and frees the global block
 * it points to.
 */
#include "control_record.h"

#include <cstdint>

namespace pixbar6 {

namespace {
constexpr int kHighHalf = 4;  // bytes after the low half
}  // namespace

void free_record(void* record) {
    if (record == nullptr) return;
    const HGLOBAL block = GlobalPtrHandle(record);
    GlobalUnlock(block);
    GlobalFree(block);
}

void keep_pointer(HWND window, int offset, void* pointer) {
    const auto address = reinterpret_cast<std::uint64_t>(pointer);
    SetWindowLong(window, offset, static_cast<LONG>(static_cast<DWORD>(address)));
    SetWindowLong(window, offset + kHighHalf, static_cast<LONG>(static_cast<DWORD>(address >> 32)));
}

void* kept_pointer(HWND window, int offset) {
    // Going through DWORD stops a low half such as 0x80000000 from sign-extending over the high
    // half.
    const auto low = static_cast<std::uint64_t>(static_cast<DWORD>(GetWindowLong(window, offset)));
    const auto high = static_cast<std::uint64_t>(static_cast<DWORD>(GetWindowLong(window, offset + kHighHalf)));
    return reinterpret_cast<void*>((high << 32) | low);
}

void release_record(HWND window) {
    free_record(kept_record(window));
    // With null kept, control_procedure sends later messages to DefWindowProc instead of using
    // freed memory.
    keep_record(window, nullptr);
}

}  // namespace pixbar6
