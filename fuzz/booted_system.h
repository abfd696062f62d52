// The platform booted once for a fuzz target, with a screen, on a root of
// its own. The system stays up to the end of the process (shutting it down
// from an exit handler would run after statics it uses are gone); only the
// root goes.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/screen.h"
#include "platform/system.h"
#include "platform/window_system.h"
#include "win16/win16.h"

namespace velm::fuzz {

inline std::filesystem::path& booted_root() {
    static std::filesystem::path root;
    return root;
}

inline void remove_booted_root() {
    std::error_code ignored;
    std::filesystem::remove_all(booted_root(), ignored);
}

// `name` tells the target's root apart from other targets' roots.
inline void boot_once(const char* name) {
    if (plat::System::get()) return;
    booted_root() = std::filesystem::temp_directory_path() / (std::string("velm-") + name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(booted_root());
    plat::BootOptions options;
    options.root = booted_root();
    options.clock = plat::ClockMode::Manual;
    plat::System::boot(options);
    plat::gdi::set_screen_mode({320, 240, 8});
    plat::user::screen_changed();
    std::atexit(remove_booted_root);
}

// The host path of C:\<relative> on the booted root.
inline std::filesystem::path drive_c(const std::string& relative) { return booted_root() / "drive_c" / relative; }

// Handles what is queued for the target's task, as a message loop would.
inline void drain_messages() {
    constexpr int kMostMessages = 1000;
    MSG msg;
    for (int i = 0; i < kMostMessages && PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD); ++i) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

namespace detail {

inline FARPROC& replaced_dialog_procedure() {
    static FARPROC procedure = 0;
    return procedure;
}

// A dialog's procedure in front of its own: a message box the dialog puts
// up is answered OK (or Yes) as soon as it waits.
inline LRESULT CALLBACK answering_procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ENTERIDLE && wParam == MSGF_DIALOGBOX && static_cast<HWND>(lParam) != dialog)
        EndDialog(static_cast<HWND>(lParam), IDOK);
    return CallWindowProc(replaced_dialog_procedure(), dialog, message, wParam, lParam);
}

// The owner's procedure: a modal dialog that waits is pressed OK once (its
// message boxes answered), then ended with Cancel if it is still up.
inline LRESULT CALLBACK owner_procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_ENTERIDLE || wParam != MSGF_DIALOGBOX) return DefWindowProc(window, message, wParam, lParam);
    const HWND dialog = static_cast<HWND>(lParam);
    static FARPROC answering = MakeProcInstance(answering_procedure, 0);
    replaced_dialog_procedure() = static_cast<FARPROC>(SetWindowLong(dialog, GWL_WNDPROC, static_cast<LONG>(answering)));
    SendMessage(dialog, WM_COMMAND, IDOK, 0);
    if (IsWindow(dialog)) EndDialog(dialog, IDCANCEL);
    return 0;
}

}  // namespace detail

// A hidden top-level window that answers every modal dialog it owns.
inline HWND answering_owner() {
    static HWND owner = 0;
    if (owner != 0 && IsWindow(owner)) return owner;
    WNDCLASS window_class{};
    window_class.lpfnWndProc = detail::owner_procedure;
    window_class.lpszClassName = "VelmFuzzOwner";
    RegisterClass(&window_class);
    owner = CreateWindow("VelmFuzzOwner", "Owner", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, 0, 0, 0, nullptr);
    return owner;
}

}  // namespace velm::fuzz
