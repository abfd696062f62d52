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

// The screen as the task that holds the processor sees it at its next
// switch, when it changed after `generation`; empty when it did not, or
// when no answer came within `timeout`.
std::optional<Frame> snapshot_if_changed(std::uint64_t generation, std::chrono::milliseconds timeout);

}  // namespace plat::display
