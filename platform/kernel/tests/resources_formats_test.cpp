// The parsers of compiled resources refuse truncated and damaged data.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/module_image.h"
#include "platform/resource_formats.h"

namespace {

namespace res = plat::res;
using Bytes = std::vector<BYTE>;

// Feeds the resource parsers real data from RESTEST.DLL and small hand-built blocks, and expects a
// refusal for each kind of damage. The first test cuts the compiled resources at every shorter
// length; the others assemble bytes with the builder functions and spoil one detail at a time,
// mostly beside an intact form that must pass. If the library cannot be read, this function
// records the failure and returns an empty image, which the count at the end of the first test
// also catches.
plat::ModuleImage test_library_image() {
    std::string error;
    auto image = plat::read_module_image_file(std::filesystem::path(VELM_TEST_MODULE_DIR) / "RESTEST.DLL", &error);
    EXPECT_TRUE(image) << error;
    return image.value_or(plat::ModuleImage{});
}

// Whether the parser for a resource's type accepts `bytes`.
bool parses(WORD type, std::span<const BYTE> bytes) {
    switch (type) {
    case res::kTypeDialog: return res::parse_dialog_template(bytes).has_value();
    case res::kTypeMenu: return res::parse_menu_template(bytes).has_value();
    case res::kTypeBitmap: return res::parse_dib(bytes).has_value();
    case res::kTypeIcon: return res::parse_icon(bytes).has_value();
    case res::kTypeCursor: return res::parse_cursor(bytes).has_value();
    // The version parser returns a length, so the data counts as accepted only if that length
    // covers all of it.
    case res::kTypeVersion: return res::version_block_size(bytes) == bytes.size();
    // A type without a parser passes at every length. The cutting loop would then fail, so a new
    // numbered type in the library needs a parser here or an exemption there.
    default: return true;
    }
}

TEST(ResourcesFormatsTest, EveryShorterCopyOfACompiledResourceIsRefused) {
    const auto image = test_library_image();
    int checked = 0;
    for (const auto& resource : image.resources) {
        if (!resource.type.is_number()) continue;
        const WORD type = resource.type.number;
        SCOPED_TRACE("type " + std::to_string(type));
        if (type == res::kTypeString) {
            // A string block cut short still gives the strings that lie wholly inside it.
            auto whole = res::string_in_block(resource.data, 15);
            ASSERT_TRUE(whole);
            for (std::size_t n = 0; n < resource.data.size(); ++n)
                EXPECT_FALSE(res::string_in_block(std::span(resource.data).first(n), 15));
            continue;
        }
        // Custom data has no format that a parser could refuse.
        if (type == 300) continue;
        ASSERT_TRUE(parses(type, resource.data));
        ++checked;
        for (std::size_t n = 0; n < resource.data.size(); ++n) {
            // Each cut-off copy lives in its own buffer, so that a read past it is caught.
            Bytes cut(resource.data.begin(), resource.data.begin() + static_cast<std::ptrdiff_t>(n));
            // A menu cut right after its header reads as a menu bar without items, which is valid,
            // so this one length is exempt.
            const bool empty_menu_bar = type == res::kTypeMenu && n == res::kMenuHeaderSize;
            if (!empty_menu_bar) {
                EXPECT_FALSE(parses(type, cut)) << "length " << n;
            }
        }
    }
    // Guards against a loop that passes because it found nothing to check.
    EXPECT_EQ(checked, 6);  // dialog, menu, bitmap, icon, cursor, version
}

Bytes dialog_header(BYTE count, DWORD style = 0) {
    // The style goes low byte first, then come the item count, position 0,0, size 10 by 10, and
    // three zero bytes for an empty menu name, class name and caption: 16 bytes in all.
    Bytes b = {static_cast<BYTE>(style), static_cast<BYTE>(style >> 8), static_cast<BYTE>(style >> 16),
               static_cast<BYTE>(style >> 24), count, 0, 0, 0, 0, 10, 0, 10, 0, 0, 0, 0};
    return b;
}

Bytes dialog_item(BYTE class_code) {
    // Position, size 5 by 5, id 1, a visible child style, the class code, the text "a", and last
    // the length of the creation data, here 0. Tests rely on that length being the final byte.
    return {0, 0, 0, 0, 5, 0, 5, 0, 1, 0, 0, 0, 0, 0x50, class_code, 'a', 0, 0};
}

Bytes joined(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST(ResourcesFormatsTest, DamagedDialogsAreRefused) {
    // The intact form comes first, so that the refusals below can be put down to the damage.
    EXPECT_TRUE(res::parse_dialog_template(joined({dialog_header(1), dialog_item(0x80)})));
    EXPECT_FALSE(res::parse_dialog_template(joined({dialog_header(1), dialog_item(0x86)})));  // no such class
    EXPECT_FALSE(res::parse_dialog_template(joined({dialog_header(2), dialog_item(0x80)})));  // fewer items than counted
    EXPECT_FALSE(res::parse_dialog_template(dialog_header(0, 0x40)));                          // font flag, no font
    Bytes creation = joined({dialog_header(1), dialog_item(0x82)});
    creation.back() = 200;  // creation data longer than what follows
    EXPECT_FALSE(res::parse_dialog_template(creation));
    Bytes unterminated = dialog_header(0);
    unterminated.pop_back();  // the caption's terminator is missing
    EXPECT_FALSE(res::parse_dialog_template(unterminated));
}

TEST(ResourcesFormatsTest, DamagedMenusAreRefused) {
    // Popups nested past the limit, each with one item.
    Bytes deep = {0, 0, 0, 0};
    // Runs kMaxMenuDepth + 2 times. 0x90 joins MF_POPUP and MF_END, making each popup the last
    // item of its menu; a popup carries no id, so its text follows the flags directly.
    for (int i = 0; i <= res::kMaxMenuDepth + 1; ++i) deep.insert(deep.end(), {0x90, 0x00, 'p', 0});
    EXPECT_FALSE(res::parse_menu_template(deep));
    EXPECT_FALSE(res::parse_menu_template(Bytes{1, 0, 0, 0}));                      // unknown version
    EXPECT_FALSE(res::parse_menu_template(Bytes{0, 0, 9, 0, 1, 2}));                // header size past the end
    EXPECT_FALSE(res::parse_menu_template(Bytes{0, 0, 0, 0, 0x00, 0x00, 1, 0, 'a', 0}));  // no MF_END
    // The same layout as the line before but with MF_END (0x80) set, which is what makes it
    // complete.
    auto flat = res::parse_menu_template(Bytes{0, 0, 0, 0, 0x80, 0x00, 7, 0, 'a', 0});
    ASSERT_TRUE(flat);
    EXPECT_EQ((*flat)[0].id, 7);
}

// A node is a length word, a value length word left at 0, the key with its terminator, and padding
// to a multiple of 4. "ROOT" takes 4 + 5 = 9 bytes, padded to 12. A nonzero override replaces only
// the stated length, not the bytes.
Bytes version_node(const std::string& key, WORD length_override = 0) {
    Bytes b = {0, 0, 0, 0};
    b.insert(b.end(), key.begin(), key.end());
    b.push_back(0);
    while (b.size() % 4) b.push_back(0);
    const auto length = static_cast<WORD>(length_override ? length_override : b.size());
    b[0] = static_cast<BYTE>(length);
    b[1] = static_cast<BYTE>(length >> 8);
    return b;
}

TEST(ResourcesFormatsTest, DamagedVersionTreesAreRefused) {
    const Bytes good = version_node("ROOT");
    EXPECT_TRUE(res::find_version_value(good, "\\"));
    EXPECT_FALSE(res::find_version_value(version_node("ROOT", 3), "\\"));    // shorter than a header
    EXPECT_FALSE(res::find_version_value(version_node("ROOT", 200), "\\"));  // longer than the data
    Bytes no_terminator = {8, 0, 0, 0, 'A', 'B', 'C', 'D'};
    EXPECT_FALSE(res::find_version_value(no_terminator, "\\"));
    Bytes value_too_long = version_node("ROOT");
    // Byte 2 is the low byte of the value length: 50 in a node of 12 bytes.
    value_too_long[2] = 50;
    EXPECT_FALSE(res::find_version_value(value_too_long, "\\"));
    // A child that claims more than its parent holds.
    Bytes parent = version_node("P");
    Bytes child = version_node("C", 64);
    Bytes tree = joined({parent, child});
    // The parent's length grows from 8 to 16 to take in the child, so the outer node is consistent
    // and only the child's claim of 64 is wrong.
    tree[0] = static_cast<BYTE>(tree.size());
    EXPECT_FALSE(res::find_version_value(tree, "\\C"));
    EXPECT_FALSE(res::version_block_size(good));  // not a VS_VERSION_INFO root
}

// Writes 40 bytes whatever header_size says; that argument changes only the stated size, so a
// header can lie about itself.
Bytes dib_header(std::int32_t width, std::int32_t height, WORD bits, DWORD compression = 0, DWORD colours_used = 0,
                 DWORD header_size = 40) {
    Bytes b;
    auto u32 = [&](DWORD v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<BYTE>(v >> (8 * i)));
    };
    auto u16 = [&](WORD v) {
        b.push_back(static_cast<BYTE>(v));
        b.push_back(static_cast<BYTE>(v >> 8));
    };
    u32(header_size);
    u32(static_cast<DWORD>(width));
    // The cast keeps the bit pattern, so a height of -1 is stored as four 0xFF bytes.
    u32(static_cast<DWORD>(height));
    u16(1);
    u16(bits);
    u32(compression);
    for (int i = 0; i < 3; ++i) u32(0);
    u32(colours_used);
    u32(0);
    return b;
}

TEST(ResourcesFormatsTest, DamagedPicturesAreRefused) {
    Bytes one_bit = dib_header(8, 1, 1);
    // Two colours of 4 bytes each, then one row of 8 pixels, a single byte padded to 4.
    one_bit.resize(one_bit.size() + 8 + 4, 0);
    EXPECT_TRUE(res::parse_dib(one_bit));
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // The padding after the header is meant to keep shortage of data from being the cause where it
    // can: 8 bits need 1024 bytes of colours and 8 of pixels, well under 2000. Three colours are
    // too many because one bit can name only two.
    const Case cases[] = {
        {"two bits", joined({dib_header(8, 1, 2), Bytes(64, 0)})},
        {"compressed", joined({dib_header(8, 1, 8, 1), Bytes(2000, 0)})},
        {"top-down", joined({dib_header(8, -1, 1), Bytes(64, 0)})},
        {"no width", joined({dib_header(0, 1, 1), Bytes(64, 0)})},
        {"huge", joined({dib_header(100000, 1, 1), Bytes(64, 0)})},
        {"table too large", joined({dib_header(8, 1, 1, 0, 3), Bytes(64, 0)})},
        {"small header", joined({dib_header(8, 1, 1, 0, 0, 39), Bytes(64, 0)})},
        {"header past the end", joined({dib_header(8, 1, 1, 0, 0, 0xFFFFFFF0u), Bytes(64, 0)})},
    };
    for (const auto& c : cases) EXPECT_FALSE(res::parse_dib(c.bytes)) << c.what;

    // An icon's header counts the mask rows too, so its height must be even.
    EXPECT_FALSE(res::parse_icon(joined({dib_header(8, 3, 1), Bytes(64, 0)})));
    // A height of 2 means one picture row and one mask row: 8 bytes of colours, then 4 bytes for
    // each row.
    Bytes icon = joined({dib_header(8, 2, 1), Bytes(8 + 4 + 4, 0)});
    EXPECT_TRUE(res::parse_icon(icon));
    // A cursor is the same data after two words for the hot spot. The picture is 8 wide, so column
    // 7 is the last one inside and 8 is refused.
    EXPECT_TRUE(res::parse_cursor(joined({Bytes{7, 0, 0, 0}, icon})));
    EXPECT_FALSE(res::parse_cursor(joined({Bytes{8, 0, 0, 0}, icon})));  // hot spot outside
}

TEST(ResourcesFormatsTest, ResourceNamesFromTheApi) {
    EXPECT_EQ(res::resource_id_from(MAKEINTRESOURCE(14))->number, 14);
    EXPECT_EQ(res::resource_id_from("#65535")->number, 65535);
    // Ids are 16 bits wide, so 65535 is the largest; 65536 must be refused, not wrapped round to
    // 0.
    EXPECT_FALSE(res::resource_id_from("#65536"));
    EXPECT_FALSE(res::resource_id_from("#-1"));
    // Names are folded to upper case, which lets look-ups ignore case.
    EXPECT_EQ(res::resource_id_from("Drag")->name, "DRAG");
}

}  // namespace
