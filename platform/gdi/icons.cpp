// Icons and cursors: creation from masks or resource data, and drawing
// (the AND mask first, then the XOR image).
#include "platform/icons.h"

#include "device_format.h"
#include "gdi_state.h"
#include "icon_factory.h"
#include "platform/resource_formats.h"
#include "transfer.h"

namespace plat::gdi {

namespace {

constexpr int kMaxIconSide = 256;

// Builds the AND mask from the view's transparency and the XOR image from its colours. A
// monochrome image stays at depth 1, where black is 0 and any other colour 1; the rest are stored
// as 24-bit RGB. Returns null for an empty or oversized image, before any surface is made.
std::shared_ptr<IconObject> icon_from_view(const res::IconView& view, bool cursor) {
    const res::DibView& image = view.image;
    if (image.width <= 0 || image.height <= 0 || image.width > kMaxIconSide || image.height > kMaxIconSide) return nullptr;
    auto icon = std::make_shared<IconObject>();
    icon->cursor = cursor;
    icon->hot_spot = POINT{view.hot_x, view.hot_y};
    icon->and_mask = Surface(image.width, image.height, 1);
    const bool mono = image.bit_count == 1;
    icon->xor_image = Surface(image.width, image.height, mono ? 1 : 24);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            icon->and_mask.row(y)[x] = view.transparent(x, y) ? 1 : 0;
            const std::uint32_t rgb = rgb32_from_colorref(image.pixel(x, y));
            icon->xor_image.row(y)[x] = mono ? (rgb == 0 ? 0 : 1) : rgb;
        }
    return icon;
}

// The XOR image in the destination's depth: monochrome 1 sets every bit.
Surface xor_for(const Surface& image, int depth) {
    Surface out(image.width, image.height, depth);
    const Pixel ones = Surface::value_mask_for(depth);
    // The monochrome case comes first, so that its 1 becomes all ones even when the destination is
    // deeper. A matching depth is copied unchanged, and the rest goes through RGB to the nearest
    // value of the destination.
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const Pixel value = image.pixels[i];
        if (image.depth == 1) out.pixels[i] = value ? ones : 0;
        else if (image.depth == depth) out.pixels[i] = value;
        else out.pixels[i] = nearest_device(rgb_of_pixel(value, image.depth), depth);
    }
    return out;
}

// Spreads each mask bit over the whole pixel: all ones keep the destination under an AND, zero
// clears it.
Surface mask_for(const Surface& mask, int depth) {
    Surface out(mask.width, mask.height, depth);
    const Pixel ones = Surface::value_mask_for(depth);
    for (std::size_t i = 0; i < mask.pixels.size(); ++i) out.pixels[i] = mask.pixels[i] ? ones : 0;
    return out;
}

}  // namespace

WORD add_icon(std::shared_ptr<IconObject> icon) {
    // Accepts null, so the creators can pass on the result of icon_from_view unchecked and end up
    // with handle 0.
    if (!icon) return 0;
    const ObjectKind kind = icon->cursor ? ObjectKind::Cursor : ObjectKind::Icon;
    return add_object(kind, std::move(icon));
}

// Draws at the icon's own size, without scaling. The AND pass clears the pixels where the mask is
// 0 and the XOR pass puts the image there. Where the mask is 1 the destination survives: an image
// value of 0 leaves it as it was, and all ones invert it.
bool draw_icon_object(DeviceContext& dc, int x, int y, const IconObject& icon) {
    if (dc.target() == nullptr) return false;
    const int depth = target_depth(dc);
    const Surface mask = mask_for(icon.and_mask, depth);
    const Surface image = xor_for(icon.xor_image, depth);
    const POINT corner = dc.to_target(x, y);
    Transfer t;
    t.destination = RECT{corner.x, corner.y, corner.x + mask.width, corner.y + mask.height};
    t.source_rect = RECT{0, 0, mask.width, mask.height};
    // The transfer holds only a pointer, so both surfaces must outlive their run_transfer call.
    t.source = &mask;
    t.rop = kRopSrcAnd;
    run_transfer(dc, t);
    t.source = &image;
    t.rop = kRopSrcInvert;
    run_transfer(dc, t);
    return true;
}

// Makes a bitmap at the depth of the screen, converting each pixel to the nearest value there.
// Returns 0 when the data can't be parsed or the bitmap can't be made.
HBITMAP create_bitmap_from_resource(std::span<const BYTE> bytes) {
    const auto dib = res::parse_dib(bytes);
    if (!dib) return 0;
    const int depth = state().screen.depth;
    const HBITMAP handle = create_bitmap(dib->width, dib->height, depth);
    BitmapObject* bitmap = find_bitmap(handle);
    if (bitmap == nullptr) return 0;
    for (int y = 0; y < dib->height; ++y) {
        Pixel* row = bitmap->surface.row(y);
        for (int x = 0; x < dib->width; ++x) row[x] = nearest_device(rgb32_from_colorref(dib->pixel(x, y)), depth);
    }
    return handle;
}

HICON create_icon_from_resource(std::span<const BYTE> bytes) {
    const auto view = res::parse_icon(bytes);
    return view ? add_icon(icon_from_view(*view, false)) : 0;
}

HCURSOR create_cursor_from_resource(std::span<const BYTE> bytes) {
    const auto view = res::parse_cursor(bytes);
    return view ? add_icon(icon_from_view(*view, true)) : 0;
}

IconSize icon_size(HICON handle) {
    const IconObject* icon = find_icon(handle);
    return icon != nullptr ? IconSize{icon->and_mask.width, icon->and_mask.height} : IconSize{};
}

// An unknown handle gives (0, 0), the same as a hot spot in the corner.
POINT cursor_hot_spot(HCURSOR handle) {
    const IconObject* icon = find_icon(handle);
    return icon != nullptr ? icon->hot_spot : POINT{0, 0};
}

bool draw_cursor(HDC handle, int x, int y, HCURSOR cursor) {
    DeviceContext* dc = find_dc(handle);
    // Cursors are stored as IconObject too, so the icon lookup and drawing serve both.
    const IconObject* icon = find_icon(cursor);
    return dc != nullptr && icon != nullptr && draw_icon_object(*dc, x, y, *icon);
}

}  // namespace plat::gdi

using namespace plat;
using namespace plat::gdi;

namespace {

// Common path for CreateIcon and CreateCursor. Sizes, depth and pointers are checked before the
// surfaces are made. The caller's buffers must hold a full stride for each row: one bit per pixel
// for the AND mask, the given depth for the XOR image.
HANDLE create_from_bits(int width, int height, int depth, const void* and_bits, const void* xor_bits, bool cursor,
                        POINT hot_spot) {
    if (width <= 0 || height <= 0 || width > kMaxIconSide || height > kMaxIconSide || !valid_depth(depth) ||
        and_bits == nullptr || xor_bits == nullptr)
        return 0;
    auto icon = std::make_shared<IconObject>();
    icon->cursor = cursor;
    icon->hot_spot = hot_spot;
    icon->and_mask = Surface(width, height, 1);
    icon->xor_image = Surface(width, height, depth);
    load_device_bits(icon->and_mask, static_cast<const BYTE*>(and_bits), device_stride(width, 1) * height);
    load_device_bits(icon->xor_image, static_cast<const BYTE*>(xor_bits), device_stride(width, depth) * height);
    return add_icon(std::move(icon));
}

bool is_system_one(HANDLE handle) {
    const IconObject* icon = find_icon(handle);
    return icon != nullptr && icon->stock;
}

}  // namespace

HICON CreateIcon(HINSTANCE instance, int width, int height, BYTE planes, BYTE bits_per_pixel, const void* and_bits,
                 const void* xor_bits) {
    // The depth is the product of planes and bits, so 4 planes of 1 bit and 1 plane of 4 bits both
    // give 4.
    return create_from_bits(width, height, planes * bits_per_pixel, and_bits, xor_bits, false, POINT{0, 0});
}

HCURSOR CreateCursor(HINSTANCE instance, int x_hotspot, int y_hotspot, int width, int height, const void* and_bits,
                     const void* xor_bits) {
    return create_from_bits(width, height, 1, and_bits, xor_bits, true, POINT{x_hotspot, y_hotspot});
}

BOOL DestroyIcon(HICON icon) {
    // Stock icons report success but stay in place, so a program that destroys one doesn't take it
    // away from later users.
    if (is_system_one(icon)) return TRUE;
    return handles().remove(icon, ObjectKind::Icon) ? TRUE : FALSE;
}

BOOL DestroyCursor(HCURSOR cursor) {
    if (is_system_one(cursor)) return TRUE;
    // The kind matches the one add_icon chose from the cursor flag.
    return handles().remove(cursor, ObjectKind::Cursor) ? TRUE : FALSE;
}

BOOL DrawIcon(HDC handle, int x, int y, HICON icon_handle) {
    DeviceContext* dc = find_dc(handle);
    const IconObject* icon = find_icon(icon_handle);
    if (dc == nullptr || icon == nullptr) return FALSE;
    return draw_icon_object(*dc, x, y, *icon) ? TRUE : FALSE;
}
