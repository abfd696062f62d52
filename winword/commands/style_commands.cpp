// Styles and AutoText entries: counts and names in the contexts the
// add-ins ask for, the style at the insertion point, applying a style.
#include <utility>

#include "commands/dispatcher.h"

namespace winword {

namespace {

// Where styles and AutoText entries are looked for.
enum class Context { Document = 0, Template = 1 };

// A context argument (0 or 1) at `index`; a missing one is the first.
std::optional<Context> context_at(const CommandCall& call, std::size_t index) {
    if (index >= call.count()) return Context::Document;
    auto value = call.short_at(index);
    if (!value || (*value != 0 && *value != 1)) return std::nullopt;
    return static_cast<Context>(*value);
}

// The names of the styles of a context, with or without every built-in one.
std::optional<std::vector<std::string>> style_names(Session& session, const CommandCall& call, std::size_t first,
                                                     WORD& error) {
    Document* document = session.active_document();
    if (document == nullptr) {
        error = kNoDocument;
        return std::nullopt;
    }
    std::optional<Context> context = context_at(call, first);
    std::optional<short> all = first + 1 < call.count() ? call.short_at(first + 1) : std::optional<short>(0);
    if (!context || !all) {
        error = kBadArgumentType;
        return std::nullopt;
    }
    const StyleSheet& sheet =
        *context == Context::Document ? std::as_const(*document).styles() : session.template_of(*document).styles();
    return sheet.names(*all != 0);
}

// 32801 ([context], [all]): the number of styles.
WORD count_styles(Session& session, const CommandCall& call) {
    if (call.count() > 2) return kBadArgumentCount;
    WORD error = kDone;
    auto names = style_names(session, call, 0, error);
    if (!names) return error;
    return call.set_short_result(static_cast<short>(names->size())) ? kDone : kBadResultRecord;
}

// 32802 (number from 1, [context], [all]): a style's name; without
// arguments, the style of the paragraph at the insertion point.
WORD style_name(Session& session, const CommandCall& call) {
    if (call.count() > 3) return kBadArgumentCount;
    Document* document = session.active_document();
    if (document == nullptr) return kNoDocument;
    if (call.count() == 0) return call.set_string_result(document->current_style()) ? kDone : kBadResultRecord;
    auto number = call.short_at(0);
    if (!number) return kBadArgumentType;
    WORD error = kDone;
    auto names = style_names(session, call, 1, error);
    if (!names) return error;
    if (*number < 1 || static_cast<std::size_t>(*number) > names->size()) return kBadValue;
    return call.set_string_result((*names)[static_cast<std::size_t>(*number - 1)]) ? kDone : kBadResultRecord;
}

// 33043 (name): the style applied to the selection.
WORD apply_style(Session& session, const CommandCall& call) {
    if (call.count() != 1) return kBadArgumentCount;
    auto name = call.string_at(0);
    if (!name) return kBadArgumentType;
    if (check_style_name(*name) != StyleError::None) return kBadValue;
    Document* document = session.active_document();
    if (document == nullptr) return kNoDocument;
    if (!document->apply_style(*name)) return kNotFound;
    if (session.view()) session.view()->document_changed();
    return kDone;
}

const Template* autotext_template(Session& session, Context context) {
    if (context == Context::Document) return &session.templates().normal();
    Document* document = session.active_document();
    return document ? &session.template_of(*document) : &session.templates().normal();
}

// 32808 ([context]): the number of AutoText entries of NORMAL.DOT (0) or
// of the active document's template (1).
WORD count_autotext(Session& session, const CommandCall& call) {
    if (call.count() > 1) return kBadArgumentCount;
    std::optional<Context> context = context_at(call, 0);
    if (!context) return kBadArgumentType;
    const auto count = autotext_template(session, *context)->autotext().size();
    return call.set_short_result(static_cast<short>(count)) ? kDone : kBadResultRecord;
}

// 32809 (number from 1, [context]): an AutoText entry's name.
WORD autotext_name(Session& session, const CommandCall& call) {
    if (call.count() < 1 || call.count() > 2) return kBadArgumentCount;
    auto number = call.short_at(0);
    std::optional<Context> context = context_at(call, 1);
    if (!number || !context) return kBadArgumentType;
    const std::vector<AutoTextEntry>& entries = autotext_template(session, *context)->autotext();
    if (*number < 1 || static_cast<std::size_t>(*number) > entries.size()) return kBadValue;
    return call.set_string_result(entries[static_cast<std::size_t>(*number - 1)].name) ? kDone : kBadResultRecord;
}

}  // namespace

void add_style_commands(CommandTable& table) {
    table[32801] = count_styles;
    table[32802] = style_name;
    table[33043] = apply_style;
    table[32808] = count_autotext;
    table[32809] = autotext_name;
}

}  // namespace winword
