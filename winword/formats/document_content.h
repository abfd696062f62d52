// What the document formats carry: paragraphs with their style names and
// the summary. Text is bytes of the Windows character set, as stored.
#pragma once

#include <string>
#include <vector>

namespace winword::formats {

inline constexpr const char* kDefaultStyle = "Normal";

struct Paragraph {
    std::string text;  // without its paragraph mark
    std::string style = kDefaultStyle;
    bool operator==(const Paragraph&) const = default;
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
