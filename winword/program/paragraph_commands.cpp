/*
 * Runs the paragraph formatting commands on the active document: each changing command alters the
 * selected paragraphs, then calls document_changed. The alignment query only reads, and answers
 * false when no document is open. Indents are worked out per paragraph, so paragraphs with
 * different indents each move from their own position.
 */
#include "program/paragraph_commands.h"

#include "program/word_app.h"

namespace winword {

namespace {

// The default tab stops, every half inch.
constexpr int kDefaultTabStop = 720;  // twips

// The document must be open before a changing command is called, since the pointer is dereferenced
// unchecked.
Document& active(WordApp& app) { return *app.session().active_document(); }

void change_left_indents(WordApp& app, int (*moved)(int left)) {
    active(app).change_paragraphs([moved](const ParagraphFormat& format) {
        ParagraphChange change;
        change.left_indent = moved(format.left_indent);
        return change;
    });
    app.document_changed();
}

// Strictly beyond `left`: 0 gives 720, 720 gives 1440, 1000 gives 1440. A negative indent counts
// as 0 and goes to 720.
int next_tab_stop(int left) { return (std::max(left, 0) / kDefaultTabStop + 1) * kDefaultTabStop; }

// The -1 makes an indent already on a stop go back a whole stop: 1440 gives 720, 1000 gives 720,
// 720 gives 0.
int previous_tab_stop(int left) { return left <= 0 ? 0 : (left - 1) / kDefaultTabStop * kDefaultTabStop; }

}  // namespace

void align_paragraphs(WordApp& app, formats::Alignment alignment) {
    ParagraphChange change;
    change.alignment = alignment;
    active(app).apply_paragraph_change(change);
    app.document_changed();
}

bool paragraph_aligned(WordApp& app, formats::Alignment alignment) {
    const Document* document = app.session().active_document();
    return document && document->paragraph_format(document->selected_paragraphs().first).alignment == alignment;
}

void indent_paragraphs(WordApp& app) { change_left_indents(app, next_tab_stop); }

void unindent_paragraphs(WordApp& app) { change_left_indents(app, previous_tab_stop); }

void reset_paragraphs(WordApp& app) {
    active(app).clear_paragraph_formatting();
    app.document_changed();
}

}  // namespace winword
