/*
 * Switches a fixed set of controls between two placements that are worked out once. record_layouts
 * must see the dialog before any control has moved, since it takes what it finds as the normal
 * layout; apply_layout can then go back and forth using the records alone.
 */
#include "dialog/simple_layout.h"

#include "dialog/dialog_helpers.h"
#include "dialog/dialog_ids.h"

namespace velmfile {

namespace {

constexpr int kLayoutIds[kLayoutRecords] = {
    IDC_FILE_NAME,  IDC_FILE_LIST,  IDC_DIRECTORY_LABEL, IDC_CURRENT_DIRECTORY, IDC_DIRECTORY_LIST, IDC_DRIVE_LABEL,
    IDC_DRIVE_LIST, IDC_TYPE_LABEL, IDC_TYPE_LIST,       IDC_CUBBYHOLE_LABEL,   IDC_CUBBYHOLE_LIST,
};
constexpr int kHiddenWhenSimple[] = {IDC_DIRECTORY_LABEL, IDC_CURRENT_DIRECTORY, IDC_DIRECTORY_LIST, IDC_DRIVE_LABEL,
                                     IDC_DRIVE_LIST,      IDC_TYPE_LABEL,        IDC_TYPE_LIST};

// Null for an identifier that is not in kLayoutIds. The callers use the result untested, so every
// identifier they pass must be in that table.
LayoutRecord* record_of(LayoutRecord (&layout)[kLayoutRecords], int id) {
    for (LayoutRecord& record : layout)
        if (record.id == id) return &record;
    return nullptr;
}

}  // namespace

void record_layouts(HWND dialog, LayoutRecord (&layout)[kLayoutRecords]) {
    for (int i = 0; i < kLayoutRecords; ++i) {
        LayoutRecord& record = layout[i];
        record.id = kLayoutIds[i];
        record.window = GetDlgItem(dialog, record.id);
        record.shown[kNormalLayout] = record.shown[kSimpleLayout] = true;
        record.place[kNormalLayout] = record.place[kSimpleLayout] = place_of(dialog, record.id);
    }
    for (int id : kHiddenWhenSimple) record_of(layout, id)->shown[kSimpleLayout] = false;

    const RECT files = record_of(layout, IDC_FILE_LIST)->place[kNormalLayout];
    const RECT directories = record_of(layout, IDC_DIRECTORY_LIST)->place[kNormalLayout];
    // Halves truncated toward zero, as integer division does.
    const int gap = (directories.left - files.right) / 2;
    const int middle = (directories.left + directories.right) / 2;
    // With the file list ending at 150 and the directory list from 170 to 270, gap is 10 and
    // middle 220: the files end at 210 and the cubbyholes start at 230.
    for (int id : {IDC_FILE_NAME, IDC_FILE_LIST}) record_of(layout, id)->place[kSimpleLayout].right = middle - gap;
    for (int id : {IDC_CUBBYHOLE_LABEL, IDC_CUBBYHOLE_LIST}) record_of(layout, id)->place[kSimpleLayout].left = middle + gap;
}

void apply_layout(HWND dialog, const LayoutRecord (&layout)[kLayoutRecords], LayoutKind kind) {
    const bool shown = IsWindowVisible(dialog) != 0;
    // Redrawing is held back only for a visible dialog, because WM_SETREDRAW with TRUE would mark
    // a hidden one as visible. The single InvalidateRect at the end paints all the moves together.
    if (shown) SendMessage(dialog, WM_SETREDRAW, FALSE, 0);
    for (const LayoutRecord& record : layout) {
        if (!record.window) continue;
        ShowWindow(record.window, record.shown[kind] ? SW_SHOW : SW_HIDE);
        const RECT& r = record.place[kind];
        MoveWindow(record.window, r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
    }
    if (shown) SendMessage(dialog, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(dialog, nullptr, TRUE);
}

}  // namespace velmfile
