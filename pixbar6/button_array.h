// The window class "ButtonArray": a row of equally sized button images shown
// as a grid of raised cells, with a vertical scroll bar when they do not fit.
// The left button selects a cell; the right button drags an image to a cell
// of this or another array; an array that accepts additions takes a new
// button when an image is dropped after its last cell or with Control held.
// Every image lives in one off-screen bitmap of all the cells.
#pragma once

#include "win16/types.h"

extern "C" LRESULT CALLBACK ARRAY_WNDPROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

namespace pixbar6 {

inline constexpr const char* kArrayClass = "ButtonArray";

// A cell is its button with a border of 2 pixels on every side.
constexpr int kCellBorder = 2;

// Commands (control message).
enum ArrayCommand : WORD {
    kArrayReset = 1000,
    kArrayReadFile = 1001,        // path
    kArrayWriteFile = 1002,       // path; answers 1 when written
    kArrayToClipboard = 1003,     // all images as one strip
    kArrayFromClipboard = 1004,   // the clipboard's strip as the images
    kArraySetSizes = 1005,        // pointer to ArraySizes
    kArrayDrawStrip = 1006,       // strip bitmap: the images
    kArrayCopyStrip = 1007,       // strip bitmap: receives the images
    kArraySelect = 1008,          // index (count: the place after the last cell)
    kArraySelected = 1009,
    kArrayGetImage = 1010,        // bitmap: receives the selected cell's image
    kArrayPutImage = 1011,        // bitmap: becomes the selected cell's image
    kArrayButtonHeight = 1012,
    kArrayButtonWidth = 1013,
    kArrayCount = 1014,
    kArrayColumns = 1015,
    kArrayTopRow = 1016,
    kArrayScrollTo = 1017,        // row
    kArrayHitTest = 1018,         // client point, x in the low word
    kArrayModified = 1020,
    kArraySetAcceptsAdditions = 1021,
    kArrayAcceptsAdditions = 1022,
    kArrayAppend = 1023,          // RGB of the blank button
    kArraySetModified = 1024,
    kArraySelectedPosition = 1025,  // client point of the selected cell, or -1
    kArrayInsert = 1026,          // RGB of the blank button
    kArrayDelete = 1027,
};

struct ArraySizes {
    WORD button_height;
    WORD button_width;
    WORD count;
};

// Notices to the parent.
enum ArrayNotice : WORD {
    kArraySelectionChanged = 2000,  // the new index
    kArrayDragStatus = 2002,        // DragStatus
    kArrayScrolling = 2003,         // 0 before, 1 after
    kArrayDoubleClicked = 2004,     // the index under the mouse
};

enum DragStatus : WORD {
    kDragIdle = 0,
    kDragging = 1,
    kDragReplaces = 2,
    kDragRefused = 3,
    kDragAdds = 4,
};

struct ArrayRecord {
    WORD count;
    WORD cell_height;
    WORD cell_width;
    WORD columns;
    WORD rows;
    WORD visible_rows;
    WORD top_row;
    HBITMAP cells;
    HPEN light_pen;
    HPEN shadow_pen;
    HBRUSH face_brush;
    WORD has_scroll_bar;
    WORD modified;
    HWND scroll_bar;
    WORD scroll_maximum;
    WORD selected;  // count: the place after the last cell
    WORD accepts_additions;
    WORD batch;     // images are being moved: no selection notices, no repainting
};

}  // namespace pixbar6
