/*
 * Recognises a Word document by its first word, then gathers its text and its title, author and
 * subject from places named in the file header. A WordLayout supplies the offsets and
 * DocumentBytes the reading, so one path serves both formats. Text and strings pass in turn
 * through one WorkBlock: the text must be cleaned into the caller's buffer before the strings
 * overwrite it. Failed reads of the text or strings leave that part empty, while a wrong
 * identifier refuses the document.
 */
#include "documents/word_document_reader.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "documents/text_cleaning.h"
#include "win16/kernel.h"

namespace velmfile {

namespace {

constexpr DWORD kIdentifierAt = 0;
constexpr DWORD kTextRangeAt = 24;  // fcMin, then fcMac
// The associated strings that the summary uses, by their place in the table.
constexpr int kTitle = 2, kSubject = 3, kAuthor = 6;
// The strings lie one after another with no index, so those before the author, 0 to 5, have to be
// stepped over too.
constexpr int kStringsWalked = kAuthor + 1;
// The table's own 16-bit total length, which the walk does not need.
constexpr DWORD kTableLengthWord = 2;

// Low byte first: the bytes DC A5 give 0xA5DC, whatever the machine's own order.
WORD word_at(const BYTE* bytes) { return static_cast<WORD>(bytes[0] | bytes[1] << 8); }
DWORD dword_at(const BYTE* bytes) { return word_at(bytes) | static_cast<DWORD>(word_at(bytes + 2)) << 16; }

// The work block, taken and locked for one document.
class WorkBlock {
public:
    // GHND gives movable, zeroed memory, which has no usable address until it is locked. Users
    // must check bytes(), which is null after either failure.
    WorkBlock(DWORD size, const ReaderTexts& texts) : block_(GlobalAlloc(GHND, size)), size_(size) {
        if (!block_) {
            OutputDebugString(texts.alloc_failed);
            return;
        }
        bytes_ = static_cast<BYTE*>(GlobalLock(block_));
        if (!bytes_) OutputDebugString(texts.lock_failed);
    }
    ~WorkBlock() {
        if (bytes_) GlobalUnlock(block_);
        if (block_) GlobalFree(block_);
    }
    // A copy would unlock and free the same block twice.
    WorkBlock(const WorkBlock&) = delete;
    WorkBlock& operator=(const WorkBlock&) = delete;

    BYTE* bytes() const { return bytes_; }
    DWORD size() const { return size_; }

private:
    HGLOBAL block_;
    DWORD size_;
    BYTE* bytes_ = nullptr;
};

// Exactly `count` bytes at `offset`, or false.
bool read_exactly(DocumentBytes& bytes, DWORD offset, BYTE* out, DWORD count) {
    return bytes.read(offset, out, count) == static_cast<long>(count);
}

// The document's text from fcMin, without its final paragraph mark, at
// most what the text buffer holds.
void read_text(DocumentBytes& bytes, const WordLayout& layout, WorkBlock& work, LPSTR text, int text_size) {
    text[0] = '\0';
    BYTE range[8];
    if (!read_exactly(bytes, kTextRangeAt, range, sizeof range)) return;
    const DWORD start = dword_at(range);
    const DWORD end = dword_at(range + 4);
    // Taken in 64 bits so that an end before the start becomes negative and is refused below; in
    // DWORD it would wrap to a huge count.
    const long long characters = static_cast<long long>(end) - start;
    // The last 1 drops the paragraph mark: a range of 500 characters with a text buffer of 8193
    // gives min(500, 8192, 8193) - 1 = 499.
    const long long count = std::min<long long>({characters, text_size - 1LL, static_cast<long long>(work.size())}) - 1;
    if (count <= 0) return;
    const long got = bytes.read(start, work.bytes(), static_cast<DWORD>(count));
    if (got <= 0) return;
    clean_text(reinterpret_cast<const char*>(work.bytes()), static_cast<int>(got), text, text_size,
               layout.expand_line_breaks);
}

// The strings of the associated strings table, as far as the bytes read hold them.
void read_strings(DocumentBytes& bytes, const WordLayout& layout, WorkBlock& work, std::string (&strings)[kStringsWalked]) {
    BYTE offset_bytes[4], length_bytes[2];
    if (!read_exactly(bytes, layout.strings_offset_at, offset_bytes, sizeof offset_bytes) ||
        !read_exactly(bytes, layout.strings_length_at, length_bytes, sizeof length_bytes))
        return;
    const DWORD table_at = dword_at(offset_bytes);
    const DWORD table_length = word_at(length_bytes);
    // A table of 0 or 1 bytes holds no strings; one too far out is not there.
    if (table_length <= kTableLengthWord || table_at > 0xFFFFFFFFu - kTableLengthWord) return;
    const DWORD wanted = std::min<DWORD>({table_length - kTableLengthWord, kMostStringBytes, work.size()});
    const long got = bytes.read(table_at + kTableLengthWord, work.bytes(), wanted);
    if (got <= 0) return;
    const BYTE* table = work.bytes();
    long at = 0;
    for (std::string& string : strings) {
        if (at >= got) break;
        const long length = table[at];
        // Each string is a length byte and that many characters. One that runs past the bytes read
        // ends the walk, leaving it and those after it empty.
        if (at + 1 + length > got) break;
        string.assign(reinterpret_cast<const char*>(table + at + 1), static_cast<std::size_t>(length));
        at += 1 + length;
    }
}

std::string summary_details(const std::string (&strings)[kStringsWalked]) {
    std::string joined;
    // A title Plan, no author and the subject Budget give "Plan, Budget".
    for (int part : {kTitle, kAuthor, kSubject}) {
        if (strings[part].empty()) continue;
        if (!joined.empty()) joined += ", ";
        joined += strings[part];
    }
    return joined;
}

}  // namespace

BOOL read_word_document(DocumentBytes& bytes, const WordLayout& layout, const ReaderTexts& texts, LPSTR summary,
                        int summary_size, LPSTR text, int text_size) {
    if (!summary || summary_size <= 0) return FALSE;
    summary[0] = '\0';
    const bool title_only = text == nullptr || text_size <= 0;
    WorkBlock work(std::max<DWORD>(kWorkBlockSize, title_only ? 0 : static_cast<DWORD>(text_size)), texts);
    if (!work.bytes()) return FALSE;

    BYTE identifier[2];
    if (!read_exactly(bytes, kIdentifierAt, identifier, sizeof identifier) || word_at(identifier) != layout.identifier)
        return FALSE;
    if (!title_only) read_text(bytes, layout, work, text, text_size);

    std::string strings[kStringsWalked];
    read_strings(bytes, layout, work, strings);
    const std::string& title = strings[kTitle];
    if (title_only) {
        if (title.empty()) return FALSE;
        lstrcpyn(summary, (" " + title).c_str(), summary_size);
        return TRUE;
    }
    const std::string details = summary_details(strings);
    if (details.empty()) {
        lstrcpyn(summary, texts.no_summary ? texts.no_summary : "", summary_size);
        return TRUE;
    }
    // wsprintf is given no buffer size. Each string has at most 255 characters, so details is at
    // most 3 * 255 + 2 * 2 = 769 long before the format adds its own.
    char line[kWsprintfLimit];
    wsprintf(line, texts.summary_format ? texts.summary_format : "%s", details.c_str());
    lstrcpyn(summary, line, summary_size);
    return TRUE;
}

}  // namespace velmfile
