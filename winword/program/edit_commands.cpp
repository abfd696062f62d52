/*
 * Moves text between the active document and the Clipboard, and hands undo, redo, clear and select
 * all to the document itself. Each command looks the document up through active, and those that
 * alter the text or the selection finish with document_changed. The tests allow for there being no
 * document, but the commands they guard use it unchecked, so a test must have passed before its
 * command runs. Paragraph ends are converted in both directions on the way.
 */
#include "program/edit_commands.h"

#include <string>
#include <string_view>

#include "platform/clipboard_text.h"
#include "program/word_app.h"

namespace winword {

namespace {

Document* active(WordApp& app) { return app.session().active_document(); }

// On the clipboard a paragraph ends with CR LF, as in any text; in the
// document with its mark alone.
std::string clipboard_form(std::string_view text) {
    std::string out;
    for (char c : text) {
        // One mark becomes two characters, so "a", mark, "b" goes from three characters to four.
        if (c == kParagraphMark) out += "\r\n";
        else out += c;
    }
    return out;
}

// Any line end of another program's text ends a paragraph; the other
// control characters but tabs are no text the document holds.
std::string document_form(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += kParagraphMark;
            // CR LF counts as one end: "a\r\nb" gives a single mark, as does a lone CR or LF,
            // while "\n\r" gives two.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\t' || static_cast<unsigned char>(c) >= ' ') {
            // The cast in the test keeps bytes from 128 up, which a signed char would make
            // negative and so drop.
            out += c;
        }
    }
    return out;
}

bool put_selection_on_clipboard(WordApp& app) {
    if (plat::user::set_clipboard_text(app.main_window(), clipboard_form(active(app)->selected_text()))) return true;
    app.set_status("The selection could not be put on the Clipboard.");
    return false;
}

}  // namespace

bool can_undo(WordApp& app) { return active(app) && active(app)->can_undo(); }

void undo(WordApp& app) {
    active(app)->undo();
    app.document_changed();
}

bool can_redo(WordApp& app) { return active(app) && active(app)->can_redo(); }

void redo(WordApp& app) {
    active(app)->redo();
    app.document_changed();
}

bool has_selection(WordApp& app) {
    const Document* document = active(app);
    return document && document->selection_start() != document->selection_end();
}

void cut(WordApp& app) {
    // Nothing is deleted until the Clipboard has taken the text, so a failed cut loses nothing.
    if (!put_selection_on_clipboard(app)) return;
    active(app)->delete_selection();
    app.document_changed();
}

void copy(WordApp& app) { put_selection_on_clipboard(app); }

bool can_paste(WordApp& app) { return active(app) && IsClipboardFormatAvailable(CF_TEXT); }

void paste(WordApp& app) {
    const std::optional<std::string> text = plat::user::clipboard_text(app.main_window());
    if (!text) {
        app.set_status("The Clipboard holds no text.");
        return;
    }
    active(app)->type(document_form(*text));
    app.document_changed();
}

bool can_clear(WordApp& app) {
    const Document* document = active(app);
    // With nothing selected, the document's last character cannot be cleared: at length 5,
    // position 3 passes and position 4 does not.
    return document && (document->selection_start() != document->selection_end() ||
                        document->selection_start() + 1 < document->length());
}

void clear(WordApp& app) {
    Document* document = active(app);
    // An empty selection is widened by one character, so one deletion serves both cases.
    if (document->selection_start() == document->selection_end())
        document->select(document->selection_start(), document->selection_start() + 1);
    document->delete_selection();
    app.document_changed();
}

void select_all(WordApp& app) {
    Document* document = active(app);
    document->select(0, document->length());
    app.document_changed();
}

}  // namespace winword
