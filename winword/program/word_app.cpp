#include "program/word_app.h"

#include <algorithm>
#include <map>

#include "model/menu_store.h"
#include "model/toolbar_store.h"
#include "program/builtin_commands.h"
#include "model/shortcut_keys.h"

namespace winword {

namespace {

// The copies of the program, by task: the command entry point serves the
// copy whose task calls it.
std::map<HTASK, WordApp*>& running_copies() {
    static std::map<HTASK, WordApp*> copies;
    return copies;
}

constexpr int kMainWidth = 600;
constexpr int kStatusHeight = 20;
constexpr int kMainHeight = 420;
// In a key message's flags: Alt was down.
constexpr DWORD kAltDownBit = 1u << 29;

}  // namespace

WordApp::WordApp(HINSTANCE instance) : instance_(instance) {
    running_copies()[GetCurrentTask()] = this;
    session_.set_view(this);
    session_.set_resources(instance);
    char folder[144] = "";
    GetPrivateProfileString("Microsoft Word", "USER-DOT-PATH", kDefaultTemplatesFolder, folder, sizeof folder,
                            "WINWORD6.INI");
    session_.templates().set_folder(folder);
    std::string message;
    if (!session_.templates().load_normal(message))
        startup_message_ = "The global template " + session_.templates().normal_path() + " cannot be read: " + message;
    session_.new_document_from(session_.templates().normal());
    load_menus(session_.menus());
    load_toolbars(session_.toolbars());
}

WordApp::~WordApp() {
    session_.set_view(nullptr);
    running_copies().erase(GetCurrentTask());
}

WordApp* WordApp::current() {
    auto it = running_copies().find(GetCurrentTask());
    if (it != running_copies().end()) return it->second;
    // Called from another task (a library's own task), the only copy answers.
    return running_copies().size() == 1 ? running_copies().begin()->second : nullptr;
}

int WordApp::run(int show) {
    if (!register_window_classes(instance_)) return 1;
    HWND main = CreateWindow(kMainWindowClass, "Word - Document1", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                             kMainWidth, kMainHeight, 0, 0, instance_, this);
    if (main == 0) return 1;
    session_.set_main_window(main);
    refresh_menu_bar();
    ShowWindow(main, show);
    UpdateWindow(main);
    if (!startup_message_.empty()) set_status(startup_message_);
    load_startup_addins();
    offer_recovered_documents();
    if (macro_runner_.find(kAutoExecMacro)) macro_runner_.run(kAutoExecMacro);
    MSG message;
    while (GetMessage(&message, 0, 0, 0)) {
        if (modeless_dialog_took(message) || run_shortcut(message)) continue;
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
    return static_cast<int>(message.wParam);
}

// A modeless dialog of an add-in's (the style list) runs on this program's
// loop: its keys (Tab, Enter, Escape, mnemonics) go through the dialog
// manager while it is the active window.
bool WordApp::modeless_dialog_took(MSG& message) {
    const HWND active = GetActiveWindow();
    if (active == 0 || active == main_window_ || GetWindowTask(active) != GetCurrentTask()) return false;
    char class_name[16] = "";
    GetClassName(active, class_name, sizeof class_name);
    return lstrcmp(class_name, "#32770") == 0 && IsDialogMessage(active, &message);
}

void WordApp::created(HWND main_window, HWND document_window, HWND status_window) {
    main_window_ = main_window;
    document_window_ = document_window;
    status_window_ = status_window;
}

void WordApp::set_status(const std::string& text) {
    if (status_window_) SetWindowText(status_window_, text.c_str());
}

void WordApp::layout() {
    if (main_window_ == 0) return;
    RECT client;
    GetClientRect(main_window_, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    const int top = std::min(toolbar_dock_.place(width), height);
    const int status_top = std::max(height - kStatusHeight, top);
    MoveWindow(document_window_, 0, top, width, status_top - top, TRUE);
    MoveWindow(status_window_, 0, status_top, width, height - status_top, TRUE);
    macro_windows_.layout();
}

void WordApp::menus_changed(MenuType type) {
    if (!save_menus(session_.menus())) set_status("The menus could not be saved.");
    if (type != MenuType::Shortcut) refresh_menu_bar();
    if (type == MenuType::Shortcut && shortcut_popup_) {
        DestroyMenu(shortcut_popup_);
        shortcut_popup_ = 0;
    }
}

void WordApp::refresh_menu_bar() {
    if (main_window_ == 0) return;
    const HMENU old = GetMenu(main_window_);
    // The menus of menu type 0 while a document is open, of type 1 without one.
    const MenuType type = session_.active_document() ? MenuType::WithDocument : MenuType::NoDocument;
    SetMenu(main_window_, menu_commands_.build_bar(session_.menus().menus(type)));
    if (old) DestroyMenu(old);
    DrawMenuBar(main_window_);
}

// The shortcut menu stays from one showing to the next, as add-ins that
// edit it while it opens expect; a change of the menu model rebuilds it.
void WordApp::show_shortcut_menu(POINT screen) {
    if (shortcut_popup_ == 0) {
        const Menu* menu = session_.menus().find(MenuType::Shortcut, kTextShortcutMenu);
        if (menu == nullptr) return;
        shortcut_popup_ = menu_commands_.build_popup(*menu);
    }
    TrackPopupMenu(shortcut_popup_, TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, 0, main_window_, nullptr);
}

// An add-in's function comes before a built-in command of the same name.
// A macro of a built-in command's name replaces the command, as the
// program's users expect; the macro itself reaches the command by name.
CommandOutcome WordApp::run_command(const std::string& name) {
    if (run_function(name)) return CommandOutcome::Ran;
    if (!macro_runner_.running(name) && macro_runner_.run(name)) return CommandOutcome::Ran;
    return run_builtin(name);
}

CommandOutcome WordApp::run_command_from_macro(const std::string& name) {
    if (run_function(name)) return CommandOutcome::Ran;
    const CommandOutcome builtin = run_builtin(name);
    if (builtin != CommandOutcome::Unknown) return builtin;
    return macro_runner_.run_from_macro(name) ? CommandOutcome::Ran : CommandOutcome::Unknown;
}

CommandOutcome WordApp::run_builtin(const std::string& name) {
    const BuiltinCommand* builtin = find_builtin_command(name);
    if (builtin == nullptr) return CommandOutcome::Unknown;
    if (builtin->run == nullptr || (builtin->can_run && !builtin->can_run(*this))) return CommandOutcome::NotAvailable;
    builtin->run(*this);
    return CommandOutcome::Ran;
}

bool WordApp::can_run_command(const std::string& name) {
    if (session_.find_function(name) || macro_runner_.find(name)) return true;
    const BuiltinCommand* builtin = find_builtin_command(name);
    return builtin && builtin->run && (!builtin->can_run || builtin->can_run(*this));
}

bool WordApp::is_command_name(const std::string& name) {
    return session_.find_function(name) || find_builtin_command(name) || macro_runner_.find(name);
}

// A global template that cannot be read is told on the status line rather
// than in a box, so that the start goes on; a fresh one stands in.
void WordApp::run_menu_command(UINT id) {
    if (macro_windows_.choose_from_menu(id)) return;
    const std::string command = menu_commands_.command_of(id);
    if (!command.empty()) run_and_report(command);
}

void WordApp::run_and_report(const std::string& command) {
    switch (run_command(command)) {
    case CommandOutcome::Ran: break;
    case CommandOutcome::NotAvailable: set_status("The command " + command + " is not available."); break;
    case CommandOutcome::Unknown: set_status("There is no command called " + command + "."); break;
    }
    toolbar_dock_.update_states();
}

// A command that cannot run now only beeps, as a key that does nothing.
bool WordApp::run_shortcut(const MSG& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
    if (message.hwnd != document_window_ && message.hwnd != main_window_) return false;
    const bool alt = (static_cast<DWORD>(message.lParam) & kAltDownBit) != 0;
    const char* command = shortcut_command(static_cast<BYTE>(message.wParam), GetKeyState(VK_CONTROL) < 0,
                                           GetKeyState(VK_SHIFT) < 0, alt);
    if (command == nullptr) return false;
    if (can_run_command(command)) run_and_report(command);
    else MessageBeep(0);
    return true;
}

void WordApp::menu_opens(HMENU popup) {
    const MenuType type = session_.active_document() ? MenuType::WithDocument : MenuType::NoDocument;
    const std::vector<Menu>& menus = session_.menus().menus(type);
    const HMENU bar = GetMenu(main_window_);
    for (std::size_t i = 0; i < menus.size(); ++i)
        if (GetSubMenu(bar, static_cast<int>(i)) == popup && same_menu_name(menus[i].name, kWindowMenu))
            list_windows(popup, static_cast<int>(menus[i].items.size()));
    update_menu_items(popup);
}

// After a separator, the first documents by number as their captions name
// them, then the macro windows; the one in front is checked.
void WordApp::list_windows(HMENU window_menu, int own_items) {
    while (GetMenuItemCount(window_menu) > own_items)
        DeleteMenu(window_menu, static_cast<UINT>(own_items), MF_BYPOSITION);
    const std::size_t listed = std::min(session_.document_count(), kListedDocuments);
    if (listed == 0 && macro_windows_.count() == 0) return;
    AppendMenu(window_menu, MF_SEPARATOR, 0, nullptr);
    for (std::size_t number = 1; number <= listed; ++number) {
        const std::string text = "&" + std::to_string(number) + " " + file_name_of(session_.document_number(number)->name());
        menu_commands_.append(window_menu, text, "WindowList" + std::to_string(number));
    }
    macro_windows_.list_in_menu(window_menu, listed + 1);
}

void WordApp::activate_document(std::size_t number) {
    if (!session_.activate_document(number)) return;
    if (macro_windows_.active()) macro_windows_.show_document();
    show_document_title();
    document_changed();
}

void WordApp::update_menu_items(HMENU popup) {
    const int count = GetMenuItemCount(popup);
    for (int position = 0; position < count; ++position) {
        const UINT id = GetMenuItemID(popup, position);
        const std::string command = menu_commands_.command_of(id);
        if (command.empty()) continue;  // a separator, a submenu or an item of someone else's
        const UINT state = can_run_command(command) ? MF_ENABLED : MF_GRAYED;
        EnableMenuItem(popup, static_cast<UINT>(position), MF_BYPOSITION | state);
        // A command that switches something shows a check while it is on.
        const BuiltinCommand* builtin = find_builtin_command(command);
        if (builtin && builtin->is_on && !session_.find_function(command))
            CheckMenuItem(popup, static_cast<UINT>(position),
                          MF_BYPOSITION | (builtin->is_on(*this) ? MF_CHECKED : MF_UNCHECKED));
    }
}

void WordApp::document_changed() {
    if (document_window_) SendMessage(document_window_, kDocumentChanged, 0, 0);
    else selection_changed();
}

void WordApp::selection_changed() {
    toolbar_dock_.update_states();
    toolbar_dock_.update_boxes();
    session_.spelling_pause().restart();
}

}  // namespace winword
