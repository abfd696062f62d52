/*
 * Keeps a list of macro editing windows, shows one of them in the document view's place and runs
 * its macro by statements. Button presses reach handle(), which finds the entry by its window
 * handle and passes it to start, step, stop or close_keeping. Stepping compiles the window's text
 * into a machine that stays in the entry between steps; after_run then selects the next line or
 * ends the run. While the machine runs the entry is marked busy, so destroy() just hides its
 * window and after_run removes it. active_ is the handle in front, 0 for the document view.
 */
#include "program/macro_windows.h"

#include <algorithm>

#include "macro/lexer.h"
#include "program/word_app.h"

namespace winword {

namespace {

constexpr int kStripHeight = 28;
constexpr int kButtonWidth = 60;
constexpr int kButtonHeight = 22;
constexpr int kGap = 4;
// Given to EM_LIMITTEXT; 60000 stays below 65535, the highest position select_line can pack into a
// WORD.
constexpr int kLongestText = 60000;
constexpr int kMacroWindowId = 3;

struct ButtonEntry {
    int id;
    const char* text;
};
constexpr ButtonEntry kButtons[] = {
    {kMacroStart, "Start"},
    {kMacroStep, "Step"},
    {kMacroStop, "Stop"},
    {kMacroClose, "Close"},
};

// The buffer has one place more than the text for the closing null, which GetWindowText writes but
// does not count: a text of 5 characters gets 6 places, 5 is returned, and the resize cuts the
// null off again.
std::string window_text(HWND window) {
    std::string text(static_cast<std::size_t>(GetWindowTextLength(window)) + 1, '\0');
    const int length = GetWindowText(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return text;
}

}  // namespace

MacroWindows::MacroWindows(WordApp& app) : app_(app) {}

MacroWindows::~MacroWindows() {
    if (strip_brush_) DeleteObject(strip_brush_);
}

// Gives null for 0 as well, since open() lists no entry whose window is 0; editing_of(active_)
// therefore tells whether a macro window is in front.
MacroWindows::Editing* MacroWindows::editing_of(HWND window) {
    for (const auto& editing : windows_)
        if (editing->window == window) return editing.get();
    return nullptr;
}

// Entries being closed are passed over, so a macro whose old window still waits for its statement
// to end can be opened again in a new one.
MacroWindows::Editing* MacroWindows::editing_named(const std::string& name) {
    for (const auto& editing : windows_)
        if (macro::same_name(editing->name, name) && !editing->closing) return editing.get();
    return nullptr;
}

std::string MacroWindows::active_title() const {
    for (const auto& editing : windows_)
        if (editing->window == active_) return editing->title;
    return {};
}

bool MacroWindows::open(const std::string& name, int line) {
    Editing* editing = editing_named(name);
    if (editing == nullptr) {
        const MacroPlace place = app_.macros().find(name);
        if (!place) return false;
        auto made = std::make_unique<Editing>();
        made->name = place.macro->name;
        made->template_path = place.owner->path();
        made->title = app_.macros().owner_title(*place.owner) + ": " + made->name;
        made->window = CreateWindow(kMacroWindowClass, made->title.c_str(), WS_CHILD | WS_CLIPCHILDREN, 0, 0, 0, 0,
                                    app_.main_window(), static_cast<HMENU>(kMacroWindowId), app_.instance(), nullptr);
        if (made->window == 0) return false;
        editing = made.get();
        // The list holds pointers, so `editing` stays good when the vector grows. Messages sent
        // during CreateWindow came before this and found no entry, which is why handle() tests for
        // null.
        windows_.push_back(std::move(made));
        create_controls(*editing);
        SetWindowText(editing->text, place.macro->text.c_str());
        // The text just loaded counts as unchanged, so save() leaves the template alone until
        // something is typed.
        SendMessage(editing->text, EM_SETMODIFY, FALSE, 0);
    }
    bring_forward(*editing);
    if (line > 0) select_line(*editing, line);
    return true;
}

bool MacroWindows::step(const std::string& name) {
    if (!open(name, 0)) return false;
    // open() hands back no entry, so it is looked up again; a macro whose statement is still
    // running is not stepped a second time.
    if (Editing* editing = editing_named(name); editing && !editing->busy) step(*editing);
    return true;
}

void MacroWindows::create_controls(Editing& editing) {
    for (const ButtonEntry& button : kButtons)
        CreateWindow("BUTTON", button.text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, 0, 0, editing.window,
                     static_cast<HMENU>(button.id), app_.instance(), nullptr);
    CreateWindow("STATIC", editing.title.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0, 0, 0,
                 0, editing.window, static_cast<HMENU>(kMacroTitle), app_.instance(), nullptr);
    editing.text = CreateWindow("EDIT", "",
                                WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE |
                                    ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_NOHIDESEL | ES_WANTRETURN,
                                0, 0, 0, 0, editing.window, static_cast<HMENU>(kMacroText), app_.instance(), nullptr);
    SendMessage(editing.text, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(ANSI_FIXED_FONT)), FALSE);
    SendMessage(editing.text, EM_LIMITTEXT, kLongestText, 0);
    update_buttons(editing);
}

// Buttons go from left to right at x = 4, 68, 132 and 196, which leaves x at 260. In a client area
// 600 wide the title then starts at 264 and is 332 wide, ending 4 short of the edge. Widths and
// heights are held at 0 or more for a very small window.
void MacroWindows::place_controls(Editing& editing) {
    RECT area;
    GetClientRect(editing.window, &area);
    int x = kGap;
    for (const ButtonEntry& button : kButtons) {
        MoveWindow(GetDlgItem(editing.window, button.id), x, (kStripHeight - kButtonHeight) / 2, kButtonWidth,
                   kButtonHeight, TRUE);
        x += kButtonWidth + kGap;
    }
    MoveWindow(GetDlgItem(editing.window, kMacroTitle), x + kGap, (kStripHeight - 16) / 2,
               std::max(static_cast<int>(area.right) - x - 2 * kGap, 0), 16, TRUE);
    MoveWindow(editing.text, 0, kStripHeight, area.right, std::max(static_cast<int>(area.bottom) - kStripHeight, 0),
               TRUE);
}

// GetWindowRect gives screen coordinates, while a child is placed in its parent's client
// coordinates, hence the conversion of the corner. A hidden document view still has its rectangle,
// so this also works with a macro window in front.
void MacroWindows::layout() {
    HWND document = app_.document_window();
    if (document == 0) return;
    RECT place;
    GetWindowRect(document, &place);
    POINT corner{place.left, place.top};
    ScreenToClient(app_.main_window(), &corner);
    for (const auto& editing : windows_)
        MoveWindow(editing->window, corner.x, corner.y, place.right - place.left, place.bottom - place.top, TRUE);
}

void MacroWindows::bring_forward(Editing& editing) {
    // A new window is made 0 by 0 and gets its size here; the WM_SIZE that follows places its
    // controls.
    layout();
    ShowWindow(app_.document_window(), SW_HIDE);
    for (const auto& other : windows_)
        if (other.get() != &editing) ShowWindow(other->window, SW_HIDE);
    ShowWindow(editing.window, SW_SHOW);
    active_ = editing.window;
    SetFocus(editing.text);
    app_.show_document_title();
}

void MacroWindows::select_line(Editing& editing, int line) {
    const LRESULT start = SendMessage(editing.text, EM_LINEINDEX, static_cast<WPARAM>(line - 1), 0);
    if (start < 0) return;
    const LRESULT length = SendMessage(editing.text, EM_LINELENGTH, static_cast<WPARAM>(start), 0);
    // The 16-bit EM_SETSEL takes the start in the low word and the end in the high word: a line of
    // 12 characters starting at 40 is selected with 40 and 52.
    SendMessage(editing.text, EM_SETSEL, 0,
                MAKELPARAM(static_cast<WORD>(start), static_cast<WORD>(start + std::max<LRESULT>(length, 0))));
    SetFocus(editing.text);
}

void MacroWindows::save(Editing& editing) {
    if (!SendMessage(editing.text, EM_GETMODIFY, 0, 0)) return;
    Template& owner = app_.session().templates().loaded_or_normal(editing.template_path);
    // The modified flag is cleared only when the template took the text, so after a refusal the
    // next save tries again.
    if (app_.macros().set_text(owner, editing.name, window_text(editing.text)))
        SendMessage(editing.text, EM_SETMODIFY, FALSE, 0);
}

void MacroWindows::save_all() {
    for (const auto& editing : windows_)
        if (!editing->closing) save(*editing);
}

void MacroWindows::destroy(Editing& editing) {
    // Read before the entry is erased, because `editing` refers to nothing after that.
    const bool was_active = active_ == editing.window;
    if (editing.busy) {
        // Its macro is running a statement: the window goes when that is done.
        editing.closing = true;
        ShowWindow(editing.window, SW_HIDE);
    } else {
        DestroyWindow(editing.window);
        std::erase_if(windows_, [&](const std::unique_ptr<Editing>& e) { return e.get() == &editing; });
    }
    if (!was_active) return;
    // Cleared first, so that show_document_view does not hide a window that is already destroyed.
    active_ = 0;
    for (const auto& other : windows_) {
        if (!other->closing) {
            bring_forward(*other);
            return;
        }
    }
    show_document_view();
}

void MacroWindows::show_document_view() {
    if (active_ != 0) ShowWindow(active_, SW_HIDE);
    active_ = 0;
    ShowWindow(app_.document_window(), SW_SHOW);
    SetFocus(app_.document_window());
    app_.show_document_title();
}

void MacroWindows::close(const std::string& name) {
    if (Editing* editing = editing_named(name)) destroy(*editing);
}

// The order matters: the machine is given up first, the text is read while the edit control still
// exists, and destroy() may free the entry.
void MacroWindows::close_keeping(Editing& editing) {
    stop(editing);
    save(editing);
    destroy(editing);
}

bool MacroWindows::save_active() {
    Editing* editing = editing_of(active_);
    if (editing == nullptr) return false;
    save(*editing);
    return true;
}

bool MacroWindows::close_active() {
    Editing* editing = editing_of(active_);
    if (editing == nullptr) return false;
    close_keeping(*editing);
    return true;
}

void MacroWindows::update_buttons(Editing& editing) {
    const bool stepping = editing.machine != nullptr;
    EnableWindow(GetDlgItem(editing.window, kMacroStop), stepping);
    // The text is locked while a machine exists, since the line numbers it reports belong to the
    // text that was compiled.
    SendMessage(editing.text, EM_SETREADONLY, stepping, 0);
}

void MacroWindows::start(Editing& editing) {
    save(editing);
    // With a machine waiting between steps, Start lets it run on from where it stands. Otherwise
    // the macro is run by name, from its template, which is why the text is saved first.
    if (editing.machine) {
        editing.busy = true;
        const macro::Machine::State state = editing.machine->run();
        editing.busy = false;
        after_run(editing, state);
        return;
    }
    app_.macros().run(editing.name);
}

void MacroWindows::step(Editing& editing) {
    // The first step compiles what the window shows and starts a machine; later steps go straight
    // on with that machine.
    if (!editing.machine) {
        save(editing);
        macro::MacroError error;
        std::shared_ptr<const macro::Program> program = app_.macros().compile(window_text(editing.text), error);
        if (!program) {
            app_.macros().report(editing.name, error);
            return;
        }
        editing.host = std::make_unique<ProgramMacroHost>(app_);
        editing.machine = std::make_unique<macro::Machine>(std::move(program), *editing.host, app_.macros().limits());
        if (!editing.machine->start()) {
            // Copied out because stop() destroys the machine that holds the error.
            const macro::MacroError failure = editing.machine->error();
            stop(editing);
            app_.macros().report(editing.name, failure);
            return;
        }
        update_buttons(editing);
    }
    // Messages can arrive while a statement runs; the flag makes handle() ignore the buttons and
    // destroy() put off freeing the entry that is in use here.
    editing.busy = true;
    const macro::Machine::State state = editing.machine->step();
    editing.busy = false;
    after_run(editing, state);
}

void MacroWindows::stop(Editing& editing) {
    if (editing.machine) editing.machine->stop();
    // The machine was built on the host, so it goes first.
    editing.machine.reset();
    editing.host.reset();
    update_buttons(editing);
}

void MacroWindows::after_run(Editing& editing, macro::Machine::State state) {
    // destroy() was called during the statement and has already brought another window or the
    // document view forward, so just the window and its entry remain to be removed. The callers do
    // not touch the entry after this.
    if (editing.closing) {
        Editing* gone = &editing;
        DestroyWindow(gone->window);
        std::erase_if(windows_, [&](const std::unique_ptr<Editing>& e) { return e.get() == gone; });
        return;
    }
    if (state == macro::Machine::State::Paused) {
        select_line(editing, editing.machine->line());
        app_.set_status("Next: line " + std::to_string(editing.machine->line()) + " of " + editing.name + ".");
        return;
    }
    const macro::MacroError error = editing.machine->error();
    stop(editing);
    // A run that ended or was stopped gives a status message, a failed one a report. An error
    // numbered kCalledMacroFailed gets no report here.
    if (state != macro::Machine::State::Failed) app_.set_status("The macro " + editing.name + " has ended.");
    else if (error.number != macro::kCalledMacroFailed) app_.macros().report(editing.name, error);
}

// Shown numbers skip closing windows, but item ids follow the position in the list. With
// first_number 3 and the second of three windows closing, the first is shown as 3 with id 901 and
// the third as 4 with id 903.
void MacroWindows::list_in_menu(HMENU window_menu, std::size_t first_number) {
    std::size_t number = first_number;
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        if (windows_[i]->closing) continue;
        const std::string text = "&" + std::to_string(number++) + " " + windows_[i]->title;
        const UINT check = windows_[i]->window == active_ ? MF_CHECKED : MF_UNCHECKED;
        AppendMenu(window_menu, MF_STRING | check, kFirstListedWindow + 1 + i, text.c_str());
    }
}

// The inverse of the ids above: 903 means index 2. An id of a closing window is still one of the
// list's, so the answer is true though nothing comes forward.
bool MacroWindows::choose_from_menu(UINT id) {
    if (id <= kFirstListedWindow || id > kFirstListedWindow + windows_.size()) return false;
    Editing& chosen = *windows_[id - kFirstListedWindow - 1];
    if (!chosen.closing) bring_forward(chosen);
    return true;
}

void MacroWindows::show_document() {
    if (Editing* editing = editing_of(active_)) save(*editing);
    show_document_view();
}

LRESULT MacroWindows::handle(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    Editing* editing = editing_of(window);
    switch (message) {
    case WM_SIZE:
        if (editing) place_controls(*editing);
        return 0;
    case WM_SETFOCUS:
        if (editing) SetFocus(editing->text);
        return 0;
    case WM_CTLCOLOR:
        // The title on the strip of buttons has the strip's colour.
        if (HIWORD(static_cast<DWORD>(lparam)) == CTLCOLOR_STATIC) {
            // Made once and kept, as the system goes on using the returned brush after this call;
            // the destructor deletes it.
            if (strip_brush_ == 0) strip_brush_ = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
            SetBkColor(static_cast<HDC>(wparam), GetSysColor(COLOR_BTNFACE));
            return static_cast<LRESULT>(strip_brush_);
        }
        break;
    case WM_COMMAND:
        // During a running statement a button would enter the machine again or destroy it under
        // its own call, so presses are dropped.
        if (editing == nullptr || editing->busy) return 0;
        switch (wparam) {
        case kMacroStart: start(*editing); return 0;
        case kMacroStep: step(*editing); return 0;
        case kMacroStop: stop(*editing); return 0;
        case kMacroClose: close_keeping(*editing); return 0;
        }
        return 0;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

LRESULT CALLBACK macro_window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (WordApp* app = WordApp::current()) return app->macro_windows().handle(window, message, wparam, lparam);
    return DefWindowProc(window, message, wparam, lparam);
}

}  // namespace winword
