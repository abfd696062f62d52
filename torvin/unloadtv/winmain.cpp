// The unloader program: one hidden window that takes the menu add-in's
// messages, and a plain message loop.
#include "unload_protocol.h"
#include "unloader.h"
#include "win16/win16.h"

extern "C" LRESULT CALLBACK MAINWNDPROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

namespace {

// The program's one working copy; a second copy ends before it makes one.
unloadtv::Unloader* g_unloader = nullptr;

bool register_class(HINSTANCE instance) {
    WNDCLASS wc{};
    wc.lpfnWndProc = MAINWNDPROC;
    wc.hInstance = instance;
    wc.lpszClassName = unloadtv::kUnloaderClass;
    return RegisterClass(&wc) != 0;
}

}  // namespace

extern "C" LRESULT CALLBACK MAINWNDPROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (g_unloader != nullptr) {
        switch (message) {
        case unloadtv::WM_UNLOAD_ADDREF: g_unloader->add_reference(); break;
        case unloadtv::WM_UNLOAD_RELEASE:
            if (lparam == unloadtv::kHandedOverHold) g_unloader->free_handed_over_hold(wparam);
            else g_unloader->release(wparam);
            break;
        case unloadtv::WM_UNLOAD_CLOSEWORD: g_unloader->close_word(wparam); break;
        case WM_ENDSESSION:
            // A session that goes on (somebody refused) leaves Word as it is.
            if (wparam != 0) g_unloader->end_session();
            break;
        case WM_DESTROY: PostQuitMessage(0); break;
        }
    }
    return DefWindowProc(window, message, wparam, lparam);
}

extern "C" int WinMain(HINSTANCE instance, HINSTANCE, LPSTR command_line, int) {
    // A copy that runs already owns the class.
    if (!register_class(instance)) return 0;
    unloadtv::Unloader unloader(unloadtv::record_file_from(command_line));
    g_unloader = &unloader;
    const HWND window = CreateWindow(unloadtv::kUnloaderClass, unloadtv::kUnloaderTitle, WS_OVERLAPPEDWINDOW,
                                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, instance,
                                     nullptr);
    int code = 0;
    if (window != 0) {
        unloader.set_window(window);
        MSG message;
        while (GetMessage(&message, 0, 0, 0)) {
            TranslateMessage(&message);
            DispatchMessage(&message);
        }
        code = static_cast<int>(message.wParam);
    }
    g_unloader = nullptr;
    UnregisterClass(unloadtv::kUnloaderClass, instance);
    return code;
}
