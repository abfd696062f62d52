// The instance record of a control: a movable, zero-filled global block,
// allocated by the creator and handed over in the creation data (or made
// by the control when none is given), locked for the window's life and
// freed when the window goes. Its pointer takes 8 bytes of window data.
#pragma once

#include <type_traits>

#include "win16/win16.h"

namespace pixbar6 {

constexpr int kRecordWindowBytes = 8;

// A fresh zero-filled record, locked; null when memory is short.
template <class Record>
Record* allocate_record() {
    static_assert(std::is_trivially_copyable_v<Record> && std::is_trivially_destructible_v<Record>);
    const HGLOBAL block = GlobalAlloc(GHND, sizeof(Record));
    if (block == 0) return nullptr;
    void* bytes = GlobalLock(block);
    if (bytes == nullptr) {
        GlobalFree(block);
        return nullptr;
    }
    return static_cast<Record*>(bytes);
}

// Frees a record made by allocate_record.
void free_record(void* record);

// A native pointer in 8 bytes of window data from `offset` on.
void keep_pointer(HWND window, int offset, void* pointer);
void* kept_pointer(HWND window, int offset);

inline void keep_record(HWND window, void* record) { keep_pointer(window, 0, record); }
inline void* kept_record(HWND window) { return kept_pointer(window, 0); }

template <class Record>
Record* record_of(HWND window) {
    return static_cast<Record*>(kept_record(window));
}

// At WM_NCCREATE: keeps the record given in the creation data, or a new
// one; false when there is none to be had (the window is not made).
template <class Record>
bool adopt_record(HWND window, LPARAM create_struct) {
    const auto* create = reinterpret_cast<const CREATESTRUCT*>(create_struct);
    auto* record = static_cast<Record*>(create->lpCreateParams);
    if (record == nullptr) record = allocate_record<Record>();
    if (record == nullptr) return false;
    keep_record(window, record);
    return true;
}

// At WM_NCDESTROY: frees the window's record.
void release_record(HWND window);

// The window procedure of a control with a record: the record is taken at
// WM_NCCREATE and freed after WM_NCDESTROY; every other message goes to
// `handle` with the record, or to DefWindowProc while there is none.
template <class Record>
using RecordHandler = LRESULT (*)(HWND window, Record& record, UINT message, WPARAM wparam, LPARAM lparam);

template <class Record>
LRESULT control_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam, RecordHandler<Record> handle) {
    if (message == WM_NCCREATE) {
        if (!adopt_record<Record>(window, lparam)) return FALSE;
        return DefWindowProc(window, message, wparam, lparam);
    }
    Record* record = record_of<Record>(window);
    if (record == nullptr) return DefWindowProc(window, message, wparam, lparam);
    if (message == WM_NCDESTROY) {
        release_record(window);
        return 0;
    }
    return handle(window, *record, message, wparam, lparam);
}

}  // namespace pixbar6
