/*
 * Keeps a child window of the main window for each visible toolbar it could make one for, stacked
 * in rows, and turns their paint, mouse and combo box messages into commands. The window procedure
 * passes messages to the dock, which finds its record by window handle and the toolbar by name in
 * the session. sync has to run after the toolbars change, because looks and boxes are indexed by
 * item position. press, drag and release share the pressed_ fields, and a button runs only when
 * released over itself. update_states and update_boxes refresh what is shown without making
 * windows.
 */
#include "program/toolbar_dock.h"

#include <algorithm>

#include "program/toolbar_boxes.h"
#include "program/word_app.h"
#include "view/toolbar_layout.h"

namespace winword {

namespace {

// Box windows are numbered after their position on the toolbar.
constexpr int kFirstBoxId = 100;

// The halves are signed: with the mouse captured a point may lie left of or above the window, and
// 0xFFFB must read as -5, not 65531.
POINT point_of(LPARAM lparam) {
    return POINT{static_cast<short>(LOWORD(static_cast<DWORD>(lparam))),
                 static_cast<short>(HIWORD(static_cast<DWORD>(lparam)))};
}

LRESULT CALLBACK toolbar_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    WordApp* app = WordApp::current();
    if (app == nullptr) return DefWindowProc(window, message, wparam, lparam);
    ToolbarDock& dock = app->toolbar_dock();
    switch (message) {
    case WM_PAINT: dock.paint(window); return 0;
    case WM_LBUTTONDOWN: dock.press(window, point_of(lparam)); return 0;
    case WM_MOUSEMOVE: dock.drag(window, point_of(lparam)); return 0;
    case WM_LBUTTONUP: dock.release(window, point_of(lparam)); return 0;
    // The result goes back to the sender: the box's edit sends a typed value this way and keeps
    // the focus when the answer is 0.
    case WM_COMMAND: return dock.box_command(window, static_cast<int>(wparam), HIWORD(static_cast<DWORD>(lparam)));
    }
    return DefWindowProc(window, message, wparam, lparam);
}

std::string window_text(HWND window) {
    char text[256] = "";
    if (window) GetWindowText(window, text, sizeof text);
    return text;
}

}  // namespace

bool register_toolbar_class(HINSTANCE instance) {
    WNDCLASS wc{};
    if (GetClassInfo(instance, kToolbarClass, &wc)) return true;  // another copy registered it
    wc.lpfnWndProc = toolbar_procedure;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    // A system colour stands for a brush only as its index plus one.
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kToolbarClass;
    return RegisterClass(&wc) != 0;
}

ToolbarDock::ToolbarDock(WordApp& app) : app_(app), painter_(app.instance()) {}

// The pointer leads into docked_ and is good only until sync rebuilds that vector.
ToolbarDock::Docked* ToolbarDock::docked_of(HWND window) {
    auto it = std::find_if(docked_.begin(), docked_.end(), [&](const Docked& d) { return d.window == window; });
    return it == docked_.end() ? nullptr : &*it;
}

// Looked up anew each time, since the session may drop or move its toolbars; null when the name is
// gone.
Toolbar* ToolbarDock::toolbar_of(const Docked& docked) { return app_.session().toolbars().find(docked.name); }

// Gives one look for each item, separators and boxes included, so that an index here is also the
// item's index. Greyed is tested first and wins over Latched.
std::vector<ButtonLook> ToolbarDock::looks_of(const Toolbar& toolbar) {
    std::vector<ButtonLook> looks;
    looks.reserve(toolbar.items.size());
    for (const ToolbarItem& item : toolbar.items) {
        ButtonLook look = ButtonLook::Up;
        if (item.kind == ItemKind::Button && !app_.can_run_button(item)) look = ButtonLook::Greyed;
        else if (item.kind == ItemKind::Button && app_.button_is_on(item)) look = ButtonLook::Latched;
        looks.push_back(look);
    }
    return looks;
}

void ToolbarDock::sync() {
    HWND main = app_.main_window();
    if (main == 0) return;
    std::vector<Docked> kept;
    for (const Toolbar& toolbar : app_.session().toolbars().toolbars()) {
        if (!toolbar.visible) continue;
        // Windows are matched by name and taken out of docked_, so what remains after the loop has
        // no visible toolbar. With A and B docked and B and C now visible, B is kept, C is made
        // and A is destroyed. kept follows the session's order, which sets the order of the rows.
        auto it = std::find_if(docked_.begin(), docked_.end(), [&](const Docked& d) { return d.name == toolbar.name; });
        if (it != docked_.end()) {
            kept.push_back(std::move(*it));
            docked_.erase(it);
            continue;
        }
        Docked docked;
        docked.name = toolbar.name;
        docked.window = CreateWindow(kToolbarClass, toolbar.name.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                                     0, 0, 0, 0, main, 0, app_.instance(), nullptr);
        // A toolbar whose window cannot be made is left out, and the next sync tries it again.
        if (docked.window) kept.push_back(std::move(docked));
    }
    // A button held down while its toolbar changes may no longer be there:
    // the press is given up.
    if (pressed_window_) {
        if (GetCapture() == pressed_window_) ReleaseCapture();
        pressed_window_ = 0;
        app_.set_status(status_before_press_);
    }
    // The boxes are children of these windows, so Windows destroys them too.
    for (Docked& gone : docked_) DestroyWindow(gone.window);
    // Must come before layout, as height and place go by docked_.
    docked_ = std::move(kept);
    app_.layout();
    for (Docked& docked : docked_) {
        const Toolbar& toolbar = *toolbar_of(docked);
        make_boxes(docked, toolbar);
        docked.looks = looks_of(toolbar);
        InvalidateRect(docked.window, nullptr, TRUE);
    }
}

void ToolbarDock::make_boxes(Docked& docked, const Toolbar& toolbar) {
    // Other items are entered as spaces, so the comparison sees where the boxes stand but not
    // which buttons surround them. Bold, Font, Italic becomes space, Font, space: exchanging Bold
    // for another button keeps the box, while removing Bold moves the box to another index and has
    // it made anew.
    std::vector<ToolbarItem> box_items;
    for (const ToolbarItem& item : toolbar.items)
        box_items.push_back(item.kind == ItemKind::Box ? item : ToolbarItem::space());
    const ImageSize size = app_.session().toolbars().image_size();
    // A combo box lays its field out once, so boxes of another width are made anew.
    if (box_items == docked.box_items && size == docked.box_size && docked.boxes.size() == box_items.size()) {
        // The boxes may still have to move, as the items before them can have changed width.
        place_boxes(docked, toolbar);
        return;
    }
    for (HWND box : docked.boxes)
        if (box) DestroyWindow(box);
    // The zeros keep the vector parallel to the items; a box that create_box could not make stays
    // 0 too.
    docked.boxes.assign(toolbar.items.size(), 0);
    const std::vector<RECT> rects = item_rects(toolbar, size);
    for (std::size_t i = 0; i < toolbar.items.size(); ++i)
        if (toolbar.items[i].kind == ItemKind::Box)
            docked.boxes[i] = create_box(docked.window, kFirstBoxId + static_cast<int>(i), toolbar.items[i], rects[i], app_);
    docked.box_items = std::move(box_items);
    docked.box_size = size;
    place_boxes(docked, toolbar);
}

void ToolbarDock::place_boxes(Docked& docked, const Toolbar& toolbar) {
    const std::vector<RECT> rects = item_rects(toolbar, app_.session().toolbars().image_size());
    for (std::size_t i = 0; i < docked.boxes.size() && i < rects.size(); ++i) {
        if (docked.boxes[i] == 0) continue;
        RECT now;
        // These are screen coordinates, good only for the height; the position comes from rects,
        // in the toolbar's own.
        GetWindowRect(docked.boxes[i], &now);
        // A box is as tall as its field, centred beside the buttons.
        const int height = now.bottom - now.top;
        // For an item from 3 to 25 and a box 18 high, top is 3 + (22 - 18) / 2 = 5.
        const int top = rects[i].top + (rects[i].bottom - rects[i].top - height) / 2;
        MoveWindow(docked.boxes[i], rects[i].left, top, rects[i].right - rects[i].left, height, TRUE);
    }
}

int ToolbarDock::height() const {
    // All rows are equally high, so this agrees with what place returns.
    return static_cast<int>(docked_.size()) * toolbar_metrics(app_.session().toolbars().image_size()).height;
}

int ToolbarDock::place(int width) {
    const int each = toolbar_metrics(app_.session().toolbars().image_size()).height;
    int y = 0;
    for (const Docked& docked : docked_) {
        MoveWindow(docked.window, 0, y, width, each, TRUE);
        y += each;
    }
    return y;
}

void ToolbarDock::update_states() {
    for (Docked& docked : docked_) {
        const Toolbar* toolbar = toolbar_of(docked);
        // The session can lose a toolbar before the posted sync removes its window.
        if (toolbar == nullptr) continue;
        std::vector<ButtonLook> looks = looks_of(*toolbar);
        // Repaints only when a look has changed, and without erasing the background, to avoid
        // flicker.
        if (looks != docked.looks) {
            docked.looks = std::move(looks);
            InvalidateRect(docked.window, nullptr, FALSE);
        }
    }
}

void ToolbarDock::update_boxes() {
    for (Docked& docked : docked_) {
        const Toolbar* toolbar = toolbar_of(docked);
        if (toolbar == nullptr) continue;
        // boxes dates from the last sync and the items may be fewer by now, so both sizes bound
        // the loop.
        for (std::size_t i = 0; i < docked.boxes.size() && i < toolbar->items.size(); ++i)
            if (docked.boxes[i]) show_current_value(docked.boxes[i], toolbar->items[i], app_);
    }
}

void ToolbarDock::paint(HWND window) {
    PAINTSTRUCT paint;
    // BeginPaint and EndPaint run even without a toolbar: an area left invalid would bring
    // WM_PAINT again and again.
    HDC dc = BeginPaint(window, &paint);
    Docked* docked = docked_of(window);
    const Toolbar* toolbar = docked ? toolbar_of(*docked) : nullptr;
    if (toolbar) {
        // Pressed goes into a copy only, so docked->looks keeps the state that update_states
        // compares with. Positions count from 1 and looks from 0.
        std::vector<ButtonLook> looks = docked->looks;
        if (window == pressed_window_ && pressed_inside_ && pressed_position_ >= 1 &&
            static_cast<std::size_t>(pressed_position_) <= looks.size())
            looks[static_cast<std::size_t>(pressed_position_ - 1)] = ButtonLook::Pressed;
        RECT client;
        GetClientRect(window, &client);
        painter_.paint(dc, client, *toolbar, app_.session().toolbars().image_size(), looks);
    }
    EndPaint(window, &paint);
}

void ToolbarDock::press(HWND window, POINT point) {
    Docked* docked = docked_of(window);
    Toolbar* toolbar = docked ? toolbar_of(*docked) : nullptr;
    if (toolbar == nullptr) return;
    const int position = item_at_point(item_rects(*toolbar, app_.session().toolbars().image_size()), point);
    const ToolbarItem* item = item_at(*toolbar, position);
    // Gaps, boxes and greyed buttons start no press.
    if (item == nullptr || item->kind != ItemKind::Button || !app_.can_run_button(*item)) return;
    pressed_window_ = window;
    pressed_position_ = position;
    pressed_inside_ = true;
    // With the capture held, the release arrives here even when the mouse has left the window.
    SetCapture(window);
    // As the mouse holds a button, the status line says what it does.
    status_before_press_ = window_text(app_.status_window());
    app_.set_status(app_.button_description(*item));
    InvalidateRect(window, nullptr, FALSE);
}

void ToolbarDock::drag(HWND window, POINT point) {
    if (window != pressed_window_) return;
    Docked* docked = docked_of(window);
    Toolbar* toolbar = docked ? toolbar_of(*docked) : nullptr;
    if (toolbar == nullptr) return;
    const bool inside =
        item_at_point(item_rects(*toolbar, app_.session().toolbars().image_size()), point) == pressed_position_;
    // The button comes up when the mouse leaves it and goes down again on return; moves that do
    // not cross its edge draw nothing.
    if (inside != pressed_inside_) {
        pressed_inside_ = inside;
        InvalidateRect(window, nullptr, FALSE);
    }
}

void ToolbarDock::release(HWND window, POINT point) {
    if (window != pressed_window_) return;
    // Brings pressed_inside_ up to the point of release, which may differ from the last move.
    drag(window, point);
    const bool run = pressed_inside_;
    const int position = pressed_position_;
    // The press is cleared before the command runs, so a sync or new mouse message during the
    // command finds no press in progress.
    pressed_window_ = 0;
    pressed_position_ = 0;
    pressed_inside_ = false;
    if (GetCapture() == window) ReleaseCapture();
    InvalidateRect(window, nullptr, FALSE);
    // Restored before the command runs, so that any message of the command's own stays on the
    // status line.
    app_.set_status(status_before_press_);
    Docked* docked = docked_of(window);
    Toolbar* toolbar = docked ? toolbar_of(*docked) : nullptr;
    if (!run || toolbar == nullptr) return;
    // The command may change the toolbars; it gets its own copy of the item.
    if (const ToolbarItem* item = item_at(*toolbar, position)) app_.run_button(ToolbarItem(*item));
}

bool ToolbarDock::box_command(HWND window, int id, int notice) {
    Docked* docked = docked_of(window);
    Toolbar* toolbar = docked ? toolbar_of(*docked) : nullptr;
    // create_box was given 100 plus the index, and item_at takes positions from 1: id 102 is
    // position 3 and boxes[2].
    const ToolbarItem* item = toolbar ? item_at(*toolbar, id - kFirstBoxId + 1) : nullptr;
    if (item == nullptr || item->kind != ItemKind::Box) return false;
    const std::size_t index = static_cast<std::size_t>(id - kFirstBoxId);
    // True only when the box took a value. It gets a copy of the item, because applying the value
    // may change the toolbars.
    return index < docked->boxes.size() && docked->boxes[index] &&
           box_notice(docked->boxes[index], ToolbarItem(*item), notice, app_);
}

}  // namespace winword
