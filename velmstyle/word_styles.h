// What the style list asks of Word, each one call of its command entry
// point through the command buffer.
#pragma once

#include <optional>

#include "win16/types.h"

namespace velmstyle {

// A current style's name is read into a buffer of this size.
constexpr WORD kCurrentStyleRoom = 128;

// Options of the style count: a refill runs it, a timer pass only asks.
constexpr WORD kCountInRefill = 2;
constexpr WORD kCountInPass = 0;

// Whether Word's active window is a macro-editing window.
bool macro_window_active();
// The number of styles Word lists for the choice; none when the call fails.
std::optional<short> style_count(short context, short all, WORD options);
// The name of style `number` (from 1) into `name` (kNameRoom bytes); empty
// when Word gives none.
void style_name(WORD number, short context, short all, LPSTR name);
// The style at the insertion point into `name` (kCurrentStyleRoom bytes);
// false when the call fails.
bool current_style(LPSTR name);
// Applies the style to Word's selection; Word's answer is not examined.
void apply_style(LPCSTR name);

}  // namespace velmstyle
