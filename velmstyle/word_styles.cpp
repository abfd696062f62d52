/*
 * Each function builds its own command buffer on the stack and follows one order: set it up with
 * the type of answer and the room for it, add the arguments, then dispatch. Numbers are read from
 * the buffer's result afterwards; texts arrive in the caller's array, which was handed over at
 * set-up. No state is kept between calls.
 */
#include "word_styles.h"

#include "library_state.h"
#include "wordaddin/word_command_buffer.h"

namespace velmstyle {

namespace {

enum : WORD {
    kWindowInfo = 32950,
    kStyleCount = 32801,
    kStyleName = 32802,
    kApplyStyle = 33043,
};
// What 32950 is asked about, and its answer for a macro-editing window.
constexpr short kWindowKind = 27;
constexpr short kMacroWindow = -1;

}  // namespace

bool macro_window_active() {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    AddShortArgument(&buffer, kWindowKind);
    DispatchWordCommand(&buffer, kWindowInfo, kWordOptionsRun, true);
    return buffer.result.value.short_value == kMacroWindow;
}

std::optional<short> style_count(short context, short all, WORD options) {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    AddShortArgument(&buffer, context);
    AddShortArgument(&buffer, all);
    // A status other than 0 becomes nullopt, so a failed call cannot pass for a count of 0.
    if (DispatchWordCommand(&buffer, kStyleCount, options, true) != 0) return std::nullopt;
    return buffer.result.value.short_value;
}

void style_name(WORD number, short context, short all, LPSTR name) {
    // The dispatch status is dropped below, so this is what leaves an empty name when nothing is
    // written.
    name[0] = '\0';
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeString, name, kNameRoom);
    AddShortArgument(&buffer, static_cast<short>(number));
    AddShortArgument(&buffer, context);
    AddShortArgument(&buffer, all);
    DispatchWordCommand(&buffer, kStyleName, kWordOptionsReadOnly, true);
    name[kNameRoom - 1] = '\0';
}

bool current_style(LPSTR name) {
    name[0] = '\0';
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeString, name, kCurrentStyleRoom);
    // Same command as in style_name, but sent without arguments.
    const bool worked = DispatchWordCommand(&buffer, kStyleName, kWordOptionsReadOnly, true) == 0;
    name[kCurrentStyleRoom - 1] = '\0';
    return worked;
}

void apply_style(LPCSTR name) {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeNone, nullptr, 0);
    AddStringArgument(&buffer, name);
    DispatchWordCommand(&buffer, kApplyStyle, kWordOptionsRun, false);
}

}  // namespace velmstyle
