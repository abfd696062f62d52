// Dialog templates from outside, made into dialogs by the dialog manager:
// whatever the bytes say, a dialog is made whole or not at all, and keys
// sent through it do no harm.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "booted_system.h"
#include "win16/win16.h"

namespace {

BOOL CALLBACK quiet_proc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

void press(HWND dialog, WPARAM key) {
    MSG msg{GetFocus() ? GetFocus() : dialog, WM_KEYDOWN, key, 1, 0, {0, 0}};
    IsDialogMessage(dialog, &msg);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velm::fuzz::boot_once("dialog-fuzz");
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(size ? size : 1));
    if (!block) return 0;
    void* at = GlobalLock(block);
    if (size) std::memcpy(at, data, size);
    HWND dialog = CreateDialogIndirect(0, at, 0, quiet_proc);
    if (dialog) {
        for (WPARAM key : {VK_TAB, VK_DOWN, VK_RETURN, VK_ESCAPE}) press(dialog, key);
        SendMessage(dialog, WM_NEXTDLGCTL, 0, FALSE);
        SendMessage(dialog, DM_GETDEFID, 0, 0);
        velm::fuzz::drain_messages();
        if (IsWindow(dialog)) DestroyWindow(dialog);
        velm::fuzz::drain_messages();
    }
    GlobalUnlock(block);
    GlobalFree(block);
    return 0;
}
