#include "program/word_app.h"

#include <map>

namespace winword {

namespace {

// The copies of the program, by task: the command entry point serves the
// copy whose task calls it.
std::map<HTASK, WordApp*>& running_copies() {
    static std::map<HTASK, WordApp*> copies;
    return copies;
}

constexpr int kMainWidth = 600;
constexpr int kMainHeight = 420;

}  // namespace

WordApp::WordApp(HINSTANCE instance) : instance_(instance) {
    running_copies()[GetCurrentTask()] = this;
    session_.set_view(this);
    session_.new_document();
}

WordApp::~WordApp() {
    session_.set_view(nullptr);
    running_copies().erase(GetCurrentTask());
}

WordApp* WordApp::current() {
    auto it = running_copies().find(GetCurrentTask());
    return it == running_copies().end() ? nullptr : it->second;
}

int WordApp::run(int show) {
    if (!register_window_classes(instance_)) return 1;
    HWND main = CreateWindow(kMainWindowClass, "Word - Document1", WS_OVERLAPPEDWINDOW, 0, 0,
                             kMainWidth, kMainHeight, 0, 0, instance_, this);
    if (main == 0) return 1;
    session_.set_main_window(main);
    ShowWindow(main, show);
    UpdateWindow(main);
    load_startup_addins();
    MSG message;
    while (GetMessage(&message, 0, 0, 0)) {
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
    return static_cast<int>(message.wParam);
}

void WordApp::created(HWND main_window, HWND document_window, HWND status_window) {
    main_window_ = main_window;
    document_window_ = document_window;
    status_window_ = status_window;
}

void WordApp::set_status(const std::string& text) {
    if (status_window_) SetWindowText(status_window_, text.c_str());
}

void WordApp::check_spelling() { set_status("The spelling check is not available yet."); }

void WordApp::show_thesaurus() { set_status("The thesaurus is not available yet."); }

void WordApp::menus_changed(MenuType) {}

void WordApp::document_changed() {
    if (document_window_) InvalidateRect(document_window_, nullptr, TRUE);
}

}  // namespace winword
