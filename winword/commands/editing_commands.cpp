// The selection and the text of the active document, and editing options.
#include <limits>

#include "commands/dispatcher.h"

namespace winword {

namespace {

// Positions travel as 16-bit numbers.
short position_value(std::size_t position) {
    return static_cast<short>(std::min<std::size_t>(position, std::numeric_limits<short>::max()));
}

// 33046: the word at the insertion point becomes the selection.
WORD select_current_word(Session& session, const CommandCall& call) {
    if (call.count() != 0) return kBadArgumentCount;
    Document* document = session.active_document();
    if (document == nullptr) return kNoDocument;
    document->select_word_at(document->selection_start());
    if (session.view()) session.view()->document_changed();
    return kDone;
}

// 33135 and 33136: where the selection starts and ends.
WORD selection_start(Session& session, const CommandCall& call) {
    if (call.count() != 0) return kBadArgumentCount;
    Document* document = session.active_document();
    if (document == nullptr) return kNoDocument;
    return call.set_short_result(position_value(document->selection_start())) ? kDone : kBadResultRecord;
}

WORD selection_end(Session& session, const CommandCall& call) {
    if (call.count() != 0) return kBadArgumentCount;
    Document* document = session.active_document();
    if (document == nullptr) return kNoDocument;
    return call.set_short_result(position_value(document->selection_end())) ? kDone : kBadResultRecord;
}

// 33138: start, end -> the text between them.
WORD text_between(Session& session, const CommandCall& call) {
    Document* document = session.active_document();
    if (document == nullptr) return kNoDocument;
    if (call.count() != 2) return kBadArgumentCount;
    auto start = call.short_at(0);
    auto end = call.short_at(1);
    if (!start || !end) return kBadArgumentType;
    if (*start < 0 || *end < *start) return kBadValue;
    const std::string text =
        document->text_between(static_cast<std::size_t>(*start), static_cast<std::size_t>(*end));
    return call.set_string_result(text) ? kDone : kBadResultRecord;
}

// 32897: deletes the selected text.
WORD delete_selection(Session& session, const CommandCall& call) {
    if (call.count() != 0) return kBadArgumentCount;
    Document* document = session.active_document();
    if (document == nullptr) return kNoDocument;
    document->delete_selection();
    if (session.view()) session.view()->document_changed();
    return kDone;
}

// 32786: inserts a text at the insertion point.
WORD insert_text(Session& session, const CommandCall& call) {
    Document* document = session.active_document();
    if (document == nullptr) return kNoDocument;
    if (call.count() != 1) return kBadArgumentCount;
    auto text = call.string_at(0);
    if (!text) return kBadArgumentType;
    document->type(*text);
    if (session.view()) session.view()->document_changed();
    return kDone;
}

// 224: the editing options; field 657 is whole-word selection.
constexpr WORD kFieldWordSelection = 657;

// The only field it knows is 657: a call without it, to read or to give,
// did nothing and says so.
WORD editing_options(Session& session, const CommandCall& call) {
    if (!call.carry_out())
        return call.read_back_short(kFieldWordSelection, session.word_selection() ? 1 : 0) ? kDone : kMissingField;
    auto value = call.short_field(kFieldWordSelection);
    if (!value) return kMissingField;
    session.set_word_selection(*value != 0);
    return kDone;
}

}  // namespace

void add_editing_commands(CommandTable& table) {
    table[33046] = select_current_word;
    table[33135] = selection_start;
    table[33136] = selection_end;
    table[33138] = text_between;
    table[32897] = delete_selection;
    table[32786] = insert_text;
    table[224] = editing_options;
}

}  // namespace winword
