/*
 * Wraps each request to Word in a small function. Each one that builds its own request prepares a
 * WordCommandBuffer for the kind of result, adds fields or arguments, and dispatches it under a
 * command or function number. Answers come back in the buffer's result or in the caller's text.
 * Queries that check the dispatch take anything but 0 as failure and turn it into false, empty
 * text or no value; the functions that give Word something return nothing.
 */
#include "saveas/save_word_commands.h"

#include <algorithm>

#include "dialog/word_commands.h"
#include "win16/kernel.h"
#include "wordaddin/word_command_buffer.h"

namespace velmfile {

namespace {

constexpr WORD kNameResultRoom = 255;
constexpr WORD kPathFieldRoom = 255;

enum : WORD {
    kWordSummaryInfo = 86,
    kWordFileSaveAs = 84,
    kWordSaveOptions = 209,
    kWordCountDocuments = 32826,
    kWordDocumentName = 32805,
    kWordFileNamePart = 33165,
    kWordConverterFormat = 33187,
};
enum : WORD {
    kFieldSaveName = 1,
    kFieldSummaryPrompt = 55,
    kFieldFirstSummary = 98,  // title; then subject, author, keywords, comments
    kFieldFormat = 203,
    kFieldSaveFlag = 597,
};

// Serves both directions: `mode` says whether the texts are given or read back, so `summary` must
// be writable. The field numbers follow the SummaryField order, from 98 + 0 for the title to 98 +
// 4 for the comments.
void summary_command(WORD options, WORD mode, char (&summary)[kSummaryFields][kSummaryTextRoom]) {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeNone, nullptr, 0);
    for (int i = 0; i < kSummaryFields; ++i)
        AddStringField(&buffer, summary[i], static_cast<WORD>(kFieldFirstSummary + i), mode, kSummaryTextRoom);
    DispatchWordCommand(&buffer, kWordSummaryInfo, options, false);
}

}  // namespace

bool document_to_save() {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    // A failed query counts as no document, and run_save_as then only beeps.
    if (DispatchWordCommand(&buffer, kWordCountDocuments, kWordOptionsRun, true) != 0) return false;
    return buffer.result.value.short_value != 0;
}

void active_document_name(LPSTR name, WORD size) {
    if (size == 0) return;
    name[0] = '\0';
    WordCommandBuffer buffer;
    // Word's answer goes straight into `name`, with at most 255 declared as its room even if the
    // caller has more.
    InitWordCommand(&buffer, kWordTypeString, name, std::min(size, kNameResultRoom));
    if (DispatchWordCommand(&buffer, kWordDocumentName, kWordOptionsRun, true) != 0) name[0] = '\0';
}

void file_name_part(LPCSTR name, short part, LPSTR answer, WORD size) {
    if (size == 0) return;
    answer[0] = '\0';
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeString, answer, size);
    AddStringArgument(&buffer, name);
    AddShortArgument(&buffer, part);
    // Empty text stands for failure as well as for a missing part; propose_name takes an empty
    // file name as a document never saved.
    if (DispatchWordCommand(&buffer, kWordFileNamePart, kWordOptionsRun, true) != 0) answer[0] = '\0';
}

void read_summary(char (&summary)[kSummaryFields][kSummaryTextRoom]) {
    // Emptied first, so a field that Word does not fill reads as empty rather than as the summary
    // of the previous save.
    for (auto& text : summary) text[0] = '\0';
    summary_command(kWordOptionsReadOnly, kWordModeReadBack, summary);
    // Ends a text that fills all 256 characters.
    for (auto& text : summary) text[kSummaryTextRoom - 1] = '\0';
}

void give_summary(const char (&summary)[kSummaryFields][kSummaryTextRoom]) {
    // A copy, because summary_command takes writable texts while the caller's summary is const.
    char given[kSummaryFields][kSummaryTextRoom];
    for (int i = 0; i < kSummaryFields; ++i) lstrcpyn(given[i], summary[i], kSummaryTextRoom);
    summary_command(kWordOptionsRun, kWordModeGive, given);
}

short summary_prompt() { return read_option_field(kWordSaveOptions, kFieldSummaryPrompt); }

void set_summary_prompt(short value) {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeNone, nullptr, 0);
    AddShortField(&buffer, value, kFieldSummaryPrompt, kWordModeGive);
    DispatchWordCommand(&buffer, kWordSaveOptions, kWordOptionsRun, false);
}

void save_document_as(LPCSTR path, short format) {
    // Room for 255 characters and the zero; a longer path is cut to that.
    char name[kPathFieldRoom + 1];
    lstrcpyn(name, path, sizeof name);
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    AddStringField(&buffer, name, kFieldSaveName, kWordModeGive, kPathFieldRoom);
    AddShortField(&buffer, format, kFieldFormat, kWordModeGive);
    AddShortField(&buffer, 1, kFieldSaveFlag, kWordModeGive);
    DispatchWordCommand(&buffer, kWordFileSaveAs, kWordOptionsRun, true);
}

std::optional<short> converter_format(LPCSTR name) {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    AddStringArgument(&buffer, name);
    // No value makes the hook refuse the name and say that the type is unknown, so it must stay
    // distinct from format 0, a built-in type.
    if (DispatchWordCommand(&buffer, kWordConverterFormat, kWordOptionsRun, true) != 0) return std::nullopt;
    return buffer.result.value.short_value;
}

}  // namespace velmfile
