// Device-independent bitmaps: reading their header and colour table, and
// turning their rows into pixel values of a surface and back.
#pragma once

#include <optional>
#include <vector>

#include "device_context.h"

namespace plat::gdi {

struct DibLayout {
    int width = 0;
    int height = 0;
    int bits = 0;
    bool core = false;               // 12-byte header, 3-byte colour entries
    std::size_t header_size = 0;
    int table_entries = 0;
    std::vector<std::uint32_t> colors;  // the colour table as rgb32
    std::size_t stride = 0;             // bytes a row, padded to 32 bits
};

// The layout of a DIB whose header is at `info`; nothing for a header the
// calls do not take (compressed, unknown size, bad bit count or size).
// DIB_PAL_COLORS tables are looked up in the context's selected palette.
std::optional<DibLayout> read_dib_layout(const void* info, UINT usage, DeviceContext* dc);

// Decodes DIB rows (bottom-up) into a surface of `depth` bits, top-down.
Surface decode_dib(const DibLayout& layout, const BYTE* bits, int scan_count, int depth);

}  // namespace plat::gdi
