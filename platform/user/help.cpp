// WinHelp: a viewer window that shows the topic asked for of a help text
// (help_text.h), or names the help file and the topic of any other file,
// and a record of every request.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/per_boot.h"
#include "help_text.h"
#include "platform/help_requests.h"
#include "win16/win16.h"

namespace plat::user {

namespace {

constexpr const char* kViewerClass = "VelmHelpViewer";
constexpr const char* kViewerCaption = "Help";
constexpr std::size_t kMaxKeyword = 255;
// Once this many requests are held, record drops the oldest for each new one.
constexpr std::size_t kKeptRequests = 256;
constexpr int kViewerWidth = 440, kViewerHeight = 320;
constexpr int kTextMargin = 8;
constexpr int kLineStep = 16;             // pixels a click on a scroll arrow moves
// 524288 bytes; read_help_file gives up on a larger file, and the viewer then shows only the
// names.
constexpr LONG kLargestHelpFile = 1L << 19;
constexpr UINT kTextFormat = DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS;

// One state serves every caller, since there is a single viewer window. The text outlives the
// window: closing the viewer clears only the handle.
struct HelpState {
    std::vector<HelpRequest> requests;
    HWND viewer = 0;
    bool class_registered = false;
    std::string shown;  // the lines the viewer paints
    int scrolled = 0;   // pixels of them above the window
};

HelpState& help() { return per_boot<HelpState>(); }

// Copies up to the terminator or 255 characters, whichever comes first, and cuts off the rest.
// Null gives an empty string.
std::string bounded_text(LPCSTR text) {
    if (!text) return {};
    std::string out;
    for (std::size_t i = 0; i < kMaxKeyword && text[i]; ++i) out += text[i];
    return out;
}

// For these commands the data of WinHelp is a pointer to a string; for the others it is used as a
// number or not at all.
bool takes_keyword(UINT command) {
    return command == HELP_KEY || command == HELP_PARTIALKEY || command == HELP_COMMAND;
}

std::string topic_of(const HelpRequest& r) {
    switch (r.command) {
    case HELP_CONTEXT:
    case HELP_CONTEXTPOPUP: return "Topic: context " + std::to_string(static_cast<DWORD>(r.data));
    case HELP_INDEX: return "Topic: contents";
    case HELP_HELPONHELP: return "Topic: how to use Help";
    case HELP_SETINDEX: return "Contents topic set to " + std::to_string(static_cast<DWORD>(r.data));
    case HELP_KEY:
    case HELP_PARTIALKEY: return "Topic: keyword \"" + r.key + "\"";
    case HELP_COMMAND: return "Macro: " + r.key;
    case HELP_FORCEFILE: return "Topic: contents";
    }
    return "Topic: command " + std::to_string(r.command);
}

RECT text_area(HWND hwnd) {
    RECT r{};
    GetClientRect(hwnd, &r);
    return {r.left + kTextMargin, r.top + kTextMargin, r.right - kTextMargin, r.bottom - kTextMargin};
}

// How far the text can scroll: its height beyond the window's.
int scroll_room(HWND hwnd) {
    RECT area = text_area(hwnd);
    const int visible = area.bottom - area.top;
    HDC dc = GetDC(hwnd);
    const HGDIOBJ font = SelectObject(dc, GetStockObject(ANSI_VAR_FONT));
    const std::string& text = help().shown;
    // DT_CALCRECT draws nothing but sets the bottom of `area` to the height of the wrapped text,
    // which is why the visible height is taken beforehand. Text 500 high in a space of 300 leaves
    // 200 to scroll. Font and format must match those of paint_viewer, or the range would not fit
    // what is painted.
    DrawText(dc, text.c_str(), static_cast<int>(text.size()), &area, kTextFormat | DT_CALCRECT);
    SelectObject(dc, font);
    ReleaseDC(hwnd, dc);
    return std::max(0, static_cast<int>(area.bottom - area.top) - visible);
}

// The one place that changes the offset. It measures the text anew, so it has to run after any
// change of text or window size, and it accepts positions out of range because it clamps them.
void scroll_to(HWND hwnd, int position) {
    const int room = scroll_room(hwnd);
    help().scrolled = std::clamp(position, 0, room);
    SetScrollRange(hwnd, SB_VERT, 0, room, FALSE);
    SetScrollPos(hwnd, SB_VERT, help().scrolled, TRUE);
    InvalidateRect(hwnd, nullptr, TRUE);
}

LRESULT paint_viewer(HWND hwnd) {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(hwnd, &paint);
    if (dc) {
        RECT r = text_area(hwnd);
        IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
        r.top -= help().scrolled;
        // The rectangle starts above the window by the scrolled distance and is made far taller
        // than it, so DrawText does not stop at the window's bottom. The clip region set above
        // keeps the text inside the margins.
        r.bottom = r.top + 0x4000;
        const std::string& text = help().shown;
        SelectObject(dc, GetStockObject(ANSI_VAR_FONT));
        SetBkMode(dc, TRANSPARENT);
        DrawText(dc, text.c_str(), static_cast<int>(text.size()), &r, kTextFormat);
    }
    EndPaint(hwnd, &paint);
    return 0;
}

LRESULT on_scroll(HWND hwnd, WPARAM code, LPARAM lParam) {
    RECT area = text_area(hwnd);
    // A page is one line step less than the visible height, so a strip of the old text stays in
    // view: 256 visible moves 240. In a very low window it is still one step.
    const int page = std::max(static_cast<int>(area.bottom - area.top) - kLineStep, kLineStep);
    int position = help().scrolled;
    switch (code) {
    case SB_LINEUP: position -= kLineStep; break;
    case SB_LINEDOWN: position += kLineStep; break;
    case SB_PAGEUP: position -= page; break;
    case SB_PAGEDOWN: position += page; break;
    case SB_TOP: position = 0; break;
    case SB_BOTTOM: position = scroll_room(hwnd); break;
    case SB_THUMBPOSITION:
    // The thumb position comes in the low word of lParam, as Win16 packs it.
    case SB_THUMBTRACK: position = static_cast<short>(LOWORD(static_cast<DWORD>(lParam))); break;
    default: return 0;
    }
    scroll_to(hwnd, position);
    return 0;
}

// The keys move the text as the scroll bar does.
LRESULT on_key(HWND hwnd, WPARAM key) {
    constexpr std::pair<WPARAM, WPARAM> kKeys[] = {{VK_UP, SB_LINEUP}, {VK_DOWN, SB_LINEDOWN}, {VK_PRIOR, SB_PAGEUP},
                                                   {VK_NEXT, SB_PAGEDOWN}, {VK_HOME, SB_TOP}, {VK_END, SB_BOTTOM}};
    for (const auto& [pressed, code] : kKeys)
        if (key == pressed) return on_scroll(hwnd, code, 0);
    return 0;
}

LRESULT CALLBACK viewer_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: return paint_viewer(hwnd);
    case WM_VSCROLL: return on_scroll(hwnd, wParam, lParam);
    case WM_KEYDOWN: return on_key(hwnd, wParam);
    // A new width wraps the text differently, so the same offset is clamped again to the new
    // range.
    case WM_SIZE: scroll_to(hwnd, help().scrolled); return 0;
    case WM_NCDESTROY:
        // Forgetting the handle here lets the next request open a new viewer.
        if (help().viewer == hwnd) help().viewer = 0;
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

HWND open_viewer() {
    HelpState& h = help();
    if (IsWindow(h.viewer)) return h.viewer;
    // The class stays registered when the viewer closes, so this runs once per boot; after a
    // failure the flag stays false and the next call tries again.
    if (!h.class_registered) {
        WNDCLASS wc{};
        wc.style = CS_HREDRAW | CS_VREDRAW | CS_GLOBALCLASS;
        wc.lpfnWndProc = viewer_proc;
        wc.hCursor = LoadCursor(0, IDC_ARROW);
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = kViewerClass;
        h.class_registered = RegisterClass(&wc) != 0;
    }
    h.viewer = CreateWindow(kViewerClass, kViewerCaption, WS_OVERLAPPEDWINDOW | WS_VSCROLL, CW_USEDEFAULT, CW_USEDEFAULT,
                            kViewerWidth, kViewerHeight, 0, 0, 0, nullptr);
    return h.viewer;
}

void record(HelpRequest request) {
    auto& requests = help().requests;
    if (requests.size() >= kKeptRequests) requests.erase(requests.begin());
    requests.push_back(std::move(request));
}

// The whole file, when it can be read and is not too large for help.
std::optional<std::string> read_help_file(const std::string& path) {
    const HFILE file = _lopen(path.c_str(), OF_READ | OF_SHARE_DENY_NONE);
    if (file == HFILE_ERROR) return std::nullopt;
    std::optional<std::string> bytes;
    // Seeking to the end (origin 2) returns the size. The seek back to the start must come before
    // the read, and a read that falls short counts as failure.
    const LONG size = _llseek(file, 0, 2);
    if (size >= 0 && size <= kLargestHelpFile && _llseek(file, 0, 0) == 0) {
        std::string read(static_cast<std::size_t>(size), '\0');
        if (_hread(file, read.data(), size) == size) bytes = std::move(read);
    }
    _lclose(file);
    return bytes;
}

// The topic asked for of a help text; else the file and topic named.
std::string shown_for(const HelpRequest& r) {
    if (std::optional<std::string> file = read_help_file(r.file))
        if (std::optional<std::vector<HelpTopic>> topics = parse_help_text(*file)) {
            // The topic is a reference into `topics`, so its text is copied into the result while
            // that vector still lives.
            const HelpTopic& topic = topic_for(*topics, r.command, static_cast<DWORD>(r.data), r.key);
            return topic.title + "\n\n" + topic.text;
        }
    return "Help file: " + r.file + "\n" + topic_of(r);
}

void show_request(const HelpRequest& r) {
    const HWND viewer = open_viewer();
    if (!viewer) return;
    // The text must be in place before scroll_to, which measures it to set the range.
    help().shown = shown_for(r);
    const std::string caption = std::string(kViewerCaption) + " - " + r.file;
    SetWindowText(viewer, caption.c_str());
    scroll_to(viewer, 0);
    ShowWindow(viewer, SW_SHOWNORMAL);
    UpdateWindow(viewer);
}

}  // namespace

std::vector<HelpRequest> help_requests() { return help().requests; }
void clear_help_requests() { help().requests.clear(); }
HWND help_window() { return IsWindow(help().viewer) ? help().viewer : 0; }
// Empty once the viewer is closed, although the state still holds the last text.
std::string help_viewer_text() { return help_window() ? help().shown : std::string(); }

}  // namespace plat::user

BOOL WinHelp(HWND window, LPCSTR help_file, UINT command, LPARAM data) {
    using namespace plat::user;
    HelpRequest request{window, bounded_text(help_file), command, data, {}};
    if (takes_keyword(command)) {
        // A keyword command without a string fails before anything is recorded.
        if (data == 0) return FALSE;
        request.key = bounded_text(reinterpret_cast<LPCSTR>(data));
    }
    // Quitting comes before the check for a file name because it needs none. It succeeds even when
    // no viewer is open.
    if (command == HELP_QUIT) {
        record(std::move(request));
        if (HWND viewer = help_window()) DestroyWindow(viewer);
        return TRUE;
    }
    if (request.file.empty()) return FALSE;
    // Recorded before it is shown, so the request is kept, and TRUE returned, even when the viewer
    // cannot be created.
    record(request);
    show_request(request);
    return TRUE;
}
