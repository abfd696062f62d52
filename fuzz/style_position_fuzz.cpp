// Feeds arbitrary "Position" values of the style list to its reader and
// its placement, for Word's window at three places, and checks that the
// window always ends up whole on the screen and no smaller than usable.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "placement.h"

namespace {

constexpr SIZE kScreen{640, 480};
constexpr SIZE kSmallest{100, 50};
constexpr SIZE kWindow{150, 300};
constexpr RECT kWordPlaces[] = {{0, 0, 600, 420}, {30, 40, 630, 460}, {-200, -100, 900, 700}};

void check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const velmstyle::SavedPosition saved = velmstyle::parse_position(text);
    for (const RECT& word : kWordPlaces) {
        const velmstyle::Placement p = velmstyle::place(saved, {word, kWindow, kScreen, kSmallest});
        const SIZE size = p.sized ? SIZE{p.width, p.height} : kWindow;
        check(size.cx >= kSmallest.cx && size.cx <= kScreen.cx && size.cy >= kSmallest.cy && size.cy <= kScreen.cy);
        check(p.x >= 0 && p.y >= 0 && p.x + size.cx <= kScreen.cx && p.y + size.cy <= kScreen.cy);
    }
    return 0;
}
