/*
 * Runs the program manager's window as a task of its own. start_program_manager fills the one
 * shared Shell and spawns run_shell, which builds the items, opens the window, starts the startup
 * programs and then handles messages. Mouse, keyboard and menu lead to the same few actions, which
 * change the Shell or the drive and invalidate the window; paint then draws from that state. What
 * drive A: holds is not cached but read again for painting and for opening a menu.
 */
#include "program_manager.h"

#include <algorithm>
#include <cstdio>

#include "drive_a.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "platform/window_system.h"
#include "program_items.h"
#include "run_dialog.h"
#include "task_list.h"
#include "win16/win16.h"

namespace velm::desktop {

namespace {

// The ids must differ across all the menus, because command() gets the id without the menu it came
// from.
enum Command : UINT {
    kOpen = 100,
    kRun,
    kExit,
    kInsertDisk,
    kEjectDisk,
    kTaskList,
    kArrangeIcons,
};

// Two columns of icons, beside the word processor's window on a screen of
// 800 by 600.
constexpr int kWidth = 190;
constexpr int kHeight = 220;
constexpr int kScreenMargin = 4;
constexpr int kStatusHeight = 18;
constexpr int kStatusIndent = 6;

// `settings` must be in place before the task starts. `selected` is an index into `items`, and
// `focused` decides whether that item's title is highlighted.
struct Shell {
    ShellSettings settings;
    std::vector<ProgramItem> items;
    int selected = 0;
    bool focused = false;
};

Shell& shell() {
    static Shell one;
    return one;
}

// The key names after the tabs are display text only: Enter is handled in key_down, and the task
// list key arrives as WM_SYSCOMMAND. Popups appended to the bar belong to it and go when it is
// destroyed.
HMENU make_menu() {
    HMENU file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, kOpen, "&Open\tEnter");
    AppendMenu(file, MF_STRING, kRun, "&Run...");
    AppendMenu(file, MF_SEPARATOR, 0, nullptr);
    AppendMenu(file, MF_STRING, kExit, "E&xit");
    HMENU disk = CreatePopupMenu();
    AppendMenu(disk, MF_STRING, kInsertDisk, "&Insert disk");
    AppendMenu(disk, MF_STRING, kEjectDisk, "&Eject disk");
    HMENU window = CreatePopupMenu();
    AppendMenu(window, MF_STRING, kTaskList, "&Task List...\tCtrl+Esc");
    AppendMenu(window, MF_STRING, kArrangeIcons, "&Arrange Icons");
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_POPUP, file, "&File");
    AppendMenu(bar, MF_POPUP, disk, "&Disk");
    AppendMenu(bar, MF_POPUP, window, "&Window");
    return bar;
}

// Keeps the order of the settings and puts Run... last. Its empty path is how open_item knows it,
// and it means the list is never empty.
std::vector<ProgramItem> make_items(const ShellSettings& settings) {
    std::vector<ProgramItem> items;
    for (const ShellProgram& program : settings.programs) {
        HICON icon = ExtractIcon(0, program.dos_path.c_str(), 0);
        // ExtractIcon returns 0 for a file without icons and 1 for one that cannot hold any;
        // neither is a handle to draw.
        if (icon <= 1) icon = LoadIcon(0, IDI_APPLICATION);
        items.push_back({program.title, program.dos_path, icon});
    }
    items.push_back({"Run...", "", LoadIcon(0, IDI_APPLICATION)});
    return items;
}

int client_width(HWND hwnd) {
    RECT client;
    GetClientRect(hwnd, &client);
    return client.right;
}

// Shows only the last part of the host path: a disk from disks/A reads "Drive A: disk A".
std::string drive_text() {
    const std::filesystem::path disk = disk_in_drive(shell().settings.root);
    return disk.empty() ? "Drive A: no disk" : "Drive A: disk " + disk.filename().string();
}

void open_item(HWND hwnd, int index) {
    const std::vector<ProgramItem>& items = shell().items;
    // A double click beside the items arrives here as -1 from item_at.
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    if (items[index].dos_path.empty()) run_command(hwnd);
    else start_program(hwnd, items[index].dos_path);
}

void select(HWND hwnd, int index) {
    const int count = static_cast<int>(shell().items.size());
    // Stops at the first and last item instead of wrapping round. std::clamp needs count - 1 to be
    // at least 0, which the Run... item ensures.
    shell().selected = std::clamp(index, 0, count - 1);
    InvalidateRect(hwnd, nullptr, TRUE);
}

LRESULT paint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    paint_items(dc, shell().items, shell().selected, shell().focused, client.right);
    // The drive's state along the bottom, on a line of its own.
    RECT status{0, client.bottom - kStatusHeight, client.right, client.bottom};
    HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    // Filled after the items are drawn, so the strip covers any title that reaches down into it.
    FillRect(dc, &status, face);
    DeleteObject(face);
    const std::string text = drive_text();
    HGDIOBJ old = SelectObject(dc, GetStockObject(ANSI_VAR_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    TextOut(dc, kStatusIndent, status.top + 2, text.c_str(), static_cast<int>(text.size()));
    SelectObject(dc, old);
    EndPaint(hwnd, &ps);
    return 0;
}

// Runs whenever a popup is about to open, so the choice between Insert and Eject follows the drive
// as it is then. For a popup without these ids the calls change nothing.
LRESULT init_menu(HMENU menu) {
    const bool has_disk = !disk_in_drive(shell().settings.root).empty();
    EnableMenuItem(menu, kInsertDisk, MF_BYCOMMAND | (has_disk ? MF_GRAYED : MF_ENABLED));
    EnableMenuItem(menu, kEjectDisk, MF_BYCOMMAND | (has_disk ? MF_ENABLED : MF_GRAYED));
    return 0;
}

void change_disk(HWND hwnd, bool insert) {
    std::string error;
    const bool done = insert ? insert_disk(shell().settings.root, shell().settings.disk_folder, error)
                             : eject_disk(shell().settings.root, error);
    if (!done) MessageBox(hwnd, error.c_str(), "Drive A:", MB_OK | MB_ICONEXCLAMATION);
    // Redraws after a failure too; the status line reads the drive again and shows what is really
    // there.
    InvalidateRect(hwnd, nullptr, TRUE);
}

LRESULT command(HWND hwnd, UINT id) {
    switch (id) {
    case kOpen: open_item(hwnd, shell().selected); break;
    case kRun: run_command(hwnd); break;
    // Posted, not called, so the menu command returns first; Exit then takes the same path as
    // closing the window.
    case kExit: PostMessage(hwnd, WM_CLOSE, 0, 0); break;
    case kInsertDisk: change_disk(hwnd, true); break;
    case kEjectDisk: change_disk(hwnd, false); break;
    case kTaskList: show_task_list(hwnd); break;
    case kArrangeIcons: ArrangeIconicWindows(GetDesktopWindow()); break;
    }
    return 0;
}

// Left and right move by one index, so right at the end of a row goes on to the start of the next.
LRESULT key_down(HWND hwnd, WPARAM key) {
    switch (key) {
    case VK_LEFT: select(hwnd, shell().selected - 1); break;
    case VK_RIGHT: select(hwnd, shell().selected + 1); break;
    case VK_HOME: select(hwnd, 0); break;
    case VK_END: select(hwnd, static_cast<int>(shell().items.size()) - 1); break;
    case VK_RETURN: open_item(hwnd, shell().selected); break;
    }
    return 0;
}

// The position is packed as two signed 16-bit halves. Without the casts to int16_t, a point just
// left of the client area, 0xFFFF, would read as 65535 and not -1.
POINT point_of(LPARAM lParam) {
    return {static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(lParam))),
            static_cast<std::int16_t>(HIWORD(static_cast<DWORD>(lParam)))};
}

LRESULT CALLBACK program_manager_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: return paint(hwnd);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // One assignment serves both messages: true on gaining the focus, false on losing it. The
        // repaint is needed because the highlight depends on it.
        shell().focused = message == WM_SETFOCUS;
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_LBUTTONDOWN:
        // A click beside the items leaves the selection as it was.
        if (const int at = item_at(shell().items, point_of(lParam), client_width(hwnd)); at >= 0) select(hwnd, at);
        return 0;
    case WM_LBUTTONDBLCLK:
        open_item(hwnd, item_at(shell().items, point_of(lParam), client_width(hwnd)));
        return 0;
    case WM_KEYDOWN: return key_down(hwnd, wParam);
    case WM_INITMENUPOPUP: return init_menu(static_cast<HMENU>(wParam));
    case WM_COMMAND: return command(hwnd, wParam);
    case WM_SYSCOMMAND:
        // The system uses the low four bits of wParam itself, so they are masked off before
        // comparing.
        if ((wParam & 0xFFF0) == SC_TASKLIST) {
            show_task_list(hwnd);
            return 0;
        }
        // Other system commands must go on to DefWindowProc, which does the moving, sizing and
        // closing.
        break;
    // The shell's close ends the session, once every program has agreed.
    case WM_CLOSE: ExitWindows(0, 0); return 0;
    // Posts WM_QUIT, which makes GetMessage return 0 and so ends the loop in run_shell.
    case WM_DESTROY: PostQuitMessage(0); return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

void run_shell() {
    WNDCLASS wc{};
    // Without this style the window would get no WM_LBUTTONDBLCLK, and a double click would open
    // nothing.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = program_manager_proc;
    // A system colour given as a class brush is its index plus one, which keeps 0 free for "no
    // brush".
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hIcon = LoadIcon(0, IDI_APPLICATION);
    wc.lpszClassName = kProgramManagerClass;
    if (!RegisterClass(&wc)) return;
    // Has to come before the window is created, as its messages use the items.
    shell().items = make_items(shell().settings);
    // At the right edge of the screen, half way down to the row of icons,
    // behind the programs that start after it.
    const plat::gdi::ScreenMode screen = plat::gdi::screen_mode();
    const int width = std::min(kWidth, screen.width), height = std::min(kHeight, screen.height);
    const int icon_row = GetSystemMetrics(SM_CYICONSPACING);
    const int x = std::max(screen.width - width - kScreenMargin, 0);
    // The limits at 0 keep the title bar in reach on a small screen. On 320 by 200 the height is
    // cut to 200, and subtracting the icon row would make y negative. On 800 by 600, x is 800 -
    // 190 - 4 = 606.
    const int y = std::max((screen.height - icon_row - height) / 2, 0);
    HWND hwnd = CreateWindow(kProgramManagerClass, kProgramManagerCaption, WS_OVERLAPPEDWINDOW, x, y, width, height, 0,
                             make_menu(), 0, nullptr);
    if (!hwnd) return;
    plat::user::set_task_list_window(hwnd);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);
    for (const std::string& program : shell().settings.startup) {
        // WinExec returns more than 32 on success and an error code otherwise. A program that
        // fails is reported, and the rest still start.
        const UINT result = WinExec(program.c_str(), SW_SHOWNORMAL);
        if (result <= 32) std::fprintf(stderr, "velm: %s did not start (error %u)\n", program.c_str(), result);
    }
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

}  // namespace

void start_program_manager(const ShellSettings& settings) {
    // The Shell is reset and filled before the spawn because run_shell takes no arguments and
    // finds its settings there. They are copied, so the caller's need not outlive this call.
    shell() = Shell{};
    shell().settings = settings;
    plat::system().scheduler().spawn("PROGMAN", 0, 0, run_shell);
}

}  // namespace velm::desktop
