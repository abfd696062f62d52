// The binary layouts of compiled resources, as the resource compiler writes
// them and the platform reads them, with checked parsers. Every parser takes
// the bytes it may look at and refuses data that is truncated or damaged;
// none reads past the span it is given.
//
// String tables (type 6): block n (n >= 1) holds the strings with ids
//   16(n-1) .. 16n-1, in order; each is a length byte and that many
//   characters, no terminator. An absent string has length 0.
//
// Dialog templates (type 5):
//   DWORD style; BYTE item count; WORD x, y, cx, cy;
//   menu:    0 (none) | 0xFF, WORD id | zero-terminated name
//   class:   zero-terminated name, empty for the dialog class
//   caption: zero-terminated text
//   with DS_SETFONT: WORD point size; zero-terminated face name
//   then each item:
//   WORD x, y, cx, cy; WORD id; DWORD style;
//   class:   one byte 0x80..0x85 for a predefined class | zero-terminated name
//   text:    zero-terminated text ("#12" for an icon control whose icon is a number)
//   BYTE count of creation data, then that many bytes.
//
// Menu templates (type 4): WORD version 0, WORD header size 0, then items:
//   WORD flags; WORD id (absent with MF_POPUP); zero-terminated text. A popup's
//   items follow it; MF_END marks the last item of each level.
//
// Version information (type 16): a tree of nodes, each
//   WORD length (the node with its children, without trailing padding);
//   WORD value length; zero-terminated key; padding to 4 bytes; the value;
//   padding to 4 bytes; the children. Offsets are aligned from the start of
//   the block. The root is "VS_VERSION_INFO" with a VS_FIXEDFILEINFO value.
//
// Bitmaps (type 2): a device-independent bitmap: BITMAPINFOHEADER (40
//   bytes), a colour table of 2^bits RGBQUADs for 1, 4 and 8 bits (none for
//   24), then the rows bottom-up, each padded to 4 bytes.
//
// Icons (type 3) hold one image each: BITMAPINFOHEADER whose height is twice
//   the icon's, the colour table, the colour (XOR) rows, then the 1-bit AND
//   mask rows (1 = screen shows through), both bottom-up and padded to 4
//   bytes. Cursors (type 1) are the same preceded by WORD hot spot x, y.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/module_image.h"
#include "win16/types.h"

namespace plat::res {

// Resource type numbers.
inline constexpr WORD kTypeCursor = 1;
inline constexpr WORD kTypeBitmap = 2;
inline constexpr WORD kTypeIcon = 3;
inline constexpr WORD kTypeMenu = 4;
inline constexpr WORD kTypeDialog = 5;
inline constexpr WORD kTypeString = 6;
inline constexpr WORD kTypeFontDir = 7;
inline constexpr WORD kTypeFont = 8;
inline constexpr WORD kTypeAccelerator = 9;
inline constexpr WORD kTypeRcData = 10;
inline constexpr WORD kTypeGroupCursor = 12;
inline constexpr WORD kTypeGroupIcon = 14;
inline constexpr WORD kTypeVersion = 16;

// ---- little-endian access ----

inline WORD read_u16(const BYTE* p) { return static_cast<WORD>(p[0] | (p[1] << 8)); }
inline DWORD read_u32(const BYTE* p) { return read_u16(p) | (static_cast<DWORD>(read_u16(p + 2)) << 16); }

// ---- resource names ----

// A name or type as the API passes it: a number from MAKEINTRESOURCE, a
// "#123" text, or a name (compared in upper case). Null for a null pointer
// that is not a number, or a "#" text that is not a number.
std::optional<ResourceId> resource_id_from(LPCSTR name);

// ---- string tables ----

inline constexpr int kStringsPerBlock = 16;
inline WORD string_block_of(UINT id) { return static_cast<WORD>((id >> 4) + 1); }
inline int string_index_of(UINT id) { return static_cast<int>(id & 0x0F); }
// The string at `index` (0..15) of a block; empty when the block ends before it.
std::optional<std::string_view> string_in_block(std::span<const BYTE> block, int index);

// ---- dialog templates ----

inline constexpr DWORD kDsSetFont = 0x40;
inline constexpr BYTE kMenuOrdinalMarker = 0xFF;
// Predefined control classes, as a byte in a dialog item.
inline constexpr BYTE kClassButton = 0x80;
inline constexpr BYTE kClassEdit = 0x81;
inline constexpr BYTE kClassStatic = 0x82;
inline constexpr BYTE kClassListBox = 0x83;
inline constexpr BYTE kClassScrollBar = 0x84;
inline constexpr BYTE kClassComboBox = 0x85;
inline constexpr struct {
    BYTE code;
    std::string_view name;
} kPredefinedClasses[] = {
    {kClassButton, "BUTTON"},     {kClassEdit, "EDIT"},           {kClassStatic, "STATIC"},
    {kClassListBox, "LISTBOX"},   {kClassScrollBar, "SCROLLBAR"}, {kClassComboBox, "COMBOBOX"},
};
// The window class name behind a predefined class byte ("BUTTON"); null for another byte.
inline const char* predefined_class_name(BYTE code) {
    for (const auto& c : kPredefinedClasses)
        if (c.code == code) return c.name.data();
    return nullptr;
}
// The byte of a predefined class named without regard to case; 0 for another name.
inline BYTE predefined_class_code(std::string_view name) {
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (const auto& c : kPredefinedClasses)
        if (std::equal(name.begin(), name.end(), c.name.begin(), c.name.end(),
                       [&](char a, char b) { return upper(a) == b; }))
            return c.code;
    return 0;
}

// The size of the fixed part of a dialog header and of an item.
inline constexpr std::size_t kDialogHeaderFixedSize = 13;
inline constexpr std::size_t kDialogItemFixedSize = 14;

struct DialogItem {
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    WORD id = 0;
    DWORD style = 0;
    std::string class_name;  // "BUTTON", "EDIT", ... for predefined classes
    std::string text;
    std::vector<BYTE> creation_data;
};

struct DialogTemplate {
    DWORD style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    ResourceId menu;  // number 0 and no name: no menu
    bool has_menu = false;
    std::string class_name;  // empty: the dialog class
    std::string caption;
    bool has_font = false;
    WORD point_size = 0;
    std::string face_name;
    std::vector<DialogItem> items;
};

std::optional<DialogTemplate> parse_dialog_template(std::span<const BYTE> bytes, std::string* error = nullptr);

// ---- menu templates ----

inline constexpr WORD kMfGrayed = 0x0001;
inline constexpr WORD kMfDisabled = 0x0002;
inline constexpr WORD kMfBitmap = 0x0004;
inline constexpr WORD kMfChecked = 0x0008;
inline constexpr WORD kMfPopup = 0x0010;
inline constexpr WORD kMfMenuBarBreak = 0x0020;
inline constexpr WORD kMfMenuBreak = 0x0040;
inline constexpr WORD kMfEnd = 0x0080;
inline constexpr WORD kMfHelp = 0x4000;
inline constexpr std::size_t kMenuHeaderSize = 4;
// Popups nest at most this deep; deeper templates are refused.
inline constexpr int kMaxMenuDepth = 16;

struct MenuNode {
    WORD flags = 0;  // without MF_END
    WORD id = 0;     // 0 for popups and separators
    std::string text;
    std::vector<MenuNode> children;  // the items of a popup

    bool is_popup() const { return (flags & kMfPopup) != 0; }
    bool is_separator() const { return !is_popup() && id == 0 && text.empty() && (flags & ~kMfHelp) == 0; }
};

// The items of the menu bar (or of a menu used as a popup).
std::optional<std::vector<MenuNode>> parse_menu_template(std::span<const BYTE> bytes, std::string* error = nullptr);

// ---- version information ----

inline constexpr DWORD kFixedFileInfoSignature = 0xFEEF04BD;
inline constexpr DWORD kFixedFileInfoStructVersion = 0x00010000;
inline constexpr std::size_t kFixedFileInfoSize = 52;
inline constexpr const char* kVersionRootKey = "VS_VERSION_INFO";
inline constexpr std::size_t kVersionNodeHeaderSize = 4;

inline constexpr std::size_t align4(std::size_t n) { return (n + 3) & ~std::size_t{3}; }

struct VersionNode {
    std::string_view key;
    std::span<const BYTE> value;
    std::span<const BYTE> children;  // the child nodes' bytes, offsets kept aligned
    std::size_t length = 0;          // the node's length field
};

// The node at `offset` of `block`; empty when it does not fit.
std::optional<VersionNode> version_node_at(std::span<const BYTE> block, std::size_t offset);
// The value under `path`: "\" for the root's fixed information,
// "\StringFileInfo\040904E4\FileVersion", ...; keys compared without regard
// to case. Empty when a node is missing or damaged.
std::optional<std::span<const BYTE>> find_version_value(std::span<const BYTE> block, std::string_view path);
// The length of the version block that starts `bytes` (its root's length),
// when the root fits in `bytes`, carries the root key and a fixed-information value
// with the right signature.
std::optional<std::size_t> version_block_size(std::span<const BYTE> bytes);

struct FixedFileInfo {
    DWORD signature = 0;
    DWORD struct_version = 0;
    DWORD file_version_ms = 0, file_version_ls = 0;
    DWORD product_version_ms = 0, product_version_ls = 0;
    DWORD file_flags_mask = 0, file_flags = 0;
    DWORD file_os = 0, file_type = 0, file_subtype = 0;
    DWORD file_date_ms = 0, file_date_ls = 0;
};
std::optional<FixedFileInfo> parse_fixed_file_info(std::span<const BYTE> value);

// ---- bitmaps, icons, cursors ----

inline constexpr std::size_t kBitmapInfoHeaderSize = 40;
inline constexpr std::size_t kRgbQuadSize = 4;
inline constexpr std::size_t kCursorHotSpotSize = 4;
// Pictures larger than this on a side are refused as damaged.
inline constexpr int kMaxPictureSide = 4096;

inline std::size_t dib_stride(int width, int bits) {
    return ((static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31) / 32) * 4;
}

struct DibView {
    int width = 0;
    int height = 0;  // rows in `bits` (for icons: the image's own height)
    int bit_count = 0;
    std::span<const BYTE> colours;  // RGBQUADs (blue, green, red, 0)
    std::span<const BYTE> bits;     // bottom-up rows of `stride` bytes
    std::size_t stride = 0;

    // The colour of a pixel (x, y from the top left) as 0x00BBGGRR.
    COLORREF pixel(int x, int y) const;
};

// A device-independent bitmap (no file header). Only uncompressed 1-, 4-,
// 8- and 24-bit pictures are accepted.
std::optional<DibView> parse_dib(std::span<const BYTE> bytes, std::string* error = nullptr);

struct IconView {
    DibView image;
    std::span<const BYTE> mask;  // 1-bit bottom-up rows of `mask_stride` bytes
    std::size_t mask_stride = 0;
    int hot_x = 0, hot_y = 0;  // cursors only

    // True where the AND mask lets the screen through (x, y from the top left).
    bool transparent(int x, int y) const;
};

std::optional<IconView> parse_icon(std::span<const BYTE> bytes, std::string* error = nullptr);
std::optional<IconView> parse_cursor(std::span<const BYTE> bytes, std::string* error = nullptr);

}  // namespace plat::res

// ---- look-up in a module image (what the resource functions use) ----

namespace plat::res {

// The resource of `image` with that name and type, as the API passes them.
const ResourceEntry* find_resource(const ModuleImage& image, LPCSTR name, LPCSTR type);
// LoadString on one image: at most size - 1 characters and a zero; the count copied.
int load_string(const ModuleImage& image, UINT id, LPSTR buffer, int size);
// The bytes behind a handle from LoadResource; empty for any other handle.
std::span<const BYTE> loaded_resource_bytes(HGLOBAL handle);

}  // namespace plat::res
