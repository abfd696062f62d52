/*
 * Runs a small window that shows which disk is in drive A and lets the user insert or eject it
 * from a menu. start_disk_window stores the two folders and spawns a task; run_window creates the
 * window there and pumps messages until it is closed. The drive is asked afresh for each paint and
 * menu opening, so its content is never cached here.
 */
#include "disk_window.h"

#include <string>

#include "drive_a.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "win16/win16.h"

namespace velm::desktop {

namespace {

constexpr const char* kClassName = "VelmDriveA";
constexpr const char* kCaption = "Drive A:";
constexpr UINT kInsertCommand = 100;
constexpr UINT kEjectCommand = 101;
constexpr int kWidth = 240;
constexpr int kHeight = 72;
constexpr int kTextMargin = 6;

struct DiskWindowState {
    std::filesystem::path root;
    std::filesystem::path disk_folder;
};

DiskWindowState& state() {
    static DiskWindowState one;
    return one;
}

std::string drive_text() {
    const std::filesystem::path disk = disk_in_drive(state().root);
    return disk.empty() ? "No disk" : "Disk: " + disk.filename().string();
}

HMENU make_menu() {
    HMENU disk = CreatePopupMenu();
    AppendMenu(disk, MF_STRING, kInsertCommand, "&Insert disk");
    AppendMenu(disk, MF_STRING, kEjectCommand, "&Eject disk");
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_POPUP, disk, "&Disk");
    return bar;
}

LRESULT paint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    const std::string text = drive_text();
    TextOut(dc, kTextMargin, kTextMargin, text.c_str(), static_cast<int>(text.size()));
    EndPaint(hwnd, &ps);
    return 0;
}

LRESULT init_menu(HWND hwnd, HMENU menu) {
    const bool has_disk = !disk_in_drive(state().root).empty();
    // Only one of the two commands is enabled at a time: insert with an empty drive, eject with a
    // full one.
    EnableMenuItem(menu, kInsertCommand, MF_BYCOMMAND | (has_disk ? MF_GRAYED : MF_ENABLED));
    EnableMenuItem(menu, kEjectCommand, MF_BYCOMMAND | (has_disk ? MF_ENABLED : MF_GRAYED));
    return 0;
}

LRESULT command(HWND hwnd, UINT id) {
    std::string error;
    bool done = true;
    if (id == kInsertCommand) done = insert_disk(state().root, state().disk_folder, error);
    else if (id == kEjectCommand) done = eject_disk(state().root, error);
    else return 0;
    if (!done) MessageBox(hwnd, error.c_str(), kCaption, MB_OK | MB_ICONEXCLAMATION);
    // Repaints after a failure too, as the text is read from the drive again.
    InvalidateRect(hwnd, nullptr, TRUE);
    return 0;
}

LRESULT CALLBACK disk_window_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: return paint(hwnd);
    case WM_INITMENUPOPUP: return init_menu(hwnd, static_cast<HMENU>(wParam));
    case WM_COMMAND: return command(hwnd, wParam);
    // Posts the quit message that makes GetMessage answer 0 and ends the loop in run_window.
    case WM_DESTROY: PostQuitMessage(0); return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

void run_window() {
    WNDCLASS wc{};
    wc.lpfnWndProc = disk_window_proc;
    wc.hbrBackground = GetStockObject(WHITE_BRUSH);
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = kClassName;
    if (!RegisterClass(&wc)) return;
    const plat::gdi::ScreenMode screen = plat::gdi::screen_mode();
    // Placed by its size in the bottom right corner: on a 640 by 480 screen its origin is 400,
    // 408.
    HWND hwnd = CreateWindow(kClassName, kCaption, WS_OVERLAPPED | WS_CAPTION | WS_MINIMIZEBOX,
                             screen.width - kWidth, screen.height - kHeight, kWidth, kHeight, 0, make_menu(), 0,
                             nullptr);
    if (!hwnd) return;
    // Shown without activation, so the window that is active stays so.
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

}  // namespace

void start_disk_window(const std::filesystem::path& root, const std::filesystem::path& disk_folder) {
    // Must come before spawn, because run_window takes no arguments and its window reads the
    // folders from this state.
    state() = {root, disk_folder};
    plat::system().scheduler().spawn("DRIVEA", 0, 0, run_window);
}

}  // namespace velm::desktop
