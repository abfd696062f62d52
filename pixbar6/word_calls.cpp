#include "word_calls.h"

#include "wordaddin/word_command_buffer.h"

namespace pixbar6 {

HWND word_main_window() {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    DispatchWordCommand(&buffer, kWordCommandMainWindow, kWordOptionsRun, true);
    return static_cast<HWND>(buffer.result.value.short_value);
}

}  // namespace pixbar6
