// The toolbars docked under the menu bar: one window of class
// "OpusToolbar" for each toolbar shown, one above the other, with the
// boxes of a toolbar as child windows of its own.
#pragma once

#include <string>
#include <vector>

#include "model/toolbars.h"
#include "view/toolbar_painter.h"
#include "win16/win16.h"

namespace winword {

class WordApp;

inline constexpr const char* kToolbarClass = "OpusToolbar";

class ToolbarDock {
public:
    explicit ToolbarDock(WordApp& app);

    // Matches the windows to the toolbars shown and their items, and
    // repaints them all.
    void sync();
    // Lays the windows out from the top of the main window's client area,
    // `width` wide; answers the height they take.
    int place(int width);
    int height() const;
    // Greys the buttons whose commands cannot run now, and un-greys the
    // others, repainting only the toolbars that change.
    void update_states();
    // Tells the boxes that the selection or its formatting changed.
    void update_boxes();

    // For the toolbar windows' procedure.
    void paint(HWND window);
    void press(HWND window, POINT point);
    void drag(HWND window, POINT point);
    void release(HWND window, POINT point);
    // A box's notice; true when it applied what the user chose.
    bool box_command(HWND window, int id, int notice);

private:
    struct Docked {
        std::string name;
        HWND window = 0;
        std::vector<ButtonLook> looks;
        std::vector<HWND> boxes;  // one per item; 0 where the item is no box
        std::vector<ToolbarItem> box_items;  // what the boxes were made for
        ImageSize box_size;                  // and at which button size
    };
    Docked* docked_of(HWND window);
    Toolbar* toolbar_of(const Docked& docked);
    std::vector<ButtonLook> looks_of(const Toolbar& toolbar);
    void make_boxes(Docked& docked, const Toolbar& toolbar);
    void place_boxes(Docked& docked, const Toolbar& toolbar);

    WordApp& app_;
    ToolbarPainter painter_;
    std::vector<Docked> docked_;
    // The button the mouse holds down: its toolbar window and position.
    HWND pressed_window_ = 0;
    int pressed_position_ = 0;
    bool pressed_inside_ = false;
    std::string status_before_press_;
};

bool register_toolbar_class(HINSTANCE instance);

}  // namespace winword
