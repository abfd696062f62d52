/*
 * Swaps the procedure of Word's window for the add-in's own and back again, with the state file
 * holding what was replaced. take_over writes that record and give_back reads it through
 * previous_procedure, so the file has to be there until the last window is given back.
 */
#include "takeover.h"

#include <cstdlib>

#include "library_state.h"
#include "state_records.h"
#include "unload_protocol.h"
#include "win16/win16.h"
#include "window_procedure.h"
#include "window_records.h"

namespace torvin {

namespace {

struct TaskWindowSearch {
    HWND found = 0;
};

BOOL CALLBACK find_word_window(HWND window, LPARAM lparam) {
    auto* search = reinterpret_cast<TaskWindowSearch*>(lparam);
    if (GetParent(window) != 0 || !unloadtv::is_word_window(window)) return TRUE;
    // Returning FALSE stops the enumeration, so the first parentless Word window of the task wins.
    search->found = window;
    return FALSE;
}

bool uses_own_procedure(HWND window) {
    return static_cast<FARPROC>(GetWindowLong(window, GWL_WNDPROC)) == own_window_procedure();
}

}  // namespace

HWND word_window() {
    TaskWindowSearch search;
    EnumTaskWindows(GetCurrentTask(), find_word_window, reinterpret_cast<LPARAM>(&search));
    return search.found != 0 ? search.found : FindWindow(unloadtv::kWordClass, nullptr);
}

bool take_over(HWND window) {
    if (!IsWindow(window)) return false;
    if (!uses_own_procedure(window)) {
        const FARPROC current = static_cast<FARPROC>(GetWindowLong(window, GWL_WNDPROC));
        if (current == 0) return false;
        // Recorded before the swap, because a message that reaches the new procedure needs the
        // record to be passed on.
        record_previous_procedure(window, current);
        set_active(window, true);
        SetWindowLong(window, GWL_WNDPROC, static_cast<LONG>(own_window_procedure()));
        return true;
    }
    // No new record here: it would name the add-in's procedure as its own predecessor.
    set_active(window, true);
    return true;
}

void give_back(HWND window) {
    // If another program has put its procedure on top since, restoring the old one would cut that
    // program out, so the window is left alone.
    if (IsWindow(window) && uses_own_procedure(window))
        SetWindowLong(window, GWL_WNDPROC, static_cast<LONG>(previous_procedure(window)));
}

void give_back_every_window() {
    char* keys = state().paths->scratch;
    const int size = static_cast<int>(sizeof state().paths->scratch);
    GetPrivateProfileString(unloadtv::kPropSection, nullptr, "", keys, size, state().paths->state_file);
    // The key names lie one after another, each ended by a null, and an empty one ends the list. A
    // key that is no number becomes 0, which give_back ignores.
    for (const char* key = keys; *key != '\0'; key += lstrlen(key) + 1) {
        const long handle = std::strtol(key, nullptr, 10);
        give_back(static_cast<HWND>(handle));
    }
}

HWND unloader_window() { return FindWindow(unloadtv::kUnloaderClass, nullptr); }

}  // namespace torvin
