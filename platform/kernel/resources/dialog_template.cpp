/*
 * Decodes a binary dialog template into a DialogTemplate: the fixed header, then menu, class and
 * caption, an optional font, and finally the items. No field has a stored offset, so each must be
 * read in order and in full to find the next one. The first failed read gives up the whole dialog
 * with an error text.
 */
#include "byte_reader.h"
#include "platform/resource_formats.h"

namespace plat::res {

namespace {


bool read_menu_name(ByteReader& r, DialogTemplate& dialog) {
    // The marker byte announces a menu number; anything else is a menu name, where a single zero
    // byte means no menu.
    if (r.peek() == kMenuOrdinalMarker) {
        BYTE marker = 0;
        r.u8(marker);
        dialog.has_menu = true;
        return r.u16(dialog.menu.number);
    }
    if (!r.text(dialog.menu.name)) return false;
    dialog.has_menu = !dialog.menu.name.empty();
    return true;
}

bool read_item(ByteReader& r, DialogItem& item) {
    if (!r.i16(item.x) || !r.i16(item.y) || !r.i16(item.cx) || !r.i16(item.cy) || !r.u16(item.id) ||
        !r.u32(item.style))
        return false;
    // At the end peek() would return 0, which looks like the start of a class name.
    if (r.left() == 0) return false;
    // A first byte with the high bit set is a code for a predefined class and not text; unknown
    // codes are refused.
    if (r.peek() & 0x80) {
        BYTE code = 0;
        r.u8(code);
        const char* name = predefined_class_name(code);
        if (name == nullptr) return false;
        item.class_name = name;
    } else if (!r.text(item.class_name)) {
        return false;
    }
    BYTE extra = 0;
    std::span<const BYTE> data;
    if (!r.text(item.text) || !r.u8(extra) || !r.take(extra, data)) return false;
    // Copied, so the item does not depend on the resource bytes.
    item.creation_data.assign(data.begin(), data.end());
    return true;
}

}  // namespace

std::optional<DialogTemplate> parse_dialog_template(std::span<const BYTE> bytes, std::string* error) {
    ByteReader r(bytes);
    DialogTemplate dialog;
    BYTE count = 0;
    if (!r.u32(dialog.style) || !r.u8(count) || !r.i16(dialog.x) || !r.i16(dialog.y) || !r.i16(dialog.cx) ||
        !r.i16(dialog.cy))
        return refuse<DialogTemplate>(error, "dialog header is truncated");
    if (!read_menu_name(r, dialog) || !r.text(dialog.class_name) || !r.text(dialog.caption))
        return refuse<DialogTemplate>(error, "dialog header is truncated");
    // The font fields exist only with this style bit; reading them without it would shift every
    // item.
    if (dialog.style & kDsSetFont) {
        dialog.has_font = true;
        if (!r.u16(dialog.point_size) || !r.text(dialog.face_name))
            return refuse<DialogTemplate>(error, "dialog font is truncated");
    }
    // The count is a single byte, so damaged data can ask for at most 255 items.
    dialog.items.resize(count);
    for (auto& item : dialog.items)
        if (!read_item(r, item)) return refuse<DialogTemplate>(error, "dialog item is truncated or damaged");
    return dialog;
}

}  // namespace plat::res
