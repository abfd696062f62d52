// One running copy of the word-processor program: its session, its
// windows and the add-ins it loaded.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commands/command_call.h"
#include "model/save_formats.h"
#include "formats/document_content.h"
#include "program/macro_runner.h"
#include "program/macro_windows.h"
#include "program/menu_bar.h"
#include "program/toolbar_dock.h"
#include "session.h"
#include "win16/win16.h"

namespace winword {

// The window classes of the program.
inline constexpr const char* kMainWindowClass = "OpusApp";
inline constexpr const char* kDocumentClass = "OpusDoc";
inline constexpr const char* kStatusClass = "OpusStatus";

struct LoadedAddin {
    HINSTANCE module = 0;
    WORD id = 0;
    std::string dos_path;
};

class WordApp : public SessionView {
public:
    explicit WordApp(HINSTANCE instance);
    ~WordApp() override;

    // The copy of the program running on the current task, else the only
    // copy that runs; null when that is not one.
    static WordApp* current();

    // Creates the windows, loads the add-ins and runs the message loop.
    int run(int show);

    Session& session() { return session_; }
    HINSTANCE instance() const { return instance_; }
    HWND main_window() const { return main_window_; }
    HWND document_window() const { return document_window_; }
    HWND status_window() const { return status_window_; }

    // Add-ins: every *.WLL of the startup folder at start, and one at a time.
    void load_startup_addins();
    bool load_addin(const std::string& dos_path);
    void remove_addins();
    void remove_addin(std::size_t index);
    // The dialog that lists, adds and removes add-ins.
    void manage_addins();

    // Documents on the drives: by path, or chosen in the file dialogs.
    bool open_document(const std::string& path);
    // In the format `format`, or else the one the file's extension names.
    bool save_document(const std::string& path, std::optional<formats::Format> format = std::nullopt);
    bool save_document(const std::string& path, SaveFormat format);
    void choose_and_open();
    void choose_and_save(bool ask);
    void new_document();
    void new_document_from(Template& model);
    // The dialogs of the styles, the fonts, the paragraphs, the summary,
    // AutoText, File New and printing.
    void format_style();
    void format_font();
    void format_paragraph();
    void edit_summary();
    void edit_autotext();
    void choose_template();
    void print_active();
    // Writes a template that changed; tells the user when it cannot.
    void save_template(Template& model);
    // Asks to save unsaved changes first; false when the user cancels.
    bool close_document();
    // Closes every document, asking for each; false when the user cancels.
    bool close_all_documents();

    // The session ends where nobody could be asked: each unsaved document
    // goes to a recovery file, which the next start offers to open.
    void keep_unsaved_for_recovery();
    void offer_recovered_documents();
    const std::vector<LoadedAddin>& addins() const { return addins_; }

    // Runs the export of a registered add-in function (a menu item's command).
    bool run_function(const std::string& name);
    // An add-in's command is running (its dialog is open): the add-ins
    // cannot be unloaded, so the program does not close.
    bool addin_command_running() const { return addin_commands_running_ > 0; }
    // Whether a command named by a menu item or a button can run now: an
    // add-in function, a macro, or a built-in command the program carries
    // out and whose conditions hold.
    bool can_run_command(const std::string& name);
    // A command as a macro's statement names it: there a built-in command's
    // name means the command itself, even where a macro of that name
    // replaces it on the menus, so the add-in functions and the built-in
    // commands come before the macros.
    CommandOutcome run_command_from_macro(const std::string& name);
    bool run_macro_from_macro(const std::string& name) { return macro_runner_.run_from_macro(name); }
    bool is_command_name(const std::string& name);

    MacroRunner& macros() { return macro_runner_; }
    MacroWindows& macro_windows() { return macro_windows_; }
    // The caption names the document, or the macro whose window is in front.
    void show_document_title();
    std::string document_title();
    // Runs the command of a menu item number (built-in or an add-in's).
    void run_menu_command(UINT id);
    // Runs a command by name, saying on the status line when it cannot run.
    void run_and_report(const std::string& command);
    // Runs the command of a shortcut key pressed in the document or the
    // main window, in place of the key reaching the window; false for a
    // message that is no such key.
    bool run_shortcut(const MSG& message);
    // A popup of the menu bar drops down: the Window menu lists the open
    // documents, and every item whose command cannot run now is grey.
    void menu_opens(HMENU popup);
    // Greys the items of a popup whose commands cannot run now.
    void update_menu_items(HMENU popup);
    // The document of a number (from 1) becomes the one the window shows.
    void activate_document(std::size_t number);
    // The shortcut menu of the text, tracked at a screen point.
    void show_shortcut_menu(POINT screen);
    // Whether an add-in's modeless dialog took the message as its key.
    bool modeless_dialog_took(MSG& message);
    // Puts the menu bar of the session's menus on the main window.
    void refresh_menu_bar();

    void set_status(const std::string& text);
    // The selection moved or its text changed: the buttons and boxes follow.
    void selection_changed();
    // Places the toolbars, the document and the status line in the main window.
    void layout();

    ToolbarDock& toolbar_dock() { return toolbar_dock_; }
    // Toolbar buttons: whether one can run now, running it (saying on the
    // status line when it cannot), and what it does, for the status line.
    bool can_run_button(const ToolbarItem& item);
    // Whether what the button switches is on (bold for the Bold button).
    bool button_is_on(const ToolbarItem& item);
    void run_button(const ToolbarItem& item);
    std::string button_description(const ToolbarItem& item);
    // Inserts an AutoText entry at the selection, or says there is none.
    void insert_autotext(const std::string& name);
    // The dialog that shows and hides the toolbars and sizes their buttons.
    void choose_toolbars();
    // Matches the toolbar windows to the toolbars (the main window's
    // kToolbarsChanged notice asks for it).
    void sync_toolbars();

    // The Find dialog, or the Replace dialog.
    void find_text(bool replacing);
    // The program's help in the help viewer (HELP_CONTENTS, HELP_INDEX);
    // the About box.
    void show_help(UINT command);
    void show_about();

    // The character format of the selection, as the font and size boxes
    // show and change it; empty and 0 where the selection has no one value.
    std::string font_at_selection();
    double font_size_at_selection();
    bool apply_font(const std::string& name);
    bool apply_font_size(double points);

    // SessionView
    CommandOutcome run_command(const std::string& name) override;
    void check_spelling() override;
    void show_thesaurus() override;
    void menus_changed(MenuType type) override;
    void document_changed() override;
    WORD open_file(const std::string& path) override;
    WORD save_active_as(const std::string& path, int format) override;
    WORD print_file(const std::string& path) override;
    bool editing_macro() const override { return macro_windows_.active() != 0; }
    bool knows_command(ButtonCategory category, const std::string& name) override;
    std::size_t builtin_command_count() const override;
    const char* builtin_command_name(std::size_t index) const override;
    void toolbars_changed() override;
    void show_status(const std::string& text) override { set_status(text); }

    // For the windows' procedures.
    void created(HWND main_window, HWND document_window, HWND status_window);

private:
    HINSTANCE instance_;
    Session session_;
    HWND main_window_ = 0;
    HWND document_window_ = 0;
    HWND status_window_ = 0;
    std::vector<LoadedAddin> addins_;
    int addin_commands_running_ = 0;
    CommandOutcome run_builtin(const std::string& name);
    ToolbarDock toolbar_dock_{*this};
    void attach_template(const Document& document);
    std::string startup_message_;
    bool toolbars_sync_posted_ = false;
    // Opens a kept copy as an unsaved document that belongs at `original`.
    bool open_recovered(const std::string& file, const std::string& original);

    MenuCommands menu_commands_;
    HMENU shortcut_popup_ = 0;
    // The Window menu lists the open documents and then the macro windows
    // after its own `own_items`.
    void list_windows(HMENU window_menu, int own_items);
    MacroRunner macro_runner_{*this};
    MacroWindows macro_windows_{*this};
};

// The menu that lists the windows.
inline constexpr const char* kWindowMenu = "&Window";

// Posted to the main window when the toolbars changed.
constexpr UINT kToolbarsChanged = WM_USER + 100;
// Sent to the document view when the document or its selection changed
// other than through the view: it shows them, with the insertion point.
constexpr UINT kDocumentChanged = WM_USER + 101;

// The shortcut menu shown on a right click in text.
constexpr int kTextShortcutMenu = 21;
// The Window menu lists as many documents as it has commands for
// (WindowList1 to WindowList9).
constexpr std::size_t kListedDocuments = 9;

// Window procedures and class registration of the program's windows.
bool register_window_classes(HINSTANCE instance);
LRESULT CALLBACK main_window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK document_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK status_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace winword
