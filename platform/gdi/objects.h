// The drawing objects behind GDI handles, and looking them up.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/handles.h"
#include "region.h"
#include "surface.h"
#include "win16/gdi.h"

namespace plat::gdi {

struct GdiObject : Object {
    bool stock = false;
    // How many device contexts have the object selected right now.
    int selections = 0;
};

struct PenObject : GdiObject {
    LOGPEN pen{};
};

struct BrushObject : GdiObject {
    LOGBRUSH brush{};
    // Pattern brushes keep a copy of the top-left 8 x 8 pixels of their bitmap.
    std::optional<Surface> pattern;
};

struct SizedFont;
struct FontObject : GdiObject {
    LOGFONT font{};
    std::shared_ptr<SizedFont> realized;  // found on first use
};

struct BitmapObject : GdiObject {
    Surface surface;
    HDC selected_into = 0;
};

struct PaletteObject : GdiObject {
    std::vector<PALETTEENTRY> entries;
    // System palette index of each entry, set when the palette is realised
    // on an 8-bit display.
    std::vector<BYTE> mapping;
    bool realized = false;
};

struct RegionObject : GdiObject {
    Region region;
};

struct IconObject : GdiObject {
    Surface and_mask;   // 1 bit: 1 lets the screen show through
    Surface xor_image;  // monochrome or in a colour depth
    bool cursor = false;
    POINT hot_spot{0, 0};
};

inline constexpr int kPatternSide = 8;

template <class T>
T* find_object(HGDIOBJ handle, ObjectKind kind) {
    return handles().find<T>(handle, kind);
}
inline PenObject* find_pen(HPEN h) { return find_object<PenObject>(h, ObjectKind::Pen); }
inline BrushObject* find_brush(HBRUSH h) { return find_object<BrushObject>(h, ObjectKind::Brush); }
inline FontObject* find_font(HFONT h) { return find_object<FontObject>(h, ObjectKind::Font); }
inline BitmapObject* find_bitmap(HBITMAP h) { return find_object<BitmapObject>(h, ObjectKind::Bitmap); }
inline PaletteObject* find_palette(HPALETTE h) { return find_object<PaletteObject>(h, ObjectKind::Palette); }
inline RegionObject* find_region(HRGN h) { return find_object<RegionObject>(h, ObjectKind::Region); }
IconObject* find_icon(HICON h);  // icons and cursors
GdiObject* find_gdi_object(HGDIOBJ h);

// Puts a new object in the handle table; 0 when the table is full.
template <class T>
WORD add_object(ObjectKind kind, std::shared_ptr<T> object) {
    return handles().add(kind, std::move(object));
}

// The stock objects of the running system, made on first use.
HGDIOBJ stock_object(int index);
// The one-pixel monochrome bitmap that a new memory device context holds.
HBITMAP default_bitmap();

}  // namespace plat::gdi
