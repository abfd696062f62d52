// Macro-editing windows ("OpusMacro"): one per macro being edited, in the
// document view's place in the main window, one of them (or the document
// view) in front. Each shows the macro's text with a strip of buttons to
// start it, step through it a statement at a time, stop it and close the
// window. The text goes back into the macro's template when the macro
// starts or steps, when the window closes and when the program ends.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "macro/machine.h"
#include "program/macro_host.h"
#include "win16/win16.h"

namespace winword {

class WordApp;

inline constexpr const char* kMacroWindowClass = "OpusMacro";

// The controls of a macro window.
enum MacroWindowControl : int {
    kMacroStart = 101,
    kMacroStep = 102,
    kMacroStop = 103,
    kMacroClose = 104,
    kMacroTitle = 105,
    kMacroText = 110,
};

class MacroWindows {
public:
    explicit MacroWindows(WordApp& app);
    ~MacroWindows();

    // Brings the window of a macro to the front (made when it is not open),
    // with line `line` selected (from 1; 0 for none); false when there is no
    // macro of that name.
    bool open(const std::string& name, int line);
    // Opens a macro's window and runs its first statement step by step.
    bool step(const std::string& name);
    // Closes a macro's window without keeping its text (the macro is gone).
    void close(const std::string& name);
    // Closes the window in front as its Close button does, its text kept;
    // false when the document view is in front.
    bool close_active();
    // Keeps the text of the window in front in its template, as File > Save
    // does for a macro; false when the document view is in front.
    bool save_active();
    // Writes the changed text of every window into its template.
    void save_all();

    // The macro window in front; 0 when the document view is.
    HWND active() const { return active_; }
    // "Global: Name" of the window in front; empty when there is none.
    std::string active_title() const;
    // Puts the windows where the document view is.
    void layout();

    // The Window menu lists the macro windows after the documents, from
    // `first_number` on, the one in front checked; choosing one brings it
    // forward.
    static constexpr UINT kFirstListedWindow = 900;
    std::size_t count() const { return windows_.size(); }
    void list_in_menu(HMENU window_menu, std::size_t first_number);
    // False for an item number that is none of the list's.
    bool choose_from_menu(UINT id);
    // The document view comes to the front, the text of the macro window
    // that was there kept.
    void show_document();

    LRESULT handle(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

private:
    struct Editing {
        HWND window = 0;
        HWND text = 0;
        std::string name;
        std::string template_path;
        std::string title;
        std::unique_ptr<ProgramMacroHost> host;
        std::unique_ptr<macro::Machine> machine;  // while stepping
        bool busy = false;     // a statement of it is running
        bool closing = false;  // closed while busy
    };

    Editing* editing_of(HWND window);
    Editing* editing_named(const std::string& name);
    void create_controls(Editing& editing);
    void place_controls(Editing& editing);
    void bring_forward(Editing& editing);
    void show_document_view();
    void save(Editing& editing);
    void destroy(Editing& editing);
    // Stops its macro, keeps its text in its template and closes it.
    void close_keeping(Editing& editing);
    void start(Editing& editing);
    void step(Editing& editing);
    void stop(Editing& editing);
    void after_run(Editing& editing, macro::Machine::State state);
    void select_line(Editing& editing, int line);
    void update_buttons(Editing& editing);

    WordApp& app_;
    std::vector<std::unique_ptr<Editing>> windows_;
    HWND active_ = 0;
    HBRUSH strip_brush_ = 0;
};

LRESULT CALLBACK macro_window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace winword
