// Key state: the system's (as events are queued) and each task's (as it
// takes them). A byte per virtual key: 0x80 while down, 0x01 toggled.
#pragma once

#include <array>

#include "state.h"

namespace plat::user {

constexpr BYTE kKeyDown = 0x80;
constexpr BYTE kKeyToggled = 0x01;

void press(std::array<BYTE, 256>& keys, BYTE vk, bool down);
// The virtual key of a mouse button event.
BYTE button_key(int button);
// Updates a task's key state for an event it takes.
void apply_to_task_keys(TaskQueue& queue, const InputEvent& e);
// MK_ flags of the system's state.
WPARAM mouse_key_flags();

}  // namespace plat::user
