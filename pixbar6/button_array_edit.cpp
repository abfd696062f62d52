// Changing a button array's buttons: appending, inserting and deleting,
// button files and the clipboard.
#include "addin_state.h"
#include "bitmap_tools.h"
#include "button_array_parts.h"
#include "button_file.h"
#include "resource_ids.h"

namespace pixbar6 {

namespace {

// Changes the set of buttons by way of strips: the images are copied out, set_sizes builds an
// empty grid for the new count, and draw_from_strip puts them back. The copy has to come first,
// because set_sizes replaces the bitmap that holds the cells. Since set_sizes also clears
// a.modified, edits set that flag afterwards. Inserting is an append followed by shifting images,
// and deleting shifts them the other way before the grid shrinks. Files and the clipboard use the
// same strips.
constexpr const char* kCaption = "PixBar 6";
constexpr int kMessageRoom = 512;

// Work on the images with repainting and selection notices off.
class BatchWork {
public:
    // Not to be nested: the destructor sets batch to 0 outright, so an inner object would end the
    // outer one's quiet period.
    BatchWork(HWND window, ArrayRecord& a) : window_(window), a_(a) {
        a_.batch = 1;
        SendMessage(window_, WM_SETREDRAW, FALSE, 0);
    }
    BatchWork(const BatchWork&) = delete;
    BatchWork& operator=(const BatchWork&) = delete;
    ~BatchWork() {
        SendMessage(window_, WM_SETREDRAW, TRUE, 0);
        a_.batch = 0;
    }

private:
    HWND window_;
    ArrayRecord& a_;
};

// Moves the image of cell `from` into cell `to`.
void move_image(ArrayRecord& a, int from, int to) {
    // Both cells lie in the same bitmap, which cannot be selected into two device contexts at
    // once, so the image passes through a temporary one. If that cannot be made, cell `to` keeps
    // its image.
    const HBITMAP image = new_image(a, kLightGrey);
    if (image == 0) return;
    get_image(a, from, image);
    put_image(a, to, image);
    DeleteObject(image);
}

void report(HWND window, UINT message, LPCSTR path) {
    char format[kMessageRoom] = "";
    char text[kMessageRoom + 256] = "";
    LoadString(state().instance, message, format, sizeof format);
    wsprintf(text, format, path);
    MessageBox(GetParent(window), text, kCaption, MB_OK | MB_ICONSTOP);
}

ArraySizes sizes_of(const ArrayRecord& a, int count) {
    // Sizes are given without the border, because set_sizes adds it again.
    return ArraySizes{static_cast<WORD>(button_height(a)), static_cast<WORD>(button_width(a)), static_cast<WORD>(count)};
}

}  // namespace

LRESULT append_button(HWND window, ArrayRecord& a, COLORREF colour) {
    if (button_width(a) == 0 || button_height(a) == 0) return 0;
    const int index = a.count;
    const int rows_before = a.rows;
    // One place more than there are images, so the new cell starts out light grey.
    const HBITMAP strip = make_strip(a, a.count, index + 1);
    if (strip == 0) return 0;
    set_sizes(window, a, sizes_of(a, index + 1));
    draw_from_strip(window, a, strip);
    DeleteObject(strip);
    a.modified = 1;
    if (a.rows > rows_before) {
        lay_out(window, a, Layout::RecountOnly);
        // A remainder of 0 means the button opened a new row: with 4 columns, index 8 is the first
        // cell of the third row.
        if (index % a.columns == 0) scroll_to(window, a, a.scroll_maximum);
    }
    const HBITMAP blank = new_image(a, colour);
    select(window, a, index);
    put_image(a, index, blank);
    // The first select may already have painted the cell by scrolling, and put_image does not
    // invalidate the window, so this one shows the image.
    select(window, a, index);
    if (blank != 0) DeleteObject(blank);
    return 1;
}

LRESULT insert_button(HWND window, ArrayRecord& a, COLORREF colour) {
    const int place = a.selected;
    if (!append_button(window, a, colour)) return 0;
    const int last = a.count - 1;
    // The selection was the place after the last cell, so the appended button is already where it
    // belongs.
    if (place >= last) return 1;
    {
        BatchWork batch(window, a);
        const HBITMAP blank = new_image(a, kLightGrey);
        get_image(a, last, blank);
        // Runs from the end so that no image is overwritten before it has moved. With place 1 and
        // last 4, the moves are 3 to 4, 2 to 3 and 1 to 2, which frees cell 1.
        for (int i = last; i > place; --i) move_image(a, i - 1, i);
        put_image(a, place, blank);
        if (blank != 0) DeleteObject(blank);
    }
    select(window, a, place);
    InvalidateRect(window, nullptr, FALSE);
    return 1;
}

LRESULT delete_button(HWND window, ArrayRecord& a) {
    // The only remaining button cannot be deleted.
    if (a.count < 2 || !is_cell(a, a.selected)) return 0;
    const int place = a.selected;
    {
        BatchWork batch(window, a);
        // Runs forward, closing the gap: deleting 1 of 4 buttons at place 1 moves 2 to 1 and 3 to
        // 2, and the strip below then takes cells 0 to 2.
        for (int i = place; i + 1 < a.count; ++i) move_image(a, i + 1, i);
        const int remaining = a.count - 1;
        const HBITMAP strip = make_strip(a, remaining, remaining);
        set_sizes(window, a, sizes_of(a, remaining));
        draw_from_strip(window, a, strip);
        if (strip != 0) DeleteObject(strip);
        a.modified = 1;
    }
    // After the last button is deleted, `place` equals the new count, so the selection is the
    // place after the last cell and no notice goes out.
    select(window, a, place);
    lay_out(window, a, Layout::RecountOnly);
    InvalidateRect(window, nullptr, FALSE);
    return 1;
}

LRESULT read_file(HWND window, ArrayRecord& a, LPCSTR path) {
    const ButtonFileRead read = read_button_file(path);
    // A missing file is answered without a message, while an unreadable one is reported. Either
    // way the present buttons stay, since the reset comes later.
    if (read.outcome == ReadOutcome::Missing) return 0;
    if (read.outcome == ReadOutcome::Unreadable) {
        report(window, IDS_CANNOT_READ, path);
        return 0;
    }
    reset_array(window, a);
    set_sizes(window, a, ArraySizes{static_cast<WORD>(read.buttons.button_height),
                                    static_cast<WORD>(read.buttons.button_width), read.buttons.count});
    draw_from_strip(window, a, read.buttons.strip);
    DeleteObject(read.buttons.strip);
    select(window, a, 0);
    a.modified = 0;
    return 1;
}

LRESULT write_file(HWND window, ArrayRecord& a, LPCSTR path) {
    const HBITMAP strip = make_strip(a, a.count, a.count);
    const bool written = strip != 0 && write_button_file(path, a.count, strip);
    if (strip != 0) DeleteObject(strip);
    // The buttons count as saved only once the file holds them.
    if (!written) {
        report(window, IDS_CANNOT_SAVE, path);
        return 0;
    }
    a.modified = 0;
    return 1;
}

LRESULT strip_to_clipboard(HWND window, const ArrayRecord& a) {
    // Made before the clipboard is opened, so a failure here leaves its contents alone.
    const HBITMAP strip = make_strip(a, a.count, a.count);
    if (strip == 0) return 0;
    if (!OpenClipboard(window)) {
        DeleteObject(strip);
        return 0;
    }
    EmptyClipboard();
    // The clipboard owns the strip from here on, so it is not deleted.
    SetClipboardData(CF_BITMAP, strip);
    CloseClipboard();
    return 1;
}

LRESULT strip_from_clipboard(HWND window, ArrayRecord& a) {
    if (!OpenClipboard(window)) return 0;
    const auto strip = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    // The strip is cut by the present button size and count, which do not change. Its handle
    // belongs to the clipboard, so it is used before closing and not deleted.
    if (strip != 0) draw_from_strip(window, a, strip);
    CloseClipboard();
    a.modified = 0;
    return strip != 0;
}

}  // namespace pixbar6
