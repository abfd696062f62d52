// Custom resources: a whole file, or data written out in the script.
#include <fstream>
#include <iterator>

#include "script_data.h"
#include "script_statements.h"

namespace rc {

namespace {

// The ranges admit both the signed and the unsigned way to write a value: -1 and 65535 both pass
// and both become the word 0xFFFF.
constexpr std::int64_t kMinWord = -32768;
constexpr std::int64_t kMaxWord = 0xFFFF;
constexpr std::int64_t kMinLong = -2147483648LL;
constexpr std::int64_t kMaxLong = 0xFFFFFFFFLL;
// The module image keeps sizes in 32 bits; files near that are surely a mistake.
constexpr std::uintmax_t kMaxFileSize = 256u * 1024 * 1024;

std::vector<BYTE> read_file(Parser& p, const Token& at) {
    const std::filesystem::path file = p.source().find_file(at, at.text);
    std::error_code ec;
    // The size is checked before the read, so that an oversized file is refused without loading it
    // into memory.
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) p.fail(at, "cannot read " + file.string());
    if (size > kMaxFileSize) p.fail(at, file.string() + " is too large for a resource");
    std::ifstream in(file, std::ios::binary);
    std::vector<BYTE> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that did not open has its fail bit set without the end bit, so it stops here instead
    // of giving an empty resource.
    if (!in.good() && !in.eof()) p.fail(at, "cannot read " + file.string());
    return bytes;
}

}  // namespace

DataItem read_data_item(Parser& p, ByteWriter& w, const char* context) {
    // Keeps the item's first token, so that range errors still point there after the expression
    // has been consumed.
    const Token t = p.peek();
    if (t.kind == TokenKind::String) {
        w.raw(p.expect_string(context));
        return DataItem::String;
    }
    if (!starts_expression(t)) p.fail(t, std::string("expected a number or a string in ") + context + " but found " + t.describe());
    const Value v = p.expression();
    if (v.is_long) {
        if (v.number < kMinLong || v.number > kMaxLong) p.fail(t, "number does not fit in 32 bits");
        w.u32(static_cast<DWORD>(v.number));
    } else {
        if (v.number < kMinWord || v.number > kMaxWord)
            p.fail(t, "number " + std::to_string(v.number) + " does not fit in 16 bits (add L for 32)");
        w.u16(static_cast<WORD>(v.number));
    }
    return DataItem::Number;
}

std::vector<BYTE> compile_custom(Parser& p) {
    p.skip_load_options();
    if (p.peek().kind == TokenKind::String) return read_file(p, p.next());
    p.expect_begin("the resource data");
    ByteWriter w;
    while (!p.accept_end("the resource data")) {
        read_data_item(p, w, "the resource data");
        // Commas are optional: the result is ignored, so items may follow each other without one
        // and a trailing comma is accepted.
        p.accept_punct(',');
    }
    // A member is not moved implicitly on return; without the move the bytes would be copied.
    return std::move(w.bytes);
}

}  // namespace rc
