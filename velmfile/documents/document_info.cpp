/*
 * Tries a path as a Word 6.0 document in a compound file first, then as a Word 2.0 document in a
 * plain one, and answers with the first reader that accepts it. Both go through read_word_document
 * and differ in byte source, layout and texts.
 */
#include "documents/document_info.h"

#include "addin/load_text.h"
#include "addin/string_ids.h"
#include "win16/kernel.h"
#include "documents/word_document_reader.h"

namespace velmfile {

namespace {

// The reader's texts, copied out of the text loader's buffers, which only
// keep the last three.
class LoadedTexts {
public:
    LoadedTexts(UINT summary_format, UINT no_summary) {
        // Four texts are needed and the loader keeps three, so each is copied before the next is
        // loaded; the fourth call would overwrite the first.
        lstrcpyn(summary_format_, LoadText(summary_format), kLoadTextRoom);
        lstrcpyn(no_summary_, LoadText(no_summary), kLoadTextRoom);
        lstrcpyn(alloc_failed_, LoadText(kTextGlobalAllocFailed), kLoadTextRoom);
        lstrcpyn(lock_failed_, LoadText(kTextGlobalLockFailed), kLoadTextRoom);
    }
    // The pointers lead into this object, which must outlive their use.
    ReaderTexts texts() const { return {summary_format_, no_summary_, alloc_failed_, lock_failed_}; }

private:
    char summary_format_[kLoadTextRoom];
    char no_summary_[kLoadTextRoom];
    char alloc_failed_[kLoadTextRoom];
    char lock_failed_[kLoadTextRoom];
};

}  // namespace

BOOL ReadDocumentInfo(LPCSTR path, LPSTR summary, int summary_size, LPSTR text, int text_size) {
    if (!path) return FALSE;
    {
        CompoundDocumentBytes bytes(path);
        const LoadedTexts word6(kTextWord6Summary, kTextWord6Document);
        if (read_word_document(bytes, kWord6Layout, word6.texts(), summary, summary_size, text, text_size))
            return TRUE;
    }
    PlainDocumentBytes bytes(path);
    const LoadedTexts word2(kTextWord2Summary, kTextWord2Document);
    return read_word_document(bytes, kWord2Layout, word2.texts(), summary, summary_size, text, text_size);
}

}  // namespace velmfile
