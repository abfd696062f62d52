/*
 * Wraps the window calls that the dialogs share, plus two helpers for paths. Change notices are
 * built in one place and then sent or posted, and a button press is such a notice too. The
 * functions that place or show a control do nothing when the dialog lacks it.
 */
#include "dialog/dialog_helpers.h"

#include "addin/file_manager_state.h"

namespace velmfile {

namespace {

constexpr int kMostTextRoom = 1024;

// The 16-bit form of WM_COMMAND: the control's window in the low word of lParam, the notice code
// in the high word, and the id alone in wParam.
LPARAM notice_of(HWND dialog, int id, WORD code) {
    return MAKELONG(GetDlgItem(dialog, id), code);
}

}  // namespace

void let_messages_run(HWND dialog) {
    MSG msg;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // PeekMessage has taken WM_QUIT off the queue, so it is posted again for the outer
            // message loop, which would otherwise never end.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        // IsWindow is asked for each message, since handling the one before may have destroyed the
        // dialog. IsDialogMessage has already translated and dispatched what it accepts.
        if (dialog && IsWindow(dialog) && IsDialogMessage(dialog, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

void report_change(HWND dialog, int id, WORD code) {
    SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), notice_of(dialog, id, code));
}

void post_change(HWND dialog, int id, WORD code) {
    PostMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), notice_of(dialog, id, code));
}

void press_button(HWND dialog, int id) { report_change(dialog, id, BN_CLICKED); }

std::string control_text(HWND dialog, int id) {
    char text[kMostTextRoom] = "";
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

// MoveWindow takes the same coordinates for a child control, so the result can go straight to
// move_to. A missing control gives an all-zero rectangle.
RECT place_of(HWND dialog, int id) {
    RECT place{};
    const HWND control = GetDlgItem(dialog, id);
    if (!control) return place;
    GetWindowRect(control, &place);
    POINT corners[2] = {{place.left, place.top}, {place.right, place.bottom}};
    ScreenToClient(dialog, &corners[0]);
    ScreenToClient(dialog, &corners[1]);
    return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

void move_to(HWND dialog, int id, const RECT& place) {
    if (HWND control = GetDlgItem(dialog, id))
        MoveWindow(control, place.left, place.top, place.right - place.left, place.bottom - place.top, TRUE);
}

void show_control(HWND dialog, int id, bool shown) {
    if (HWND control = GetDlgItem(dialog, id)) ShowWindow(control, shown ? SW_SHOW : SW_HIDE);
}

std::string path_in_current_directory(const std::string& name) {
    char directory[kPathRoom] = "";
    if (!_getcwd(directory, sizeof directory)) directory[0] = '\0';
    std::string path = directory;
    if (path.size() > kPathRoom - 1) path.resize(kPathRoom - 1);
    // A root such as "C:\" already ends in a backslash and gets no second one.
    if (path.empty() || path.back() != '\\') path += '\\';
    std::string without_blanks;
    for (char c : name)
        if (c != ' ') without_blanks += c;
    // Directory and name are cut separately, so the joined path can be longer than kPathRoom - 1.
    if (without_blanks.size() > kPathRoom - 1) without_blanks.resize(kPathRoom - 1);
    return path + without_blanks;
}

std::string name_part(const std::string& path) {
    // The colon covers paths without a backslash: "A:memo.txt" gives "memo.txt". A path that ends
    // in a backslash gives an empty name.
    const std::size_t cut = path.find_last_of("\\:");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

int stop_message(HWND owner, LPCSTR text, LPCSTR caption, UINT buttons) {
    return MessageBox(owner, text, caption ? caption : kMessageCaption, buttons | MB_ICONSTOP);
}

}  // namespace velmfile
