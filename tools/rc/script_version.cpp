// VERSIONINFO statements, compiled to the version-information tree.
#include "platform/resource_formats.h"
#include "script_data.h"
#include "script_statements.h"

namespace rc {

namespace {

namespace res = plat::res;

struct Fixed {
    DWORD file_ms = 0, file_ls = 0, product_ms = 0, product_ls = 0;
    DWORD flags_mask = 0, flags = 0, os = 0, type = 0, subtype = 0;
};

// "6,0,0,2": up to four 16-bit parts, high to low.
void read_version(Parser& p, DWORD& ms, DWORD& ls, const char* context) {
    WORD parts[4] = {};
    parts[0] = p.word(context);
    for (int i = 1; i < 4 && p.accept_punct(','); ++i) parts[i] = p.word(context);
    ms = static_cast<DWORD>(parts[0]) << 16 | parts[1];
    ls = static_cast<DWORD>(parts[2]) << 16 | parts[3];
}

DWORD dword(Parser& p) { return static_cast<DWORD>(p.expression().number); }

void read_fixed(Parser& p, Fixed& f) {
    for (;;) {
        if (p.accept_word("FILEVERSION")) read_version(p, f.file_ms, f.file_ls, "FILEVERSION");
        else if (p.accept_word("PRODUCTVERSION")) read_version(p, f.product_ms, f.product_ls, "PRODUCTVERSION");
        else if (p.accept_word("FILEFLAGSMASK")) f.flags_mask = dword(p);
        else if (p.accept_word("FILEFLAGS")) f.flags = dword(p);
        else if (p.accept_word("FILEOS")) f.os = dword(p);
        else if (p.accept_word("FILETYPE")) f.type = dword(p);
        else if (p.accept_word("FILESUBTYPE")) f.subtype = dword(p);
        else if (p.peek_begin()) return;
        else p.fail(p.peek(), "unknown VERSIONINFO statement " + p.peek().describe());
    }
}

// Writes a node whose children `write_children` adds; fills in its length.
template <class Children>
void write_node(Parser& p, const Token& at, ByteWriter& w, const std::string& key, const std::vector<BYTE>& value,
                Children write_children) {
    w.align4();
    const std::size_t start = w.size();
    w.u16(0);
    w.u16(static_cast<WORD>(value.size()));
    w.text(key);
    w.align4();
    w.raw(value);
    write_children();
    const std::size_t length = w.size() - start;
    if (length > 0xFFFF || value.size() > 0xFFFF) p.fail(at, "version block \"" + key + "\" is larger than 64 KB");
    w.patch_u16(start, static_cast<WORD>(length));
}

// VALUE "key", items: strings end with one zero, numbers are 16 or 32 bits.
std::vector<BYTE> read_value(Parser& p) {
    ByteWriter value;
    DataItem last = DataItem::None;
    do {
        last = read_data_item(p, value, "VALUE");
    } while (p.accept_punct(','));
    if (last == DataItem::String && (value.bytes.empty() || value.bytes.back() != 0)) value.u8(0);
    return std::move(value.bytes);
}

void read_block_contents(Parser& p, ByteWriter& w, int depth);

void read_entry(Parser& p, ByteWriter& w, int depth) {
    const Token t = p.next();
    if (t.is_word("BLOCK")) {
        if (depth >= res::kMaxMenuDepth) p.fail(t, "version blocks nest too deeply");
        const std::string key = p.expect_string("BLOCK");
        write_node(p, t, w, key, {}, [&] { read_block_contents(p, w, depth + 1); });
    } else if (t.is_word("VALUE")) {
        const std::string key = p.expect_string("VALUE");
        p.expect_comma("VALUE");
        write_node(p, t, w, key, read_value(p), [] {});
    } else {
        p.fail(t, "expected BLOCK or VALUE but found " + t.describe());
    }
}

void read_block_contents(Parser& p, ByteWriter& w, int depth) {
    p.expect_begin("BLOCK");
    while (!p.accept_end("BLOCK")) read_entry(p, w, depth);
}

std::vector<BYTE> fixed_bytes(const Fixed& f) {
    ByteWriter w;
    for (DWORD v : {res::kFixedFileInfoSignature, res::kFixedFileInfoStructVersion, f.file_ms, f.file_ls,
                    f.product_ms, f.product_ls, f.flags_mask, f.flags, f.os, f.type, f.subtype, DWORD{0}, DWORD{0}})
        w.u32(v);
    return std::move(w.bytes);
}

}  // namespace

std::vector<BYTE> compile_version_info(Parser& p) {
    p.skip_load_options();
    const Token at = p.peek();
    Fixed fixed;
    read_fixed(p, fixed);
    ByteWriter w;
    write_node(p, at, w, res::kVersionRootKey, fixed_bytes(fixed), [&] { read_block_contents(p, w, 0); });
    return std::move(w.bytes);
}

}  // namespace rc
