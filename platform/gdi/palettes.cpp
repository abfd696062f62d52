// Logical palettes and their realisation on the display.
#include <algorithm>
#include <vector>

#include "gdi_state.h"
#include "painter.h"

using namespace plat;
using namespace plat::gdi;

namespace {

constexpr WORD kPaletteVersion = 0x300;
constexpr int kMaxPaletteEntries = 256;

// The peFlags byte is left out, so two entries that differ only in their flags count as the same
// colour and share a slot.
std::uint32_t entry_rgb(const PALETTEENTRY& e) { return rgb32(e.peRed, e.peGreen, e.peBlue); }

// The slots at both ends of the system palette are fixed: they can be matched by colour but are
// not overwritten by a realisation.
bool is_static_slot(int index) { return index < kStaticHalf || index >= kSystemPaletteSize - kStaticHalf; }

// Puts the palette's colours into the system palette: an entry that the
// palette holds already maps to it, any other takes the next free slot of
// the middle of the palette. Answers how many slots changed.
UINT realize_on_display(PaletteObject& palette) {
    auto& system = system_palette();
    palette.mapping.assign(palette.entries.size(), 0);
    // Marks the middle slots claimed during this call. A colour left there by an earlier
    // realisation does not count as a match until it is claimed again, because this palette may
    // still overwrite that slot.
    std::vector<bool> taken(kSystemPaletteSize, false);
    // The search starts at the same slot on each call and entries are handled in order, so
    // realising an unchanged palette twice in a row claims the same slots and the second call
    // answers 0.
    int next_free = kStaticHalf;
    UINT changed = 0;
    for (std::size_t i = 0; i < palette.entries.size(); ++i) {
        const std::uint32_t rgb = entry_rgb(palette.entries[i]);
        int found = -1;
        for (int s = 0; s < kSystemPaletteSize && found < 0; ++s)
            if (system[s] == rgb && (is_static_slot(s) || taken[s])) found = s;
        if (found < 0) {
            while (next_free < kSystemPaletteSize - kStaticHalf && taken[next_free]) ++next_free;
            if (next_free < kSystemPaletteSize - kStaticHalf) {
                found = next_free;
                // A slot that already holds the wanted colour is claimed without being counted, so
                // the screen is touched only when a visible colour really changes.
                if (system[found] != rgb) ++changed;
                system[found] = rgb;
                taken[found] = true;
            } else {
                // With the middle used up, the entry settles for the nearest device colour and no
                // slot changes.
                found = static_cast<int>(nearest_device(rgb, 8));
            }
        }
        palette.mapping[i] = static_cast<BYTE>(found);
    }
    palette.realized = true;
    if (changed > 0) touch_screen();
    return changed;
}

}  // namespace

HPALETTE CreatePalette(const LOGPALETTE* logical) {
    // The count must lie in 1..256 before the copy, since it alone tells how many entries follow
    // the header.
    if (logical == nullptr || logical->palVersion != kPaletteVersion || logical->palNumEntries == 0 ||
        logical->palNumEntries > kMaxPaletteEntries)
        return 0;
    auto palette = std::make_shared<PaletteObject>();
    palette->entries.assign(logical->palPalEntry, logical->palPalEntry + logical->palNumEntries);
    return add_object(ObjectKind::Palette, palette);
}

HPALETTE SelectPalette(HDC handle, HPALETTE palette_handle, BOOL force_background) {
    DeviceContext* dc = find_dc(handle);
    PaletteObject* palette = find_palette(palette_handle);
    if (dc == nullptr || palette == nullptr) return 0;
    const HPALETTE previous = dc->state().palette;
    // The old palette's count goes down before the new one's goes up, so selecting the palette
    // that is already selected leaves its count as it was. The colours do not reach the display
    // until RealizePalette is called.
    if (PaletteObject* old = find_palette(previous)) --old->selections;
    dc->state().palette = palette_handle;
    ++palette->selections;
    return previous;
}

UINT RealizePalette(HDC handle) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr) return 0;
    PaletteObject* palette = find_palette(dc->state().palette);
    if (palette == nullptr || palette->stock) return 0;
    // Only a target of 8 bits a pixel looks its colours up in the system palette, so at other
    // depths there is nothing to realise.
    if (target_depth(*dc) != 8) return 0;
    return realize_on_display(*palette);
}

UINT GetPaletteEntries(HPALETTE handle, UINT start, UINT count, PALETTEENTRY* entries) {
    const PaletteObject* palette = find_palette(handle);
    if (palette == nullptr || start >= palette->entries.size()) return 0;
    // The check of start above keeps this subtraction from wrapping. With 16 entries, start 10 and
    // count 20, n is 6. A null buffer still gets that number as the answer.
    const UINT n = static_cast<UINT>(std::min<std::size_t>(count, palette->entries.size() - start));
    if (entries != nullptr) std::copy_n(palette->entries.begin() + start, n, entries);
    return n;
}

UINT SetPaletteEntries(HPALETTE handle, UINT start, UINT count, const PALETTEENTRY* entries) {
    PaletteObject* palette = find_palette(handle);
    if (palette == nullptr || palette->stock || entries == nullptr || start >= palette->entries.size()) return 0;
    const UINT n = static_cast<UINT>(std::min<std::size_t>(count, palette->entries.size() - start));
    std::copy_n(entries, n, palette->entries.begin() + start);
    // The display and the old mapping stay as they are until the palette is realised again.
    palette->realized = false;
    return n;
}

UINT GetSystemPaletteEntries(HDC handle, UINT start, UINT count, PALETTEENTRY* entries) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr || target_depth(*dc) != 8 || start >= kSystemPaletteSize) return 0;
    const UINT n = std::min<UINT>(count, static_cast<UINT>(kSystemPaletteSize - start));
    if (entries != nullptr)
        for (UINT i = 0; i < n; ++i) {
            const std::uint32_t rgb = system_palette()[start + i];
            // System colours are packed as 0xRRGGBB, so 0xC08040 comes apart into red 0xC0, green
            // 0x80 and blue 0x40.
            entries[i] = PALETTEENTRY{static_cast<BYTE>(rgb >> 16), static_cast<BYTE>(rgb >> 8), static_cast<BYTE>(rgb), 0};
        }
    return n;
}

UINT GetNearestPaletteIndex(HPALETTE handle, COLORREF color) {
    const PaletteObject* palette = find_palette(handle);
    if (palette == nullptr) return 0;
    std::vector<std::uint32_t> table;
    for (const PALETTEENTRY& e : palette->entries) table.push_back(entry_rgb(e));
    // The table keeps the order of the entries, so a position in it is the palette index. The mask
    // drops the high byte of the COLORREF, which can carry a palette marker rather than colour.
    return static_cast<UINT>(nearest_in(table, rgb32_from_colorref(color & 0xFFFFFF)));
}

COLORREF GetNearestColor(HDC handle, COLORREF color) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr) return CLR_INVALID;
    return shown_color(*dc, color);
}
