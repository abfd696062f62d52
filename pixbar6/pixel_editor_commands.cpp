// The editor's commands: taking and giving images, colours, tools and the
// image operations with their one level of undo.
#include <algorithm>
#include <utility>

#include "bitmap_tools.h"
#include "control_message.h"
#include "image_operations.h"
#include "pixel_editor_parts.h"

namespace pixbar6 {

namespace {

constexpr int kZoomMargin = 3;  // the frame and the closing grid lines

// Finds the largest whole zoom at which the image and its margin fit the client area, by width
// first and then by height if that is too tall. A 16 by 15 image in a 100 by 60 client gives (100
// - 3) / 16 = 6, but 15 * 6 + 3 = 93 exceeds 60, so (60 - 3) / 15 = 3 is used. A client smaller
// than the image gives 0.
WORD zoom_for(HWND window, const EditorRecord& e) {
    if (e.width == 0 || e.height == 0) return 0;
    RECT client;
    GetClientRect(window, &client);
    int zoom = std::max(0, client.right - kZoomMargin) / e.width;
    if (client.bottom < e.height * zoom + kZoomMargin) zoom = std::max(0, client.bottom - kZoomMargin) / e.height;
    return static_cast<WORD>(zoom);
}

void delete_bitmap(HBITMAP& bitmap) {
    if (bitmap != 0) DeleteObject(bitmap);
    bitmap = 0;
}

// Stores a copy, so the given bitmap stays the caller's to delete. A bitmap without a size is
// refused before anything is touched.
LRESULT take_image(HWND window, EditorRecord& e, HBITMAP given) {
    const BitmapSize size = bitmap_size(given);
    if (size.width <= 0 || size.height <= 0) return 0;
    // Must come before the old image is deleted and before width and height change, since it
    // copies that image by the old size.
    save_undo(e);
    delete_bitmap(e.image);
    // Undo swaps the two handles and leaves width and height alone, so both bitmaps must have one
    // size. After a change of size the undo image starts again as a copy of the new one.
    if (size.width != e.width || size.height != e.height) delete_bitmap(e.undo_image);
    e.width = static_cast<WORD>(size.width);
    e.height = static_cast<WORD>(size.height);
    e.image = copy_of(given);
    if (e.undo_image == 0) e.undo_image = copy_of(given);
    e.zoom = zoom_for(window, e);
    InvalidateRect(window, nullptr, TRUE);
    return 1;
}

LRESULT copy_image(const EditorRecord& e, HBITMAP target) {
    if (e.image == 0 || target == 0) return 0;
    copy_area(target, 0, 0, e.image, 0, 0, e.width, e.height);
    return 1;
}

// Asks whether the shift is possible before saving, so a refused shift leaves the previous undo
// step intact.
LRESULT shift(HWND window, EditorRecord& e, Shift direction) {
    if (e.image == 0 || !can_shift(e.image, direction)) return 0;
    save_undo(e);
    shift_image(e.image, direction);
    image_changed(window);
    return 1;
}

// The operation receives the handle by value and has to change that bitmap in place; e.image and
// the stored size stay as they are.
template <class Operation>
LRESULT change_image(HWND window, EditorRecord& e, Operation operation) {
    if (e.image == 0) return 0;
    save_undo(e);
    operation(e.image);
    image_changed(window);
    return 1;
}

// Swapping instead of copying back makes a second undo restore what the first one took away.
LRESULT undo(HWND window, EditorRecord& e) {
    if (e.image == 0 || e.undo_image == 0) return 0;
    std::swap(e.image, e.undo_image);
    image_changed(window);
    return 1;
}

}  // namespace

void save_undo(EditorRecord& e) {
    if (e.image != 0 && e.undo_image != 0) copy_area(e.undo_image, 0, 0, e.image, 0, 0, e.width, e.height);
}

void image_changed(HWND window) {
    InvalidateRect(window, nullptr, TRUE);
    notify_parent(window, kEditorImageChanged, 0);
}

LRESULT editor_command(HWND window, EditorRecord& e, WPARAM code, LPARAM argument) {
    const auto bitmap = static_cast<HBITMAP>(argument);
    const auto colour = static_cast<COLORREF>(argument);
    switch (code) {
    case kEditorTakeImage: return take_image(window, e, bitmap);
    case kEditorCopyImage: return copy_image(e, bitmap);
    case kEditorDisplayOnly:
        e.display_only = argument != 0;
        InvalidateRect(window, nullptr, TRUE);
        return 1;
    case kEditorLeftColour: e.left_colour = colour; return 1;
    case kEditorRightColour: e.right_colour = colour; return 1;
    case kEditorTool:
        // The range is tested on the full argument, before the narrowing to WORD could wrap a
        // large value into a valid tool.
        if (argument < kPencil || argument > kPaintBucket) return 0;
        e.tool = static_cast<WORD>(argument);
        return 1;
    case kEditorCursor: e.cursor = static_cast<HCURSOR>(argument); return 1;
    case kEditorShiftUp: return shift(window, e, Shift::Up);
    case kEditorShiftDown: return shift(window, e, Shift::Down);
    case kEditorShiftLeft: return shift(window, e, Shift::Left);
    case kEditorShiftRight: return shift(window, e, Shift::Right);
    case kEditorMirrorLeftRight: return change_image(window, e, [](HBITMAP i) { mirror_image(i, Mirror::LeftRight); });
    case kEditorMirrorTopBottom: return change_image(window, e, [](HBITMAP i) { mirror_image(i, Mirror::TopBottom); });
    case kEditorRotateClockwise: return change_image(window, e, [](HBITMAP i) { turn_image(i, Turn::Clockwise); });
    case kEditorRotateCounterClockwise:
        return change_image(window, e, [](HBITMAP i) { turn_image(i, Turn::CounterClockwise); });
    case kEditorUndo: return undo(window, e);
    case kEditorClear: return change_image(window, e, [colour](HBITMAP i) { fill_bitmap(i, colour); });
    }
    return 0;
}

}  // namespace pixbar6
