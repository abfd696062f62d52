// What the drawing half keeps for the running system: the screen, the stock
// objects, the system colours. Everything here is made on first use and
// dropped when the system shuts down.
#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "surface.h"
#include "win16/types.h"

namespace plat::gdi {

inline constexpr int kStockObjectCount = 17;
inline constexpr int kSysColorCount = 21;

struct GdiState {
    Surface screen;
    std::uint64_t generation = 0;
    // Bumped by every mode change, so screen device contexts recompute their clip.
    std::uint64_t screen_epoch = 0;
    std::array<HGDIOBJ, kStockObjectCount> stock{};
    HBITMAP default_bitmap = 0;
    std::array<COLORREF, kSysColorCount> sys_colors{};
    std::map<WORD, WORD> system_icons;
    std::map<WORD, WORD> system_cursors;
    bool tied_to_system = false;
};

GdiState& state();
// Notes a change of the screen's pixels.
inline void touch_screen() { ++state().generation; }

}  // namespace plat::gdi
