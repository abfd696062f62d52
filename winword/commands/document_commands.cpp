// Documents as the file manager's commands see them: their names, their
// summary, the save and print options, and opening, saving and printing
// named files.
#include "commands/dispatcher.h"
#include "model/save_formats.h"
#include "model/template_store.h"

namespace winword {

namespace {

enum Field : WORD {
    kFieldPath = 1,
    kFieldSummaryPrompt = 55,
    kFieldTitle = 98,
    kFieldSubject = 99,
    kFieldAuthor = 100,
    kFieldKeywords = 101,
    kFieldComments = 102,
    kFieldPrintPath = 103,
    kFieldFormat = 203,
    kFieldBackground = 424,
};

// The longest path the commands take, as the DOS calls do.
constexpr std::size_t kMaxPath = 255;

// 32826: the number of open documents (0: nothing to save).
WORD count_documents(Session& session, const CommandCall& call) {
    if (call.count() != 0) return kBadArgumentCount;
    return call.set_short_result(static_cast<short>(session.document_count())) ? kDone : kBadResultRecord;
}

// 32805: the active document's full name (its path, or DocumentN).
WORD document_name(Session& session, const CommandCall& call) {
    if (call.count() != 0) return kBadArgumentCount;
    Document* document = session.active_document();
    if (document == nullptr) return kNoDocument;
    return call.set_string_result(document->name()) ? kDone : kBadResultRecord;
}

// 33165 (name, part): a part of a file name. 1 and 6 the whole path, 2 and
// 3 the file name, 4 the file name without its extension, 5 the directory
// with its final backslash. A name without a directory (a document never
// saved) has no file name part.
WORD file_name_part(Session& session, const CommandCall& call) {
    if (call.count() != 2) return kBadArgumentCount;
    auto name = call.string_at(0);
    auto part = call.short_at(1);
    if (!name || !part) return kBadArgumentType;
    const std::size_t slash = name->find_last_of("\\:");
    const std::string directory = slash == std::string::npos ? "" : name->substr(0, slash + 1);
    const std::string file = slash == std::string::npos ? "" : name->substr(slash + 1);
    std::string answer;
    switch (*part) {
    case 1:
    case 6: answer = *name; break;
    case 2:
    case 3: answer = file; break;
    case 4: answer = file.substr(0, file.rfind('.')); break;
    case 5: answer = directory; break;
    default: return kBadValue;
    }
    return call.set_string_result(answer) ? kDone : kBadResultRecord;
}

// 86: the summary, read back with options 0, set from the given fields.
WORD summary_info(Session& session, const CommandCall& call) {
    Document* document = session.active_document();
    if (document == nullptr) return kNoDocument;
    Summary& summary = document->summary();
    const std::pair<WORD, std::string*> fields[] = {{kFieldTitle, &summary.title},
                                                    {kFieldSubject, &summary.subject},
                                                    {kFieldAuthor, &summary.author},
                                                    {kFieldKeywords, &summary.keywords},
                                                    {kFieldComments, &summary.comments}};
    if (!call.carry_out()) {
        for (const auto& [field, text] : fields) call.read_back_string(field, *text);
        return kDone;
    }
    // Every text is checked before any is taken.
    for (const auto& [field, text] : fields)
        if (auto given = call.string_field(field); given && given->size() > kMaxSummaryText) return kBadValue;
    bool changed = false;
    for (const auto& [field, text] : fields) {
        if (auto given = call.string_field(field); given && *given != *text) {
            *text = *given;
            changed = true;
        }
    }
    if (changed) document->mark_unsaved();
    return kDone;
}

// An on/off option: read back with options 0, set from its given field.
WORD option(const CommandCall& call, WORD field, bool value, void (Session::*set)(bool), Session& session) {
    if (!call.carry_out()) {
        call.read_back_short(field, value ? 1 : 0);
        return kDone;
    }
    if (auto given = call.short_field(field)) (session.*set)(*given != 0);
    return kDone;
}

// 209: the save options; field 55 asks for the summary at a first save.
WORD save_options(Session& session, const CommandCall& call) {
    return option(call, kFieldSummaryPrompt, session.prompt_for_summary(), &Session::set_prompt_for_summary, session);
}

// 208: the print options; field 424 prints in the background.
WORD print_options(Session& session, const CommandCall& call) {
    return option(call, kFieldBackground, session.background_printing(), &Session::set_background_printing, session);
}

std::optional<std::string> path_field(const CommandCall& call, WORD field, WORD& error) {
    auto path = call.string_field(field);
    if (!path) {
        error = kMissingField;
        return std::nullopt;
    }
    if (path->empty() || path->size() > kMaxPath) {
        error = kBadValue;
        return std::nullopt;
    }
    return path;
}

// 80: opens the file of field 1.
WORD open_file(Session& session, const CommandCall& call) {
    WORD error = kDone;
    auto path = path_field(call, kFieldPath, error);
    if (!path) return error;
    if (!call.carry_out()) return kDone;
    if (session.view() == nullptr) return kCommandFailed;
    return session.view()->open_file(*path);
}

// 84: saves the active document as field 1 in the format of field 203
// (a Word document when none is given).
WORD save_as(Session& session, const CommandCall& call) {
    if (session.active_document() == nullptr) return kNoDocument;
    WORD error = kDone;
    auto path = path_field(call, kFieldPath, error);
    if (!path) return error;
    const short format = call.short_field(kFieldFormat).value_or(static_cast<short>(SaveFormat::WordDocument));
    if (format < 0) return kBadValue;
    if (!call.carry_out()) return kDone;
    if (session.view() == nullptr) return kCommandFailed;
    return session.view()->save_active_as(*path, format);
}

// 88: prints the file of field 103, without opening it in a window; without
// the field, the active document.
WORD print(Session& session, const CommandCall& call) {
    std::string path;
    if (call.string_field(kFieldPrintPath)) {
        WORD error = kDone;
        auto given = path_field(call, kFieldPrintPath, error);
        if (!given) return error;
        path = *given;
    } else if (session.active_document() == nullptr) {
        return kNoDocument;
    }
    if (!call.carry_out()) return kDone;
    if (session.view() == nullptr) return kCommandFailed;
    return session.view()->print_file(path);
}

// 33187 (name): the format number of a converter or built-in format.
WORD converter_format(Session& session, const CommandCall& call) {
    if (call.count() != 1) return kBadArgumentCount;
    auto name = call.string_at(0);
    if (!name) return kBadArgumentType;
    std::optional<int> number = format_number_of(*name, installed_converters());
    if (!number) return kNotFound;
    return call.set_short_result(static_cast<short>(*number)) ? kDone : kBadResultRecord;
}

}  // namespace

void add_document_commands(CommandTable& table) {
    table[32826] = count_documents;
    table[32805] = document_name;
    table[33165] = file_name_part;
    table[86] = summary_info;
    table[209] = save_options;
    table[208] = print_options;
    table[80] = open_file;
    table[84] = save_as;
    table[88] = print;
    table[33187] = converter_format;
}

}  // namespace winword
