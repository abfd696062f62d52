// The main window ("OpusApp"): the document view above a status line.
#include <algorithm>

#include "program/word_app.h"

namespace winword {

namespace {

constexpr int kDocumentId = 1;
constexpr int kStatusId = 2;
// The picture of the main window as an icon.
const LPCSTR kMainIcon = MAKEINTRESOURCE(1);

// The windows of a copy of the program all belong to its task.
WordApp* app_of(HWND) { return WordApp::current(); }

// The application object comes in through the last argument of CreateWindow. Returning -1 makes
// the creation of the main window fail, so created() is told of the handles only when both
// children exist.
LRESULT on_create(HWND window, const CREATESTRUCT* create) {
    auto* app = static_cast<WordApp*>(create->lpCreateParams);
    HWND document = CreateWindow(kDocumentClass, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL, 0, 0, 0, 0, window,
                                 static_cast<HMENU>(kDocumentId), app->instance(), app);
    HWND status = CreateWindow(kStatusClass, "Ready", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, window,
                               static_cast<HMENU>(kStatusId), app->instance(), nullptr);
    if (document == 0 || status == 0) return -1;
    app->created(window, document, status);
    app->toolbar_dock().sync();
    return 0;
}

LRESULT on_size(HWND window) {
    if (WordApp* app = app_of(window)) app->layout();
    return 0;
}

LRESULT on_close(HWND window) {
    WordApp* app = app_of(window);
    // Closing is refused while a command of an add-in runs, since remove_addins below would take
    // the add-in away during its own call.
    if (app && app->addin_command_running()) return 0;
    if (app) app->macro_windows().save_all();
    // A false answer keeps the program open. The macro texts have been written to their templates
    // by then, whatever the answer.
    if (app && !app->close_all_documents()) return 0;
    // The add-ins are told before anything of the program goes.
    if (app) app->remove_addins();
    DestroyWindow(window);
    return 0;
}

// Every document is asked about (and closed) before the session may end.
LRESULT on_query_end_session(HWND window) {
    WordApp* app = app_of(window);
    // A nonzero result lets the session end. A running add-in command refuses at once, before any
    // document is closed.
    return !app || (!app->addin_command_running() && app->close_all_documents());
}

LRESULT on_end_session(HWND window, bool ending) {
    WordApp* app = app_of(window);
    // The message also comes with a zero wparam when the session goes on after all; then nothing
    // is saved or removed.
    if (!ending || !app) return 0;
    app->macro_windows().save_all();
    // What is still unsaved here was never asked about: the session was
    // ended without a question.
    app->keep_unsaved_for_recovery();
    // An add-in whose command is still running is not removed here, though the session ends all
    // the same.
    if (!app->addin_command_running()) app->remove_addins();
    return 0;
}

}  // namespace

LRESULT CALLBACK main_window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_CREATE: return on_create(window, reinterpret_cast<const CREATESTRUCT*>(lparam));
    case WM_SIZE: return on_size(window);
    case WM_SETFOCUS:
        // The main window passes the focus on to the macro window in front, or to the document
        // view when active() is 0, so that typing goes to the text.
        if (WordApp* app = app_of(window))
            SetFocus(app->macro_windows().active() ? app->macro_windows().active() : app->document_window());
        return 0;
    case WM_COMMAND:
        if (WordApp* app = app_of(window)) app->run_menu_command(wparam);
        return 0;
    case WM_INITMENUPOPUP:
        // The high word of lparam is nonzero for the system menu, which is not one of the
        // program's menus and is left as it is.
        if (WordApp* app = app_of(window); app && !HIWORD(static_cast<DWORD>(lparam))) {
            app->menu_opens(static_cast<HMENU>(wparam));
        }
        return 0;
    case kToolbarsChanged:
        if (WordApp* app = app_of(window)) app->sync_toolbars();
        return 0;
    case WM_CLOSE: return on_close(window);
    case WM_QUERYENDSESSION: return on_query_end_session(window);
    case WM_ENDSESSION: return on_end_session(window, wparam != 0);
    // Ends the message loop, once the window is really being destroyed.
    case WM_DESTROY: PostQuitMessage(0); return 0;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

// Paints the window's own text as the status line, so a caller changes the status by setting the
// window text.
LRESULT CALLBACK status_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT area;
        GetClientRect(window, &area);
        HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
        FillRect(dc, &area, face);
        // A new brush is made at every paint and has to be deleted, or each paint would use up a
        // GDI object; the stock font below needs no deleting.
        DeleteObject(face);
        char text[160];
        // Longer text is cut to 159 characters and the closing null.
        GetWindowText(window, text, sizeof text);
        SelectObject(dc, GetStockObject(ANSI_VAR_FONT));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        TextOut(dc, 6, 3, text, lstrlen(text));
        EndPaint(window, &paint);
        return 0;
    }
    if (message == WM_SETTEXT) {
        // The default procedure stores the new text first; the repaint is then asked for, as the
        // old text would otherwise stay on the screen.
        LRESULT result = DefWindowProc(window, message, wparam, lparam);
        InvalidateRect(window, nullptr, TRUE);
        return result;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

bool register_window_classes(HINSTANCE instance) {
    struct ClassEntry {
        const char* name;
        WNDPROC procedure;
        int extra;
        // CS_DBLCLKS is what makes the system send double-click messages to a window, and the
        // document view is the one class here that has it.
        UINT style;
        int background;
        LPCSTR cursor;
        HICON icon;
    };
    const ClassEntry classes[] = {
        {kMainWindowClass, main_window_procedure, 0, 0, COLOR_WINDOW, IDC_ARROW, LoadIcon(instance, kMainIcon)},
        {kDocumentClass, document_procedure, 0, CS_DBLCLKS, COLOR_WINDOW, IDC_IBEAM, 0},
        {kStatusClass, status_procedure, 0, 0, COLOR_BTNFACE, IDC_ARROW, 0},
        {kMacroWindowClass, macro_window_procedure, 0, 0, COLOR_BTNFACE, IDC_ARROW, 0},
    };
    if (!register_toolbar_class(instance)) return false;
    for (const ClassEntry& entry : classes) {
        WNDCLASS wc{};
        // Registering a name twice in the same instance would fail, so a class already known is
        // passed over and not counted as an error.
        if (GetClassInfo(instance, entry.name, &wc)) continue;  // another copy registered it
        wc.style = entry.style;
        wc.lpfnWndProc = entry.procedure;
        wc.cbWndExtra = entry.extra;
        wc.hInstance = instance;
        wc.hCursor = LoadCursor(0, entry.cursor);
        wc.hIcon = entry.icon;
        // A system colour stands for a brush as its index plus 1, because 0 would mean no
        // background brush.
        wc.hbrBackground = static_cast<HBRUSH>(entry.background + 1);
        wc.lpszClassName = entry.name;
        if (!RegisterClass(&wc)) return false;
    }
    return true;
}

}  // namespace winword
