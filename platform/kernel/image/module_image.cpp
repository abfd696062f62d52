/*
 * Turns a ModuleImage into one run of bytes and back, and looks up exports and resources in it.
 * Serializing writes the magic, the version, the name, the description and the kind, then the
 * exports, imports and resources, with a count before each table. Parsing reads the same fields in
 * the same order, so a change to one side needs the same change to the other. Reader checks the
 * remaining bytes before it takes any, and the first field that does not fit or is not valid ends
 * the parse with no image and an optional error text.
 */
#include "platform/module_image.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "platform/byte_writer.h"

namespace plat {

namespace {

constexpr char kMagic[4] = {'V', 'I', 'M', 'G'};
constexpr WORD kVersion = 1;

// The image's strings carry a 16-bit length; resource ids a tag byte.
class Writer : public ByteWriter {
public:
    void str(const std::string& s) {
        u16(static_cast<WORD>(s.size()));
        raw(s);
    }
    void id(const ResourceId& id) {
        u8(id.is_number() ? 0 : 1);
        if (id.is_number()) u16(id.number);
        else str(id.name);
    }
};

// Keeps a view, not a copy, so the bytes must outlive the reader. A read that fails may already
// have taken part of a field (u32 can take its low half), so callers give up on the first false
// instead of trying again.
class Reader {
public:
    explicit Reader(std::span<const BYTE> bytes) : bytes_(bytes) {}

    bool u8(BYTE& v) {
        if (!need(1)) return false;
        v = bytes_[pos_++];
        return true;
    }
    bool u16(WORD& v) {
        if (!need(2)) return false;
        // Low byte first: the bytes 34 12 give 0x1234. The shift alone would give an int, hence
        // the cast.
        v = static_cast<WORD>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
        pos_ += 2;
        return true;
    }
    bool u32(DWORD& v) {
        WORD low = 0, high = 0;
        if (!u16(low) || !u16(high)) return false;
        v = low | (static_cast<DWORD>(high) << 16);
        return true;
    }
    // The length counts bytes and no terminator follows: 02 00 41 42 reads as "AB". A length of 0
    // gives an empty string and succeeds.
    bool str(std::string& s) {
        WORD length = 0;
        if (!u16(length) || !need(length)) return false;
        s.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        return true;
    }
    // A tag other than 0 or 1 fails, and so does an empty name after tag 1. parse_module_image
    // reports both as a truncated resource table.
    bool id(ResourceId& id) {
        BYTE tag = 0;
        if (!u8(tag)) return false;
        if (tag == 0) return u16(id.number);
        if (tag == 1) return str(id.name) && !id.name.empty();
        return false;
    }
    // The size is checked before the copy, so a huge size in a short image fails without
    // allocating for it.
    bool blob(std::vector<BYTE>& out, DWORD size) {
        if (!need(size)) return false;
        out.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_), bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + size));
        pos_ += size;
        return true;
    }
    bool at_end() const { return pos_ == bytes_.size(); }

private:
    // Compares with what is left instead of adding n to pos_, which could overflow. pos_ moves
    // only after a check here, so it stays within the size and the subtraction cannot wrap: with
    // 10 bytes and pos_ at 8, need(2) holds and need(3) does not.
    bool need(std::size_t n) const { return bytes_.size() - pos_ >= n; }
    std::span<const BYTE> bytes_;
    std::size_t pos_ = 0;
};

std::optional<ModuleImage> fail(std::string* error, const char* text) {
    if (error) *error = text;
    return std::nullopt;
}

}  // namespace

// The lengths must match first, because strncasecmp alone would let "Draw" match the start of
// "DrawText". Case is ignored and the first match wins. The result points into `exports` and is
// good only while that vector stays unchanged.
const ExportEntry* ModuleImage::find_export(std::string_view wanted) const {
    for (const auto& entry : exports)
        if (entry.name.size() == wanted.size() && strncasecmp(entry.name.data(), wanted.data(), wanted.size()) == 0)
            return &entry;
    return nullptr;
}

const ExportEntry* ModuleImage::find_export(WORD ordinal) const {
    // Ordinal 0 means "no ordinal", so it must not match entries that carry 0.
    if (ordinal == 0) return nullptr;
    auto it = std::find_if(exports.begin(), exports.end(), [&](const auto& e) { return e.ordinal == ordinal; });
    return it == exports.end() ? nullptr : &*it;
}

const ResourceEntry* ModuleImage::find_resource(const ResourceId& type, const ResourceId& name) const {
    auto it = std::find_if(resources.begin(), resources.end(),
                           [&](const auto& r) { return r.type == type && r.name == name; });
    return it == resources.end() ? nullptr : &*it;
}

std::vector<BYTE> serialize_module_image(const ModuleImage& image) {
    Writer w;
    for (char c : kMagic) w.u8(static_cast<BYTE>(c));
    w.u16(kVersion);
    w.str(image.name);
    w.str(image.description);
    w.u8(static_cast<BYTE>(image.kind));
    w.u16(static_cast<WORD>(image.exports.size()));
    for (const auto& e : image.exports) {
        w.u16(e.ordinal);
        w.str(e.name);
        w.str(e.symbol);
    }
    w.u16(static_cast<WORD>(image.imports.size()));
    for (const auto& i : image.imports) {
        w.str(i.module);
        w.u16(i.ordinal);
        w.str(i.name);
        w.str(i.symbol);
    }
    w.u16(static_cast<WORD>(image.resources.size()));
    for (const auto& r : image.resources) {
        w.id(r.type);
        w.id(r.name);
        w.u32(static_cast<DWORD>(r.data.size()));
        w.raw(r.data);
    }
    // A member is not moved out of a local object by a plain return, so without std::move the
    // whole buffer would be copied.
    return std::move(w.bytes);
}

std::optional<ModuleImage> parse_module_image(std::span<const BYTE> bytes, std::string* error) {
    Reader r(bytes);
    BYTE magic[4] = {};
    for (BYTE& b : magic)
        if (!r.u8(b)) return fail(error, "module image is truncated");
    if (std::memcmp(magic, kMagic, 4) != 0) return fail(error, "not a module image");
    WORD version = 0;
    if (!r.u16(version) || version != kVersion) return fail(error, "unknown module image version");
    ModuleImage image;
    BYTE kind = 0;
    if (!r.str(image.name) || !r.str(image.description) || !r.u8(kind))
        return fail(error, "module image is truncated");
    // Checked before the cast, so that `kind` holds only the values 0 and 1.
    if (kind > 1) return fail(error, "bad module kind");
    image.kind = static_cast<ModuleKind>(kind);
    // The entries grow as they are read, so that a count the bytes cannot
    // hold costs no more than the bytes there are.
    WORD count = 0;
    if (!r.u16(count)) return fail(error, "module image is truncated");
    for (WORD n = 0; n < count; ++n) {
        ExportEntry& e = image.exports.emplace_back();
        if (!r.u16(e.ordinal) || !r.str(e.name) || !r.str(e.symbol)) return fail(error, "export table is truncated");
    }
    if (!r.u16(count)) return fail(error, "module image is truncated");
    for (WORD n = 0; n < count; ++n) {
        ImportEntry& i = image.imports.emplace_back();
        if (!r.str(i.module) || !r.u16(i.ordinal) || !r.str(i.name) || !r.str(i.symbol))
            return fail(error, "import table is truncated");
    }
    if (!r.u16(count)) return fail(error, "module image is truncated");
    for (WORD n = 0; n < count; ++n) {
        ResourceEntry& res = image.resources.emplace_back();
        DWORD size = 0;
        if (!r.id(res.type) || !r.id(res.name) || !r.u32(size) || !r.blob(res.data, size))
            return fail(error, "resource table is truncated");
    }
    // Leftover bytes mean that the counts and the content disagree, so the image is refused even
    // though its fields were readable.
    if (!r.at_end()) return fail(error, "module image has trailing bytes");
    return image;
}

}  // namespace plat
