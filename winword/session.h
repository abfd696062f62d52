// One running copy of the word processor: its documents, menus, language
// tools, options and the add-in functions registered with it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commands/command_call.h"
#include "language/autocorrect.h"
#include "language/speller.h"
#include "language/spelling_answers.h"
#include "language/spelling_pause.h"
#include "language/thesaurus.h"
#include "model/document.h"
#include "model/menus.h"
#include "model/text_search.h"
#include "model/toolbars.h"
#include "model/template_store.h"
#include "win16/types.h"

namespace winword {

// What running a command by name came to.
enum class CommandOutcome {
    Ran,
    NotAvailable,  // a command the program knows that cannot run now
    Unknown,       // no command of that name
};

// What the commands need of the user interface.
class SessionView {
public:
    virtual ~SessionView() = default;
    // Runs a command by name, as a menu item or a button that names it does.
    virtual CommandOutcome run_command(const std::string& name) = 0;
    // Whether a button of `category` may run the command `name`: a built-in
    // command, a macro or add-in command, a font, an AutoText entry, a style.
    virtual bool knows_command(ButtonCategory category, const std::string& name) { return false; }
    // The built-in commands by name, in their fixed order.
    virtual std::size_t builtin_command_count() const { return 0; }
    virtual const char* builtin_command_name(std::size_t index) const { return ""; }
    virtual void check_spelling() = 0;
    virtual void show_thesaurus() = 0;
    virtual void menus_changed(MenuType type) = 0;
    virtual void document_changed() = 0;
    // Documents on the drives, for the commands that name them. Each tells
    // the user what went wrong and answers an error code (0 when it worked);
    // a view without files cannot.
    virtual WORD open_file(const std::string& path) { return kCommandFailed; }
    virtual WORD save_active_as(const std::string& path, int format) { return kCommandFailed; }
    virtual WORD print_file(const std::string& path) { return kCommandFailed; }
    // Whether the active window is a macro-editing window.
    virtual bool editing_macro() const { return false; }
    // A toolbar's buttons, pictures or showing changed: redraw and keep them.
    virtual void toolbars_changed() {}
    virtual void show_status(const std::string& text) {}
};

// What the Find and Replace dialogs last looked for, as typed.
inline constexpr std::size_t kLongestSearch = 255;
struct LastSearch {
    std::string what;
    std::string with;
    SearchOptions options;
};

// A macro found by name, and the template that holds it.
struct MacroPlace {
    Template* owner = nullptr;
    const MacroEntry* macro = nullptr;
    explicit operator bool() const { return macro != nullptr; }
};

struct RegisteredFunction {
    std::string name;  // as registered ("VELM_Private3"); its export is the upper-case form
    WORD addin = 0;
};

struct LanguageFiles {
    std::string dictionary = kDefaultDictionary;
    std::string thesaurus = kDefaultThesaurus;
};

class Session {
public:
    explicit Session(const LanguageFiles& files = {});

    Document* active_document() { return documents_.empty() ? nullptr : documents_[active_].get(); }
    Document& new_document();
    // Closes the active document; the one before it becomes active.
    void close_document();
    std::size_t document_count() const { return documents_.size(); }
    // The active document's number, counting from 1; 0 without a document.
    std::size_t active_document_number() const { return documents_.empty() ? 0 : active_ + 1; }
    // The open documents by number from 1, in the order they were opened;
    // null for a number that is none.
    Document* document_number(std::size_t number) {
        return number >= 1 && number <= documents_.size() ? documents_[number - 1].get() : nullptr;
    }
    // Makes document `number` the active one; false for a number that is none.
    bool activate_document(std::size_t number);

    // A new document from a template (NORMAL.DOT for an empty path): its
    // styles and text, attached to it.
    Document& new_document_from(Template& model);

    TemplateStore& templates() { return templates_; }
    // The template a document is attached to, NORMAL.DOT when that one is
    // not at hand.
    Template& template_of(const Document& document) { return templates_.loaded_or_normal(document.template_path()); }
    // A macro by name: the active document's template's, else NORMAL.DOT's.
    MacroPlace find_macro(const std::string& name);

    // File options: 55 of the save options (ask for the summary at a
    // document's first save) and 424 of the print options (print in the
    // background).
    bool prompt_for_summary() const { return prompt_for_summary_; }
    void set_prompt_for_summary(bool on) { prompt_for_summary_ = on; }
    bool background_printing() const { return background_printing_; }
    void set_background_printing(bool on) { background_printing_ = on; }

    MenuSet& menus() { return menus_; }
    ToolbarSet& toolbars() { return toolbars_; }
    // The installed font families, sorted without regard to case, each once.
    const std::vector<std::string>& fonts();
    AutoCorrect& autocorrect() { return autocorrect_; }
    const Speller& speller() const { return speller_; }
    // The speller's answers, kept and worked out ahead for the words the user sees.
    SpellingAnswers& spelling() { return spelling_; }
    // Started again at every change the user makes; looks ahead when it runs out.
    SpellingPause& spelling_pause() { return spelling_pause_; }
    const Thesaurus& thesaurus() const { return thesaurus_; }

    LastSearch& last_search() { return last_search_; }

    // Editing option 657: whole words are selected when a selection is
    // extended with the mouse.
    bool word_selection() const { return word_selection_; }
    void set_word_selection(bool on) { word_selection_ = on; }

    HWND main_window() const { return main_window_; }
    void set_main_window(HWND window) { main_window_ = window; }
    // The module whose resources hold the pictures of the built-in commands.
    HINSTANCE resources() const { return resources_; }
    void set_resources(HINSTANCE module) { resources_ = module; }

    // Identifiers of the loaded add-ins, given out at their start.
    WORD add_addin();
    void remove_addin(WORD id);
    bool is_addin(WORD id) const;
    // Registers a function of a loaded add-in; false for an unknown add-in.
    bool register_function(WORD addin, const std::string& name);
    const RegisteredFunction* find_function(const std::string& name) const;
    const std::vector<RegisteredFunction>& functions() const { return functions_; }

    void set_view(SessionView* view) { view_ = view; }
    SessionView* view() const { return view_; }

    // Typing with AutoCorrect: a word finished by `c` is replaced by its entry.
    void type_character(char c);

private:
    std::vector<std::unique_ptr<Document>> documents_;
    TemplateStore templates_;
    bool prompt_for_summary_ = false;
    bool background_printing_ = true;
    std::size_t active_ = 0;
    int documents_made_ = 0;
    MenuSet menus_ = MenuSet::defaults();
    ToolbarSet toolbars_ = ToolbarSet::defaults();
    std::vector<std::string> fonts_;
    bool fonts_listed_ = false;
    AutoCorrect autocorrect_;
    Speller speller_;
    SpellingAnswers spelling_;
    SpellingPause spelling_pause_;
    Thesaurus thesaurus_;
    bool word_selection_ = true;
    LastSearch last_search_;
    HWND main_window_ = 0;
    HINSTANCE resources_ = 0;
    std::vector<WORD> addins_;
    WORD next_addin_ = 1;
    std::vector<RegisteredFunction> functions_;
    SessionView* view_ = nullptr;
};

}  // namespace winword
