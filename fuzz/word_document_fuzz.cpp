// Feeds arbitrary bytes to the document readers: as a Word 6.0 stream and a
// Word 2.0 file (information block, text range, associated strings), as an
// associated strings table on its own, and as RTF.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "formats/associated_strings.h"
#include "formats/rtf_reader.h"
#include "formats/word_binary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace winword::formats;
    const Bytes bytes(data, size);
    for (FibKind kind : {FibKind::Word6, FibKind::Word2}) {
        ReadResult result = parse_word_binary(bytes, kind);
        if (result.ok() && result.content.paragraphs.empty()) std::abort();  // a document always has a paragraph
        std::size_t text = 0;
        for (const Paragraph& paragraph : result.content.paragraphs) text += paragraph.text.size();
        if (text > size) std::abort();
    }
    for (const std::string& string : parse_associated_strings(bytes))
        if (string.size() > kMaxAssociatedString) std::abort();
    parse_rtf(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
