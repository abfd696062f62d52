// What the document formats carry: paragraphs with their style names and
// direct character and paragraph formatting, the styles, the summary, the
// template and, in templates, the AutoText entries and the macros. Text is
// bytes of the Windows character set, as stored.
#pragma once

#include <string>
#include <vector>

#include "text_properties.h"

namespace winword::formats {

inline constexpr const char* kDefaultStyle = "Normal";

// A stretch of a paragraph's text with one direct formatting.
struct TextRun {
    std::size_t length = 0;
    CharacterChange change;
    bool operator==(const TextRun&) const = default;
};

struct Paragraph {
    Paragraph() = default;
    Paragraph(std::string text_, std::string style_ = kDefaultStyle, std::vector<TextRun> runs_ = {})
        : text(std::move(text_)), style(std::move(style_)), runs(std::move(runs_)) {}

    std::string text;  // without its paragraph mark
    std::string style = kDefaultStyle;
    // From the paragraph's start; text past the last run has none. Kept
    // as normalise_runs leaves them, so that equal formatting compares equal.
    std::vector<TextRun> runs;
    ParagraphChange direct_format;  // over its style's paragraph format
    bool operator==(const Paragraph&) const = default;
};

// Neighbours of one formatting joined, empty runs and a final run
// without formatting dropped, lengths cut to `text_length`.
std::vector<TextRun> normalise_runs(std::vector<TextRun> runs, std::size_t text_length);

// The styles a writer puts in a file: Normal first, then those the content
// defines, then any its paragraphs name without defining (a built-in
// one's look, else a plain paragraph style).
struct DocumentContent;
std::vector<StyleDefinition> styles_to_write(const DocumentContent& content);

struct AutoTextEntry {
    std::string name;
    std::string text;
    bool operator==(const AutoTextEntry&) const = default;
};

// A macro of a template: its name, what it does, and its text.
struct MacroEntry {
    std::string name;
    std::string description;
    std::string text;
    bool operator==(const MacroEntry&) const = default;
};

struct Summary {
    std::string title;
    std::string subject;
    std::string author;
    std::string keywords;
    std::string comments;
    bool operator==(const Summary&) const = default;
};

struct DocumentContent {
    std::vector<Paragraph> paragraphs;
    Summary summary;
    // The styles the document defines; empty when the file holds none.
    std::vector<StyleDefinition> styles;
    std::string template_path;  // the attached template, as the file names it
    bool is_template = false;
    std::vector<AutoTextEntry> autotext;  // templates only
    std::vector<MacroEntry> macros;       // templates only
    bool operator==(const DocumentContent&) const = default;
};

enum class Format { Word6, Word2, Text, Rtf };

enum class Failure {
    None,
    CannotOpen,     // missing, locked or unreadable
    NotThisFormat,  // the file is of another kind
    Damaged,        // offsets or lengths that do not fit the file
    Unsupported,    // a variant the readers do not handle (fast-saved, encrypted)
    CannotWrite,
};

struct ReadResult {
    Failure failure = Failure::None;
    Format format = Format::Text;
    DocumentContent content;
    std::string message;  // what went wrong, for the user
    bool ok() const { return failure == Failure::None; }
};

struct WriteResult {
    Failure failure = Failure::None;
    std::string message;
    bool ok() const { return failure == Failure::None; }
};

ReadResult read_failure(Failure failure, Format format, std::string message);

}  // namespace winword::formats
