#include "library_lifecycle.h"

#include "definitions_search.h"
#include "library_state.h"
#include "pictures.h"
#include "state_records.h"
#include "takeover.h"
#include "unload_protocol.h"
#include "unloader_placement.h"
#include "win16/win16.h"

namespace torvin {

namespace {

constexpr const char* kStateFilePrefix = "TRV";

bool make_state_file(LPSTR path) {
    char name[kPathRoom] = "";
    if (GetTempFileName(0, kStateFilePrefix, 0, name) == 0) return false;
    const HFILE file = _lcreat(name, 0);
    if (file == HFILE_ERROR) return false;
    _lclose(file);
    lstrcpyn(path, name, kPathRoom);
    return true;
}

void delete_state_file() {
    char* path = state().paths->state_file;
    if (path[0] == '\0') return;
    WritePrivateProfileString(nullptr, nullptr, nullptr, path);
    _unlink(path);
    path[0] = '\0';
}

// What a failed start took is given back.
bool fail_start() {
    delete_pictures();
    delete_state_file();
    free_blocks();
    return false;
}

}  // namespace

bool start_library(HINSTANCE instance) {
    LibraryState& s = state();
    s.instance = instance;
    if (!take_blocks()) return false;
    find_definitions_file(instance, s.paths->definitions);
    if (GetModuleUsage(instance) == 1) {
        if (!make_state_file(s.paths->state_file)) return fail_start();
        load_pictures(instance);
    }
    if (!start_unloader(instance)) return fail_start();
    return true;
}

bool open_addin() {
    if (const HWND unloader = unloader_window()) PostMessage(unloader, unloadtv::WM_UNLOAD_ADDREF, 0, 0);
    return take_over(word_window());
}

void remove_addin() {
    const HWND window = word_window();
    if (window != 0) {
        // Without a work block the pictures stay, but the add-in still goes
        // inactive and the unloader still gives the window back.
        remove_recorded_pictures(window);
        DrawMenuBar(window);
        set_active(window, false);
    }
    if (const HWND unloader = unloader_window()) PostMessage(unloader, unloadtv::WM_UNLOAD_RELEASE, window, 0);
}

void end_library(int exit_type) {
    LibraryState& s = state();
    if (s.paths == nullptr) return;
    // When the system ends, its windows go with it.
    if (exit_type != WEP_SYSTEM_EXIT) {
        give_back_every_window();
        // Nothing is left for the unloader to hold or give back.
        if (const HWND unloader = unloader_window()) PostMessage(unloader, WM_CLOSE, 0, 0);
    }
    delete_pictures();
    delete_state_file();
    free_blocks();
}

}  // namespace torvin
