// WinHelp: a small viewer window that names the help file and the topic
// asked for, and a record of every request.
#include <string>
#include <vector>

#include "dialogs/per_boot.h"
#include "platform/help_requests.h"
#include "win16/win16.h"

namespace plat::user {

namespace {

constexpr const char* kViewerClass = "VelmHelpViewer";
constexpr const char* kViewerCaption = "Help";
constexpr std::size_t kMaxKeyword = 255;
constexpr std::size_t kKeptRequests = 256;
constexpr int kViewerWidth = 360, kViewerHeight = 160;
constexpr int kTextMargin = 8;

struct HelpState {
    std::vector<HelpRequest> requests;
    HWND viewer = 0;
    bool class_registered = false;
    std::string shown;  // the lines the viewer paints
};

HelpState& help() { return per_boot<HelpState>(); }

std::string bounded_text(LPCSTR text) {
    if (!text) return {};
    std::string out;
    for (std::size_t i = 0; i < kMaxKeyword && text[i]; ++i) out += text[i];
    return out;
}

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

LRESULT paint_viewer(HWND hwnd) {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(hwnd, &paint);
    if (dc) {
        RECT r{};
        GetClientRect(hwnd, &r);
        r = {r.left + kTextMargin, r.top + kTextMargin, r.right - kTextMargin, r.bottom - kTextMargin};
        const std::string& text = help().shown;
        SetBkMode(dc, TRANSPARENT);
        DrawText(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_WORDBREAK | DT_NOPREFIX);
    }
    EndPaint(hwnd, &paint);
    return 0;
}

LRESULT CALLBACK viewer_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: return paint_viewer(hwnd);
    case WM_NCDESTROY:
        if (help().viewer == hwnd) help().viewer = 0;
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

HWND open_viewer() {
    HelpState& h = help();
    if (IsWindow(h.viewer)) return h.viewer;
    if (!h.class_registered) {
        WNDCLASS wc{};
        wc.style = CS_HREDRAW | CS_VREDRAW | CS_GLOBALCLASS;
        wc.lpfnWndProc = viewer_proc;
        wc.hCursor = LoadCursor(0, IDC_ARROW);
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = kViewerClass;
        h.class_registered = RegisterClass(&wc) != 0;
    }
    h.viewer = CreateWindow(kViewerClass, kViewerCaption, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                            kViewerWidth, kViewerHeight, 0, 0, 0, nullptr);
    return h.viewer;
}

void record(HelpRequest request) {
    auto& requests = help().requests;
    if (requests.size() >= kKeptRequests) requests.erase(requests.begin());
    requests.push_back(std::move(request));
}

void show_request(const HelpRequest& r) {
    const HWND viewer = open_viewer();
    if (!viewer) return;
    help().shown = "Help file: " + r.file + "\n" + topic_of(r);
    const std::string caption = std::string(kViewerCaption) + " - " + r.file;
    SetWindowText(viewer, caption.c_str());
    InvalidateRect(viewer, nullptr, TRUE);
    ShowWindow(viewer, SW_SHOWNORMAL);
    UpdateWindow(viewer);
}

}  // namespace

std::vector<HelpRequest> help_requests() { return help().requests; }
void clear_help_requests() { help().requests.clear(); }
HWND help_window() { return IsWindow(help().viewer) ? help().viewer : 0; }

}  // namespace plat::user

BOOL WinHelp(HWND window, LPCSTR help_file, UINT command, LPARAM data) {
    using namespace plat::user;
    HelpRequest request{window, bounded_text(help_file), command, data, {}};
    if (takes_keyword(command)) {
        if (data == 0) return FALSE;
        request.key = bounded_text(reinterpret_cast<LPCSTR>(data));
    }
    if (command == HELP_QUIT) {
        record(std::move(request));
        if (HWND viewer = help_window()) DestroyWindow(viewer);
        return TRUE;
    }
    if (request.file.empty()) return FALSE;
    record(request);
    show_request(request);
    return TRUE;
}
