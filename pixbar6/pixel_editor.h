// The window class "BMEditor": one button image enlarged as a grid of
// cells, painted with the mouse (left button in the left colour, right
// button in the right colour) with the pencil, the brush or the paint
// bucket, and the image operations of the editor dialog. In display-only
// mode it is the preview: no grid and no painting.
#pragma once

#include "win16/types.h"

extern "C" LRESULT CALLBACK EDIT_WNDPROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

namespace pixbar6 {

inline constexpr const char* kEditorClass = "BMEditor";

// Commands (control message).
enum EditorCommand : WORD {
    kEditorTakeImage = 1000,    // bitmap: take a copy of it
    kEditorCopyImage = 1001,    // bitmap of the same size: copy the image into it
    kEditorDisplayOnly = 1002,  // 0 or 1
    kEditorLeftColour = 1003,
    kEditorTool = 1004,         // 1 pencil, 2 brush, 3 paint bucket
    kEditorCursor = 1005,
    kEditorShiftUp = 1006,      // shifts answer 1 when they moved the image
    kEditorShiftDown = 1007,
    kEditorShiftLeft = 1008,
    kEditorShiftRight = 1009,
    kEditorMirrorLeftRight = 1010,
    kEditorMirrorTopBottom = 1011,
    kEditorRotateClockwise = 1012,
    kEditorRotateCounterClockwise = 1013,
    kEditorRightColour = 1014,
    kEditorUndo = 1015,         // exchanges the image and the undo image
    kEditorClear = 1016,        // RGB: fills the whole image
};

// Notices to the parent (value 0).
enum EditorNotice : WORD {
    kEditorImageChanged = 3000,
    kEditorClicked = 3001,  // the left button on a display-only editor
    kEditorMouseMoved = 3002,
};

enum Tool : WORD { kPencil = 1, kBrush = 2, kPaintBucket = 3 };

struct EditorRecord {
    WORD display_only;
    HBITMAP image;
    HBITMAP undo_image;
    HPEN grid_pen;   // dark grey
    HPEN frame_pen;  // black
    WORD width;
    WORD height;
    WORD zoom;       // side of a cell in screen pixels
    WORD tool;
    HCURSOR cursor;  // 0: the class's arrow
    COLORREF left_colour;
    COLORREF right_colour;
    // Of the stroke under way.
    COLORREF drawing_colour;
    WORD brush_stroke_pending;
};

}  // namespace pixbar6
