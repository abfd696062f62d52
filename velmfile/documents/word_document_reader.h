// Reading the summary and the beginning of the text of a Word for Windows
// 6.0 or 2.0 document from its File Information Block and its associated
// strings table.
#pragma once

#include "documents/document_bytes.h"
#include "win16/types.h"

namespace velmfile {

// Where the two formats differ.
struct WordLayout {
    WORD identifier;
    DWORD strings_offset_at;  // fcSttbfAssoc
    DWORD strings_length_at;  // lcbSttbfAssoc, 16 bits used
    bool expand_line_breaks;
};
inline constexpr WordLayout kWord6Layout{0xA5DC, 344, 348, true};
inline constexpr WordLayout kWord2Layout{0xA5DB, 280, 284, false};

// The texts the reader puts out, from the string table.
struct ReaderTexts {
    LPCSTR summary_format;   // "(Word 6.0) %s"
    LPCSTR no_summary;       // "Word 6.0 Document"
    LPCSTR alloc_failed;     // to the diagnostic output
    LPCSTR lock_failed;
};

inline constexpr int kWorkBlockSize = 8192;
inline constexpr int kMostStringBytes = 8192;

// Nonzero when `bytes` hold a document of `layout`. With a text buffer the
// summary line is "title, author, subject" (the empty ones left out) in
// `summary_format`, or `no_summary`, and the text is the document's text
// without its final paragraph mark, cleaned. Without one (title-only mode)
// the summary is a blank and the title, or empty, and the answer is
// whether the title is not empty. Lengths and offsets from the document
// never make a read run outside the document or a buffer.
BOOL read_word_document(DocumentBytes& bytes, const WordLayout& layout, const ReaderTexts& texts, LPSTR summary,
                        int summary_size, LPSTR text, int text_size);

}  // namespace velmfile
