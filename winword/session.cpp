/*
 * Keeps the open documents with an index of the active one, and the add-ins with the functions
 * they registered. The document calls and typing go through that index, which must be within the
 * list whenever a document is open, so opening, closing and activating each set it. Macro lookup
 * starts from the active document's template. An add-in needs its identifier before it can
 * register functions, and removing it takes its functions and menu items along.
 */
#include "session.h"

#include <algorithm>
#include <strings.h>

#include "platform/fonts.h"
#include "model/document_content.h"

namespace winword {

// The spelling members are built on one another, so their declaration order in the class matters:
// speller_, spelling_, spelling_pause_. The lambda holds this session's address and looks up the
// active document at each call, so a session must stay where it was built.
Session::Session(const LanguageFiles& files)
    : speller_(files.dictionary),
      spelling_(speller_, files.dictionary),
      spelling_pause_(spelling_, [this] { return active_document(); }),
      thesaurus_(files.thesaurus) {}

Document& Session::new_document() {
    documents_.push_back(std::make_unique<Document>());
    // Counts documents ever made, not those open: after two are made and one is closed, the next
    // is number 3. activate_document() goes by position instead.
    documents_.back()->set_number(++documents_made_);
    active_ = documents_.size() - 1;
    return *documents_.back();
}

Document& Session::new_document_from(Template& model) {
    Document& document = new_document();
    document.styles() = model.styles();
    formats::DocumentContent start;
    start.paragraphs = model.text();
    start.styles = model.styles().defined();
    if (!start.paragraphs.empty()) load_content(document, start);
    document.set_template_path(model.path());
    return document;
}

void Session::close_document() {
    if (documents_.empty()) return;
    documents_.erase(documents_.begin() + static_cast<std::ptrdiff_t>(active_));
    // Closing the first of several leaves the index at 0, now the document that followed it.
    if (active_ > 0) --active_;
}

bool Session::activate_document(std::size_t number) {
    if (number < 1 || number > documents_.size()) return false;
    active_ = number - 1;
    return true;
}

MacroPlace Session::find_macro(const std::string& name) {
    if (Document* document = active_document()) {
        // The document's own template is searched first, so its macro hides one of the same name
        // in the normal template.
        Template& own = template_of(*document);
        if (const MacroEntry* macro = own.macros().find(name)) return {&own, macro};
    }
    Template& normal = templates_.normal();
    if (const MacroEntry* macro = normal.macros().find(name)) return {&normal, macro};
    return {};
}

WORD Session::add_addin() {
    const WORD id = next_addin_++;
    addins_.push_back(id);
    return id;
}

void Session::remove_addin(WORD id) {
    std::erase(addins_, id);
    std::erase_if(functions_, [id](const RegisteredFunction& f) { return f.addin == id; });
    // The items are removed even without a view; only the redrawing needs one.
    if (menus_.remove_items_of_addin(id) && view_)
        for (MenuType type : {MenuType::WithDocument, MenuType::NoDocument, MenuType::Shortcut}) view_->menus_changed(type);
}

bool Session::is_addin(WORD id) const { return std::find(addins_.begin(), addins_.end(), id) != addins_.end(); }

bool Session::register_function(WORD addin, const std::string& name) {
    if (!is_addin(addin) || name.empty()) return false;
    // Registering again from the same add-in succeeds and keeps the first spelling. From another
    // add-in the new entry replaces the old, so a name stays unique regardless of case.
    if (const RegisteredFunction* existing = find_function(name); existing && existing->addin == addin) return true;
    std::erase_if(functions_, [&](const RegisteredFunction& f) { return strcasecmp(f.name.c_str(), name.c_str()) == 0; });
    functions_.push_back({name, addin});
    return true;
}

// The pointer leads into functions_ and holds only until a function is registered or removed.
const RegisteredFunction* Session::find_function(const std::string& name) const {
    auto it = std::find_if(functions_.begin(), functions_.end(),
                           [&](const RegisteredFunction& f) { return strcasecmp(f.name.c_str(), name.c_str()) == 0; });
    return it == functions_.end() ? nullptr : &*it;
}

const std::vector<std::string>& Session::fonts() {
    if (!fonts_listed_) {
        fonts_ = plat::gdi::installed_font_families();
        auto before = [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; };
        auto same = [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; };
        // unique() drops only neighbours, so the sort must ignore case as well. Being stable, it
        // keeps the spelling listed first: "Arial", "ARIAL" leaves "Arial".
        std::stable_sort(fonts_.begin(), fonts_.end(), before);
        fonts_.erase(std::unique(fonts_.begin(), fonts_.end(), same), fonts_.end());
        fonts_listed_ = true;
    }
    return fonts_;
}

void Session::type_character(char c) {
    Document* document = active_document();
    if (document == nullptr) return;
    // With a selection there is no word being finished, so AutoCorrect is passed over.
    if (ends_a_word(c) && document->selection_start() == document->selection_end()) {
        const std::size_t end = document->selection_start();
        std::size_t start = end;
        const std::string& text = document->text();
        while (start > 0 && !ends_a_word(text[start - 1])) --start;
        if (start < end) {
            // With "say teh" and the caret at 7, start stops at 4 and "teh" is looked up. The
            // replacement goes in before the character that ended the word.
            if (auto replacement = autocorrect_.replacement_of(text.substr(start, end - start))) {
                document->select(start, end);
                document->type(*replacement);
            }
        }
    }
    document->type(std::string(1, c), /*by_key=*/true);
}

}  // namespace winword
