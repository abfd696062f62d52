#include "gdi_state.h"

#include <memory>

#include "colors.h"
#include "platform/system.h"
#include "win16/gdi/metrics.h"

namespace plat::gdi {

namespace {

std::unique_ptr<GdiState> g_state;

// The system colours of a fresh installation.
constexpr std::array<COLORREF, kSysColorCount> kDefaultSysColors = {
    0xC0C0C0,  // scroll bar
    0xC0C0C0,  // desktop
    0x800000,  // active caption (dark blue)
    0xFFFFFF,  // inactive caption
    0xFFFFFF,  // menu
    0xFFFFFF,  // window
    0x000000,  // window frame
    0x000000,  // menu text
    0x000000,  // window text
    0xFFFFFF,  // caption text
    0xC0C0C0,  // active border
    0xC0C0C0,  // inactive border
    0xFFFFFF,  // application workspace
    0x800000,  // highlight (dark blue)
    0xFFFFFF,  // highlighted text
    0xC0C0C0,  // button face
    0x808080,  // button shadow
    0x808080,  // grey text
    0x000000,  // button text
    0x000000,  // inactive caption text
    0xFFFFFF,  // button highlight
};

constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;
constexpr int kDefaultDepth = 8;

}  // namespace

GdiState& state() {
    if (!g_state) {
        g_state = std::make_unique<GdiState>();
        g_state->sys_colors = kDefaultSysColors;
        reset_system_palette();
        const Pixel desktop = nearest_solid(rgb32_from_colorref(kDefaultSysColors[COLOR_BACKGROUND]), kDefaultDepth);
        g_state->screen = Surface(kDefaultWidth, kDefaultHeight, kDefaultDepth, desktop);
    }
    // The handles die with the system, so the state must too.
    if (!g_state->tied_to_system) {
        if (System* running = System::get()) {
            running->at_shut_down([] { g_state.reset(); });
            g_state->tied_to_system = true;
        }
    }
    return *g_state;
}

}  // namespace plat::gdi
