/*
 * Runs a dialog's own message loop until it ends or its window is gone, with other windows
 * disabled meanwhile. DisabledWindows chooses those windows by modality and remembers them. The
 * loop watches the shared DialogInfo for the end, offers each message to IsDialogMessage first and
 * dispatches the rest itself.
 */
#include "modal_loop.h"

#include <vector>

#include "dialog_create.h"
#include "dialog_state.h"

namespace plat::user {

namespace {

struct TopLevels {
    HWND keep = 0;
    HTASK task = 0;  // 0: windows of every task
    std::vector<HWND>* found = nullptr;
};

BOOL CALLBACK collect_enabled(HWND window, LPARAM lParam) {
    auto* search = reinterpret_cast<TopLevels*>(lParam);
    // Windows that are disabled already are left out, so they stay disabled after the loop. The
    // same holds for an owner below.
    if (window == search->keep || !IsWindowEnabled(window)) return TRUE;
    if (search->task && GetWindowTask(window) != search->task) return TRUE;
    search->found->push_back(window);
    return TRUE;
}

// Disables windows for the length of a modal loop and enables again those
// it disabled.
class DisabledWindows {
public:
    DisabledWindows(HWND dialog, HWND owner, Modality modality) {
        if (modality == Modality::Owner) {
            if (owner && IsWindowEnabled(owner)) windows_.push_back(owner);
        } else {
            TopLevels search{dialog, modality == Modality::Task ? GetWindowTask(dialog) : HTASK{0}, &windows_};
            EnumWindows(collect_enabled, reinterpret_cast<LPARAM>(&search));
        }
        // Disabling starts only after the enumeration has filled the list.
        for (HWND w : windows_) EnableWindow(w, FALSE);
    }
    ~DisabledWindows() { enable_again(); }
    DisabledWindows(const DisabledWindows&) = delete;
    DisabledWindows& operator=(const DisabledWindows&) = delete;

    void enable_again() {
        for (HWND w : windows_)
            if (IsWindow(w)) EnableWindow(w, TRUE);
        windows_.clear();
    }

private:
    std::vector<HWND> windows_;
};

bool finished(HWND dialog, const DialogInfo& info) { return info.ended || !IsWindow(dialog); }

}  // namespace

// A control given as owner leads to the top-level window that holds it; 0 gives 0.
HWND top_level_owner(HWND window) {
    while (window && (GetWindowLong(window, GWL_STYLE) & WS_CHILD)) window = GetParent(window);
    return window;
}

int run_modal(HWND dialog, HWND owner, Modality modality, bool idle_messages) {
    // This shared pointer keeps the record readable after the window is destroyed.
    auto info = dialog_info(dialog);
    if (!info) return -1;
    DisabledWindows disabled(dialog, owner, modality);
    if (!finished(dialog, *info)) {
        ShowWindow(dialog, SW_SHOWNORMAL);
        // Skipped when the focus is already there, because focusing again would select an edit's
        // whole text.
        if (info->saved_focus && GetFocus() != info->saved_focus) focus_dialog_control(dialog, info->saved_focus);
        UpdateWindow(dialog);
    }
    bool idle_told = false;
    MSG msg{};
    while (!finished(dialog, *info)) {
        // The peek leaves the message queued. With none waiting, the owner is told once per idle
        // spell, and the loop then checks the end again, as the owner's handler may have closed
        // the dialog.
        if (!PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE | PM_NOYIELD)) {
            if (idle_messages && owner && !idle_told && IsWindow(owner)) {
                idle_told = true;
                SendMessage(owner, WM_ENTERIDLE, MSGF_DIALOGBOX, dialog);
                continue;
            }
        }
        if (!GetMessage(&msg, 0, 0, 0)) {
            // The loop ends with the program; the quit stays for its own loop.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        idle_told = false;
        if (!IsDialogMessage(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    const int result = info->ended && info->result_set ? info->result : -1;
    // The owner comes back before the dialog goes, so that it takes the activation.
    disabled.enable_again();
    if (IsWindow(dialog)) DestroyWindow(dialog);
    return result;
}

}  // namespace plat::user
