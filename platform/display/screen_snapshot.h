// Copies of the screen for a thread that is no task (the display).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace plat::display {

struct Frame {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB
    std::uint64_t generation = 0;
};

// The mouse pointer the window system shows, as one of the host's own
// pointers; a program's own cursor shows as the arrow.
enum class PointerShape { Arrow, IBeam, Wait, Cross, Move, SizeNWSE, SizeNESW, SizeWE, SizeNS, Hidden };

struct ScreenLook {
    std::optional<Frame> frame;  // only when the screen changed
    PointerShape pointer = PointerShape::Arrow;
};

// The screen as the task that holds the processor sees it at its next
// switch: a frame when it changed after `generation`, and the pointer.
// Empty when no answer came within `timeout`.
std::optional<ScreenLook> look_at_screen(std::uint64_t generation, std::chrono::milliseconds timeout);

}  // namespace plat::display
