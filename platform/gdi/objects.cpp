// Stock objects, pens, brushes, and the calls every kind of object shares.
#include "objects.h"

#include <algorithm>
#include <cstring>

#include "device_context.h"
#include "gdi_state.h"
#include "platform/screen.h"

namespace plat::gdi {

namespace {

// The stock flag is what makes DeleteObject leave the object in the table, UnrealizeObject keep a
// palette's mapping, and select_bitmap allow one bitmap in several contexts. It is set before the
// object gets its handle.
template <class T>
HGDIOBJ add_stock(ObjectKind kind, std::shared_ptr<T> object) {
    object->stock = true;
    return add_object(kind, std::move(object));
}

HGDIOBJ make_stock_brush(UINT style, COLORREF color) {
    auto brush = std::make_shared<BrushObject>();
    brush->brush = LOGBRUSH{style, color, 0};
    return add_stock(ObjectKind::Brush, brush);
}

HGDIOBJ make_stock_pen(UINT style, COLORREF color) {
    auto pen = std::make_shared<PenObject>();
    pen->pen = LOGPEN{style, POINT{1, 0}, color};
    return add_stock(ObjectKind::Pen, pen);
}

// The face name starts out zeroed with the rest of LOGFONT, so copying at most LF_FACESIZE - 1
// characters leaves the terminating zero in place even for a name that is too long.
HGDIOBJ make_stock_font(const char* face, int height, int weight, BYTE pitch_and_family) {
    auto font = std::make_shared<FontObject>();
    font->font.lfHeight = height;
    font->font.lfWeight = weight;
    font->font.lfPitchAndFamily = pitch_and_family;
    std::strncpy(font->font.lfFaceName, face, LF_FACESIZE - 1);
    return add_stock(ObjectKind::Font, font);
}

// Static colours hold red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; each cast keeps
// the low byte, so 0x00C08040 becomes C0, 80, 40. Entries and mapping are filled in the same
// order, since palette_system_index looks both up by one index. Marking the palette realised lets
// it use that mapping at once.
HGDIOBJ make_default_palette() {
    auto palette = std::make_shared<PaletteObject>();
    for (std::uint32_t rgb : static_colors())
        palette->entries.push_back(PALETTEENTRY{static_cast<BYTE>(rgb >> 16), static_cast<BYTE>(rgb >> 8),
                                                static_cast<BYTE>(rgb), 0});
    for (int i = 0; i < kStaticColorCount; ++i) palette->mapping.push_back(static_cast<BYTE>(static_index(i)));
    palette->realized = true;
    return add_stock(ObjectKind::Palette, palette);
}

// Character heights of the stock fonts, in pixels.
constexpr int kSystemFontHeight = -11;
constexpr int kFixedFontHeight = -12;

// Indexes that share a case still get separate objects, because stock_object keeps one slot for
// each index. An index without a case gives 0, which leaves its slot empty, so the next request
// comes here again.
HGDIOBJ make_stock(int index) {
    switch (index) {
    case WHITE_BRUSH: return make_stock_brush(BS_SOLID, 0xFFFFFF);
    case LTGRAY_BRUSH: return make_stock_brush(BS_SOLID, 0xC0C0C0);
    case GRAY_BRUSH: return make_stock_brush(BS_SOLID, 0x808080);
    case DKGRAY_BRUSH: return make_stock_brush(BS_SOLID, 0x404040);
    case BLACK_BRUSH: return make_stock_brush(BS_SOLID, 0x000000);
    case NULL_BRUSH: return make_stock_brush(BS_NULL, 0);
    case WHITE_PEN: return make_stock_pen(PS_SOLID, 0xFFFFFF);
    case BLACK_PEN: return make_stock_pen(PS_SOLID, 0x000000);
    case NULL_PEN: return make_stock_pen(PS_NULL, 0);
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT: return make_stock_font("Courier", kFixedFontHeight, FW_NORMAL, FIXED_PITCH | FF_MODERN);
    case ANSI_VAR_FONT: return make_stock_font("MS Sans Serif", kSystemFontHeight, FW_NORMAL, VARIABLE_PITCH | FF_SWISS);
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT: return make_stock_font("System", kSystemFontHeight, FW_BOLD, VARIABLE_PITCH | FF_SWISS);
    case DEFAULT_PALETTE: return make_default_palette();
    default: return 0;
    }
}

// A null buffer asks for the full size and copies nothing. Otherwise the count is held between 0
// and the source size, so a buffer size of 10 for a 2-byte source copies 2 bytes and returns 2.
int copy_out(const void* source, int source_size, int size, void* buffer) {
    if (buffer == nullptr) return source_size;
    const int count = std::clamp(size, 0, source_size);
    std::memcpy(buffer, source, static_cast<std::size_t>(count));
    return count;
}

// The modulo repeats a bitmap smaller than 8 pixels: with a width of 4, column 5 reads column 1.
// From a larger bitmap only the top-left corner is taken. Width and height must be at least 1, as
// both are divisors. The pixels are copied, so the brush does not depend on the bitmap afterwards.
Surface pattern_from(const Surface& bitmap) {
    Surface pattern(kPatternSide, kPatternSide, bitmap.depth);
    for (int y = 0; y < kPatternSide; ++y)
        for (int x = 0; x < kPatternSide; ++x) pattern.row(y)[x] = bitmap.row(y % bitmap.height)[x % bitmap.width];
    return pattern;
}

HBRUSH add_brush(const LOGBRUSH& logical, std::optional<Surface> pattern = std::nullopt) {
    auto brush = std::make_shared<BrushObject>();
    brush->brush = logical;
    brush->pattern = std::move(pattern);
    return add_object(ObjectKind::Brush, brush);
}

}  // namespace

// The slot is a reference into the shared state, so the handle made on the first request is stored
// there and later requests return the same one. The range check must come before the array access.
HGDIOBJ stock_object(int index) {
    if (index < 0 || index >= kStockObjectCount) return 0;
    HGDIOBJ& slot = state().stock[static_cast<std::size_t>(index)];
    if (slot == 0) slot = make_stock(index);
    return slot;
}

HBITMAP default_bitmap() {
    GdiState& s = state();
    if (s.default_bitmap == 0) {
        auto bitmap = std::make_shared<BitmapObject>();
        bitmap->surface = Surface(1, 1, 1);
        // Every memory context may hold this bitmap at the same time. As a stock object it passes
        // the check in select_bitmap that ties other bitmaps to a single context.
        bitmap->stock = true;
        s.default_bitmap = add_object(ObjectKind::Bitmap, bitmap);
    }
    return s.default_bitmap;
}

// Icons and cursors share IconObject but are separate kinds in the handle table, so a miss under
// the first kind is followed by a lookup under the second.
IconObject* find_icon(HICON h) {
    if (auto* icon = find_object<IconObject>(h, ObjectKind::Icon)) return icon;
    return find_object<IconObject>(h, ObjectKind::Cursor);
}

// The cast is valid only for kinds whose objects derive from GdiObject, so the kind is checked
// before it. A new kind of drawing object needs a case here, or DeleteObject and the selection
// counts will pass it by.
GdiObject* find_gdi_object(HGDIOBJ h) {
    switch (handles().kind(h)) {
    case ObjectKind::Bitmap:
    case ObjectKind::Brush:
    case ObjectKind::Pen:
    case ObjectKind::Font:
    case ObjectKind::Palette:
    case ObjectKind::Region:
    case ObjectKind::Icon:
    case ObjectKind::Cursor: return static_cast<GdiObject*>(handles().find(h));
    default: return nullptr;
    }
}

}  // namespace plat::gdi

using namespace plat;
using namespace plat::gdi;

HGDIOBJ GetStockObject(int index) { return stock_object(index); }

// Going through CreatePenIndirect gives both calls the same checks. A negative style turns into a
// large unsigned value there and is refused by the upper bound alone.
HPEN CreatePen(int style, int width, COLORREF color) {
    const LOGPEN pen{static_cast<UINT>(style), POINT{width, 0}, color};
    return CreatePenIndirect(&pen);
}

HPEN CreatePenIndirect(const LOGPEN* logical) {
    if (logical == nullptr || logical->lopnStyle > PS_INSIDEFRAME) return 0;
    auto pen = std::make_shared<PenObject>();
    pen->pen = *logical;
    // A negative width becomes 0, so -3 is stored as 0. Only x carries the width; y is cleared so
    // that GetObject does not hand back whatever the caller left in it.
    pen->pen.lopnWidth.x = std::max(0, pen->pen.lopnWidth.x);
    pen->pen.lopnWidth.y = 0;
    return add_object(ObjectKind::Pen, pen);
}

HBRUSH CreateSolidBrush(COLORREF color) { return add_brush(LOGBRUSH{BS_SOLID, color, 0}); }

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return 0;
    return add_brush(LOGBRUSH{BS_HATCHED, color, hatch});
}

// The bitmap handle is kept in lbHatch, where CreateBrushIndirect also expects it, and GetObject
// reports it. Painting uses the copied pattern instead, so later changes to the bitmap do not show
// in the brush.
HBRUSH CreatePatternBrush(HBITMAP bitmap) {
    const BitmapObject* source = find_bitmap(bitmap);
    if (source == nullptr) return 0;
    return add_brush(LOGBRUSH{BS_PATTERN, 0, static_cast<int>(bitmap)}, pattern_from(source->surface));
}

// The meaning of lbHatch depends on the style: a hatch number for BS_HATCHED, a bitmap handle for
// BS_PATTERN. Those styles go through their own creation calls and so get the same checks; a null
// brush drops the caller's colour and hatch.
HBRUSH CreateBrushIndirect(const LOGBRUSH* logical) {
    if (logical == nullptr) return 0;
    switch (logical->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(logical->lbColor);
    case BS_NULL: return add_brush(LOGBRUSH{BS_NULL, 0, 0});
    case BS_HATCHED: return CreateHatchBrush(logical->lbHatch, logical->lbColor);
    case BS_PATTERN: return CreatePatternBrush(static_cast<HBITMAP>(logical->lbHatch));
    default: return 0;
    }
}

// The order of the tests decides the answer. Icons and cursors are refused first, then a stock
// object reports success without being removed, even while selected. Any other object is refused
// while a device context holds it, because that context still stores its handle.
BOOL DeleteObject(HGDIOBJ handle) {
    GdiObject* object = find_gdi_object(handle);
    if (object == nullptr) return FALSE;
    const ObjectKind kind = handles().kind(handle);
    if (kind == ObjectKind::Icon || kind == ObjectKind::Cursor) return FALSE;
    if (object->stock) return TRUE;  // stock objects stay
    if (object->selections > 0) return FALSE;
    return handles().remove(handle) ? TRUE : FALSE;
}

// The kind is settled before each lookup, which is why the found objects are used without a null
// test. A negative size fails even with a null buffer; a caller asking for the required size
// passes a null buffer with a size of 0 or more.
int GetObject(HGDIOBJ handle, int size, void* buffer) {
    if (size < 0) return 0;
    switch (handles().kind(handle)) {
    case ObjectKind::Pen: return copy_out(&find_pen(handle)->pen, sizeof(LOGPEN), size, buffer);
    case ObjectKind::Brush: return copy_out(&find_brush(handle)->brush, sizeof(LOGBRUSH), size, buffer);
    case ObjectKind::Font: return copy_out(&find_font(handle)->font, sizeof(LOGFONT), size, buffer);
    case ObjectKind::Palette: {
        // For a palette the result is the number of entries, as one WORD, and not the entries
        // themselves.
        const WORD count = static_cast<WORD>(find_palette(handle)->entries.size());
        return copy_out(&count, sizeof(count), size, buffer);
    }
    case ObjectKind::Bitmap: {
        const Surface& surface = find_bitmap(handle)->surface;
        BITMAP info{};
        info.bmWidth = surface.width;
        info.bmHeight = surface.height;
        // Rows are reported as padded to whole 16-bit words. A width of 10 at 1 bit gives (10 +
        // 15) / 16 = 1 word, or 2 bytes; a width of 5 at 24 bits gives 135 / 16 = 8 words, or 16
        // bytes.
        info.bmWidthBytes = ((surface.width * surface.depth + 15) / 16) * 2;
        info.bmPlanes = 1;
        info.bmBitsPixel = static_cast<BYTE>(surface.depth);
        return copy_out(&info, sizeof(BITMAP), size, buffer);
    }
    default: return 0;
    }
}

BOOL UnrealizeObject(HGDIOBJ handle) {
    // Brushes are realised afresh at every use, so only palettes keep a realisation.
    switch (handles().kind(handle)) {
    case ObjectKind::Brush: return TRUE;
    case ObjectKind::Palette: {
        PaletteObject* palette = find_palette(handle);
        // Clearing the flag makes palette_system_index search for the nearest colour until the
        // palette is realised again. The stock palette keeps its mapping, which was fixed when it
        // was made.
        if (!palette->stock) palette->realized = false;
        return TRUE;
    }
    default: return FALSE;
    }
}

namespace {

// The slot is a reference into the context's state and is updated in place. Selecting the object
// already held takes its count from 1 to 0 and back to 1, so the balance stays right. A handle
// that no longer names an object is left out of the counting.
HGDIOBJ swap_selection(DeviceContext& dc, HDC handle, HGDIOBJ& slot, HGDIOBJ object) {
    const HGDIOBJ previous = slot;
    if (GdiObject* old = find_gdi_object(previous)) --old->selections;
    slot = object;
    if (GdiObject* fresh = find_gdi_object(object)) ++fresh->selections;
    return previous;
}

// Bitmaps go into memory contexts only, and one that is not stock belongs to a single context at a
// time. Selecting it again into the same context is allowed. The caller has already checked the
// kind, so the bitmap is known to exist.
HGDIOBJ select_bitmap(DeviceContext& dc, HDC handle, HBITMAP bitmap) {
    BitmapObject* fresh = find_bitmap(bitmap);
    if (dc.kind() != DcKind::Memory) return 0;
    if (!fresh->stock && fresh->selected_into != 0 && fresh->selected_into != handle) return 0;
    // Looked up before the swap, because the swap overwrites the handle in the context's state.
    BitmapObject* old = find_bitmap(dc.state().bitmap);
    const HGDIOBJ previous = swap_selection(dc, handle, dc.state().bitmap, bitmap);
    // This must run before the new owner is recorded. When the same bitmap is selected again its
    // count is back at 1 here, so its ownership is kept.
    if (old != nullptr && old->selections <= 0) old->selected_into = 0;
    if (!fresh->stock) fresh->selected_into = handle;
    // The context now draws on another surface, possibly of another size, so a clip worked out for
    // the old one cannot be kept.
    dc.invalidate_clip();
    return previous;
}

}  // namespace

// Pens, brushes, fonts and bitmaps return the handle they replace, which the caller needs to
// restore the selection. A region instead goes to SelectClipRgn and returns that call's result, so
// it must not be passed back as an object. Palettes are not accepted here and give 0.
HGDIOBJ SelectObject(HDC handle, HGDIOBJ object) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr) return 0;
    switch (handles().kind(object)) {
    case ObjectKind::Pen: return swap_selection(*dc, handle, dc->state().pen, object);
    case ObjectKind::Brush: return swap_selection(*dc, handle, dc->state().brush, object);
    case ObjectKind::Font: return swap_selection(*dc, handle, dc->state().font, object);
    case ObjectKind::Bitmap: return select_bitmap(*dc, handle, object);
    case ObjectKind::Region: return static_cast<HGDIOBJ>(SelectClipRgn(handle, object));
    default: return 0;
    }
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    auto region = std::make_shared<RegionObject>();
    region->region = Region(normalized(left, top, right, bottom));
    return add_object(ObjectKind::Region, region);
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
    if (rect == nullptr) return 0;
    return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

// The destination must already exist, and its old contents are replaced. Each result is worked out
// before it is assigned, so the destination may also be one of the sources. RGN_COPY ignores the
// second region, which may then be invalid. On ERROR the destination is unchanged.
int CombineRgn(HRGN destination, HRGN first, HRGN second, int mode) {
    RegionObject* out = find_region(destination);
    const RegionObject* a = find_region(first);
    const RegionObject* b = find_region(second);
    if (out == nullptr || a == nullptr || (mode != RGN_COPY && b == nullptr)) return ERROR;
    switch (mode) {
    case RGN_AND: out->region = a->region.intersected(b->region); break;
    case RGN_OR: out->region = a->region.united(b->region); break;
    case RGN_XOR: out->region = a->region.xored(b->region); break;
    case RGN_DIFF: out->region = a->region.subtracted(b->region); break;
    case RGN_COPY: out->region = a->region; break;
    default: return ERROR;
    }
    return out->region.type();
}

BOOL SetRectRgn(HRGN handle, int left, int top, int right, int bottom) {
    RegionObject* region = find_region(handle);
    if (region == nullptr) return FALSE;
    region->region = Region(normalized(left, top, right, bottom));
    return TRUE;
}

// On ERROR the caller's rectangle is left as it was.
int GetRgnBox(HRGN handle, RECT* box) {
    const RegionObject* region = find_region(handle);
    if (region == nullptr || box == nullptr) return ERROR;
    *box = region->region.box();
    return region->region.type();
}

BOOL PtInRegion(HRGN handle, int x, int y) {
    const RegionObject* region = find_region(handle);
    return region != nullptr && region->region.contains(x, y) ? TRUE : FALSE;
}

int OffsetRgn(HRGN handle, int dx, int dy) {
    RegionObject* region = find_region(handle);
    if (region == nullptr) return ERROR;
    region->region.offset_by(dx, dy);
    return region->region.type();
}

// Any overlap counts; the rectangle need not lie inside the region. For a region from 0,0 to
// 10,10, the rectangle 5,5 to 20,20 gives TRUE.
BOOL RectInRegion(HRGN handle, const RECT* rect) {
    const RegionObject* region = find_region(handle);
    if (region == nullptr || rect == nullptr) return FALSE;
    return region->region.intersected(Region(normalized(rect->left, rect->top, rect->right, rect->bottom))).empty() ? FALSE : TRUE;
}

// The exclusive or keeps the points that lie in just one of the regions, so an empty result means
// equal areas. Two empty regions are equal, while an invalid handle gives FALSE.
BOOL EqualRgn(HRGN first, HRGN second) {
    const RegionObject* a = find_region(first);
    const RegionObject* b = find_region(second);
    if (a == nullptr || b == nullptr) return FALSE;
    return a->region.xored(b->region).empty() ? TRUE : FALSE;
}

namespace plat::gdi {

// An invalid handle gives an empty list, the same as a region with no area, so callers cannot tell
// the two apart.
std::vector<RECT> region_rects(HRGN handle) {
    const RegionObject* region = find_region(handle);
    return region != nullptr ? region->region.rects() : std::vector<RECT>{};
}

}  // namespace plat::gdi
