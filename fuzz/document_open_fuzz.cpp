// Documents as File > Open reads them from the disk: whatever the file
// holds, it is taken as the format its content shows (a compound file as
// Word 6.0, the Word 2.0 mark, "{\rtf", else plain text) or refused with a
// reason for the user; a file read as plain text reads the same again once
// written out as plain text.
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "booted_system.h"
#include "formats/document_files.h"
#include "formats/plain_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace winword::formats;
    velm::fuzz::boot_once("document-fuzz");
    {
        std::ofstream out(velm::fuzz::drive_c("OPENED.DOC"), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const ReadResult read = read_document("C:\\OPENED.DOC");
    if (!read.ok()) {
        if (read.message.empty()) std::abort();
        return 0;
    }
    if (read.format == Format::Text &&
        parse_plain_text(build_plain_text(read.content)).paragraphs != read.content.paragraphs)
        std::abort();
    return 0;
}
