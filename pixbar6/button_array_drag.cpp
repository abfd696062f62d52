// Dragging an image with the right button from a cell of one array to a
// cell of the same or another array. The drag state is shared by all the
// arrays of the add-in, so that only one drag runs at a time.
#include "bitmap_tools.h"
#include "button_array_parts.h"
#include "control_message.h"
#include "control_record.h"

namespace pixbar6 {

namespace {

// Runs a right-button drag from its start to a drop or a cancel, using one DragState for all
// arrays. start_drag copies the image and captures the mouse, follow_drag turns the place under
// the cursor into a status and a cursor, and end_drag finds that place again and drops the image
// there. The later steps do nothing unless the calling window is the drag's source. forget_drag
// returns the state to idle and frees the copied image. The cursors have to be loaded before a
// drag starts, which array creation does.
enum CursorIndex { kCursorDrag, kCursorDrop, kCursorNo, kCursorCopy, kCursorCount };
// Indexed by CursorIndex, so both orders must match, and kCursorCount must stay last because it
// sizes the arrays.
constexpr const char* kCursorNames[kCursorCount] = {"DRAG", "DROP", "NO", "COPY"};

struct DragState {
    bool dragging = false;
    HWND source = 0;
    HBITMAP image = 0;  // a copy of the dragged button
    WORD status = kDragIdle;
    HCURSOR cursors[kCursorCount] = {};
};

DragState& drag() {
    static DragState state;
    return state;
}

HCURSOR cursor_for(WORD status) {
    const HCURSOR* cursors = drag().cursors;
    switch (status) {
    case kDragReplaces: return cursors[kCursorDrop];
    case kDragAdds: return cursors[kCursorCopy];
    case kDragRefused: return cursors[kCursorNo];
    default: return cursors[kCursorDrag];
    }
}

// GetKeyState sets the high bit for a key that is down, which makes the result negative.
bool control_held() { return GetKeyState(VK_CONTROL) < 0; }

ArrayRecord* array_record(HWND window) {
    char name[32] = "";
    // The cursor can be over any window, so the class name is checked before the window's record
    // is read as an ArrayRecord.
    if (window == 0 || GetClassName(window, name, sizeof name) == 0 || lstrcmpi(name, kArrayClass) != 0) return nullptr;
    return record_of<ArrayRecord>(window);
}

// Where a drop at the cursor goes: the target array and its index.
struct DropPlace {
    HWND window = 0;
    ArrayRecord* array = nullptr;
    WORD index = 0;
};

DropPlace drop_place() {
    POINT cursor;
    GetCursorPos(&cursor);
    DropPlace place;
    // The source has the mouse captured, so the target must be found from the screen position
    // rather than from the window that gets the message.
    place.window = WindowFromPoint(cursor);
    place.array = array_record(place.window);
    if (place.array == nullptr) return place;
    ScreenToClient(place.window, &cursor);
    place.index = hit_test(*place.array, cursor, true);
    // Control turns a drop on an existing cell into an addition at the end, but only where
    // additions are accepted.
    if (place.array->accepts_additions && control_held()) place.index = place.array->count;
    return place;
}

// Buttons of another size than the dragged one cannot take its image.
bool same_size(const ArrayRecord& target, const ArrayRecord& source) {
    // An empty target fits any image, because drop first gives it the source's cell size.
    return target.count == 0 || (target.cell_width == source.cell_width && target.cell_height == source.cell_height);
}

WORD status_at(const DropPlace& place) {
    const ArrayRecord* source = array_record(drag().source);
    if (place.array == nullptr || source == nullptr || !same_size(*place.array, *source)) return kDragRefused;
    if (place.index != place.array->count) return kDragReplaces;
    return place.array->accepts_additions ? kDragAdds : kDragRefused;
}

void forget_drag() {
    DragState& d = drag();
    if (d.image != 0) DeleteObject(d.image);
    d.image = 0;
    d.source = 0;
    d.dragging = false;
    d.status = kDragIdle;
}

void drop(const DropPlace& place) {
    ArrayRecord& target = *place.array;
    const ArrayRecord* source = array_record(drag().source);
    if (source == nullptr || !same_size(target, *source)) return;
    if (place.index == target.count) {
        if (!target.accepts_additions) return;
        // Sizes can differ here only for an empty target; same_size has already refused the
        // others.
        if (target.cell_width != source->cell_width || target.cell_height != source->cell_height)
            set_sizes(place.window, target,
                      ArraySizes{static_cast<WORD>(button_height(*source)), static_cast<WORD>(button_width(*source)), 0});
        if (!append_button(place.window, target, kLightGrey)) return;
    }
    // After an append, place.index, the old count, is the index of the new last cell.
    select(place.window, target, place.index);
    put_image(target, place.index, drag().image);
    target.modified = 1;
    // put_image changes only the off-screen bitmap, and the first select may already have painted
    // while scrolling, so selecting again brings the new image to the screen.
    select(place.window, target, place.index);
}

}  // namespace

void load_drag_cursors(HINSTANCE instance) {
    for (int i = 0; i < kCursorCount; ++i) drag().cursors[i] = LoadCursor(instance, kCursorNames[i]);
}

bool drag_running() { return drag().dragging; }
WORD drag_status() { return drag().status; }

void start_drag(HWND window, ArrayRecord& a, POINT point) {
    DragState& d = drag();
    if (a.count == 0 || d.dragging) return;
    d.dragging = true;
    const WORD index = hit_test(a, point, true);
    // A press after the last cell has nothing to drag.
    if (index == a.count) {
        d.dragging = false;
        return;
    }
    select(window, a, index);
    d.image = new_image(a, kLightGrey);
    get_image(a, index, d.image);
    d.source = window;
    // With the focus, this window receives the Control and Escape keys that on_key handles during
    // a drag.
    SetFocus(window);
    // Capture brings moves and the button's release here even when the cursor is over another
    // window.
    SetCapture(window);
    d.status = kDragging;
    SetCursor(cursor_for(d.status));
}

void follow_drag(HWND window) {
    DragState& d = drag();
    if (!d.dragging || d.source != window) return;
    d.status = status_at(drop_place());
    SetCursor(cursor_for(d.status));
}

void end_drag(HWND window) {
    DragState& d = drag();
    if (!d.dragging || d.source != window) return;
    ReleaseCapture();
    SetCursor(LoadCursor(0, IDC_ARROW));
    // drag_running() answers false while drop selects cells and notifies the parent. The source
    // and image must last until forget_drag, since drop uses both.
    d.dragging = false;
    const DropPlace place = drop_place();
    if (place.array != nullptr) drop(place);
    forget_drag();
}

void cancel_drag(HWND window) {
    const DragState& d = drag();
    if (!d.dragging || d.source != window) return;
    // Capture may have passed to another window by now, and that one must keep it.
    if (GetCapture() == window) ReleaseCapture();
    forget_drag();
}

}  // namespace pixbar6
