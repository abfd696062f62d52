#include "control_record.h"

#include <cstdint>

namespace pixbar6 {

namespace {
constexpr int kLowHalf = 0;
constexpr int kHighHalf = 4;
}  // namespace

void free_record(void* record) {
    if (record == nullptr) return;
    const HGLOBAL block = GlobalPtrHandle(record);
    GlobalUnlock(block);
    GlobalFree(block);
}

void keep_record(HWND window, void* record) {
    const auto address = reinterpret_cast<std::uint64_t>(record);
    SetWindowLong(window, kLowHalf, static_cast<LONG>(static_cast<DWORD>(address)));
    SetWindowLong(window, kHighHalf, static_cast<LONG>(static_cast<DWORD>(address >> 32)));
}

void* kept_record(HWND window) {
    const auto low = static_cast<std::uint64_t>(static_cast<DWORD>(GetWindowLong(window, kLowHalf)));
    const auto high = static_cast<std::uint64_t>(static_cast<DWORD>(GetWindowLong(window, kHighHalf)));
    return reinterpret_cast<void*>((high << 32) | low);
}

void release_record(HWND window) {
    free_record(kept_record(window));
    keep_record(window, nullptr);
}

}  // namespace pixbar6
