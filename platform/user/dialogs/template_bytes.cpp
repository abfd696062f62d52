/*
 * Writes a dialog description out as the packed bytes of a dialog template, and copies such bytes
 * into a movable global block that the caller then owns.
 */
#include <cstring>

#include "platform/byte_writer.h"
#include "platform/dialog_template.h"
#include "win16/win16.h"

namespace plat {

std::vector<BYTE> dialog_template_bytes(const TemplateDialog& dialog) {
    ByteWriter w;
    const bool has_font = !dialog.face.empty();
    // DS_SETFONT tells a reader that a point size and face follow the caption, so the flag and
    // those two fields must be written together or not at all.
    w.u32(dialog.style | (has_font ? DS_SETFONT : 0));
    w.u8(static_cast<BYTE>(dialog.controls.size()));
    for (int v : {dialog.x, dialog.y, dialog.cx, dialog.cy}) w.u16(static_cast<WORD>(v));
    w.u8(0);  // no menu
    w.u8(0);  // the dialog class
    w.text(dialog.caption);
    if (has_font) {
        w.u16(dialog.point_size);
        w.text(dialog.face);
    }
    for (const TemplateControl& c : dialog.controls) {
        for (int v : {c.x, c.y, c.cx, c.cy}) w.u16(static_cast<WORD>(v));
        w.u16(c.id);
        w.u32(c.style);
        w.u8(c.class_code);
        w.text(c.text);
        w.u8(0);  // no creation data
    }
    return w.bytes;
}

// Gives 0 when allocating or locking fails, and keeps no block in either case.
HGLOBAL block_holding(const std::vector<BYTE>& bytes) {
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(bytes.size()));
    if (!block) return 0;
    void* at = GlobalLock(block);
    if (!at) {
        GlobalFree(block);
        return 0;
    }
    std::memcpy(at, bytes.data(), bytes.size());
    GlobalUnlock(block);
    return block;
}

}  // namespace plat
