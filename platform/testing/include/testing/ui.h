// Driving windows as a user would: finding them, clicking, dragging and
// typing through the system queue (so hooks see the input), then letting
// every task handle it.
#pragma once

#include <string>
#include <vector>

#include "platform/input.h"
#include "win16/win16.h"

namespace velm::testing::ui {

// Handles the test task's messages and runs the other tasks until idle.
void pump();

// 0 when there is none. Top-level windows first, then their descendants.
HWND find_by_class(const std::string& class_name);
HWND find_by_caption(const std::string& caption);
HWND find_control(HWND parent, int id);

// Points are client coordinates of `window`. Each call queues all its
// events before handling any, so that a loop a press starts reads them. The manual clock does not
// move, so two clicks on a window whose class takes double clicks make
// one; advance the clock between them when that is not wanted.
void move_to(HWND window, POINT client);
void click(HWND window, POINT client, plat::user::MouseButton button = plat::user::MouseButton::Left);
void right_click(HWND window, POINT client);
void double_click(HWND window, POINT client);
void drag(HWND window, POINT from, POINT to);
// The same at a screen point.
void click_screen(POINT screen, plat::user::MouseButton button = plat::user::MouseButton::Left);
void drag_screen(POINT from, POINT to);

void key_down(BYTE virtual_key);
void key_up(BYTE virtual_key);
// Down and up; with Shift, Ctrl or Alt held around it.
void press(BYTE virtual_key, bool shift = false, bool control = false, bool alt = false);
// Letters, digits, space, Enter ('\r' or '\n'), Tab, Backspace and the
// punctuation of a US keyboard, with Shift where the character needs it.
void type(const std::string& text);

// What controls of a dialog show: the text of a control, the items of a
// list box or of a combo box, in their order.
std::string control_text(HWND dialog, int id);
std::vector<std::string> list_items(HWND list);
std::vector<std::string> combo_items(HWND combo);

}  // namespace velm::testing::ui
