/*
 * Keeps the copied text in one optional string in the program's own memory, unset until the first
 * copy and reset by a shut-down hook.
 */
#include "clipboard_text.h"

#include "control_support.h"

namespace plat::controls {

namespace {

std::optional<std::string>& held_text() {
    static std::optional<std::string> text;
    // As a static initialiser this runs once, so the hook is registered a single time.
    static const bool cleared_at_shut_down = (at_each_shut_down([] { text.reset(); }), true);
    (void)cleared_at_shut_down;
    return text;
}

}  // namespace

std::optional<std::string> clipboard_text() { return held_text(); }

void set_clipboard_text(std::string text) { held_text() = std::move(text); }

}  // namespace plat::controls
