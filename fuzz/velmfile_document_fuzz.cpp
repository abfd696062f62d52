// Feeds arbitrary bytes to the file manager's document reader, as a Word
// 6.0 stream and as a Word 2.0 file, with a text buffer and in title-only
// mode: no read may leave the bytes or the buffers.
//
// The reader is compiled into the target itself, so that the fuzzer sees
// the coverage of its code.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "../velmfile/documents/text_cleaning.cpp"
#include "../velmfile/documents/word_document_reader.cpp"

namespace {

class FuzzBytes : public velmfile::DocumentBytes {
public:
    FuzzBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    long read(DWORD offset, void* buffer, DWORD count) override {
        if (offset >= size_) return 0;
        const std::size_t got = std::min<std::size_t>(count, size_ - offset);
        std::memcpy(buffer, data_ + offset, got);
        return static_cast<long>(got);
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

constexpr velmfile::ReaderTexts kTexts{"(Fuzz) %s", "Fuzz Document", "", ""};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes bytes(data, size);
    static char summary[1024];
    static char text[8193];
    for (const velmfile::WordLayout& layout : {velmfile::kWord6Layout, velmfile::kWord2Layout}) {
        velmfile::read_word_document(bytes, layout, kTexts, summary, sizeof summary, text, sizeof text);
        if (std::strlen(summary) >= sizeof summary || std::strlen(text) >= sizeof text) std::abort();
        for (const char* at = text; *at; ++at) {
            const auto c = static_cast<unsigned char>(*at);
            if (c >= 128 || (c < 32 && c != '\r' && c != '\n' && c != '\f' && c != '\t')) std::abort();
        }
        velmfile::read_word_document(bytes, layout, kTexts, summary, sizeof summary, nullptr, 0);
        if (summary[0] != '\0' && summary[0] != ' ') std::abort();  // title-only: a blank and the title
    }
    return 0;
}
