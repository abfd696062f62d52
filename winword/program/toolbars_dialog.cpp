// View > Toolbars...: which toolbars are shown, and whether their buttons
// are small or large. The list ticks a toolbar where it is selected; a
// click or the space bar ticks and unticks it. Nothing changes until OK.
#include "program/dialog_ids.h"
#include "program/word_app.h"

namespace winword {

namespace {

// With the margins this gives rows of 11 + 2 * 3 = 17 pixels.
constexpr int kTickBox = 11;
constexpr int kTickMargin = 3;

// The dialog procedure gets no pointer to its WordApp, so fill and apply reach it through this;
// choose_toolbars sets it for the dialog's lifetime.
WordApp* g_app = nullptr;  // the copy whose dialog runs

void fill(HWND dialog) {
    HWND list = GetDlgItem(dialog, IDC_TOOLBAR_LIST);
    const auto& toolbars = g_app->session().toolbars().toolbars();
    for (std::size_t i = 0; i < toolbars.size(); ++i) {
        // Row i must be toolbar i, here and when apply reads the rows back, so the list must keep
        // the order of adding.
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(toolbars[i].name.c_str()));
        SendMessage(list, LB_SETSEL, toolbars[i].visible ? TRUE : FALSE, static_cast<LPARAM>(i));
    }
    CheckDlgButton(dialog, IDC_TOOLBAR_LARGE, g_app->session().toolbars().large_buttons() ? 1 : 0);
}

// Reads the ticks back by row; LB_GETSEL answers a negative value on error, which counts as
// hidden. The change is announced once, after both the visibility and the button size are set.
void apply(HWND dialog) {
    HWND list = GetDlgItem(dialog, IDC_TOOLBAR_LIST);
    ToolbarSet& set = g_app->session().toolbars();
    auto& toolbars = set.toolbars();
    for (std::size_t i = 0; i < toolbars.size(); ++i)
        toolbars[i].visible = SendMessage(list, LB_GETSEL, i, 0) > 0;
    set.set_large_buttons(IsDlgButtonChecked(dialog, IDC_TOOLBAR_LARGE) != 0);
    g_app->toolbars_changed();
}

// A tick box before the name: ticked for a selected item.
void draw_item(const DRAWITEMSTRUCT& item) {
    // An empty list box asks for drawing with item -1, which has no text to fetch.
    if (item.itemID == static_cast<UINT>(-1)) return;
    HDC dc = item.hDC;
    // Clearing the whole row removes an old tick or focus frame before the current state is drawn.
    HBRUSH background = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
    FillRect(dc, &item.rcItem, background);
    DeleteObject(background);
    const int top = item.rcItem.top + (item.rcItem.bottom - item.rcItem.top - kTickBox) / 2;
    const RECT box{item.rcItem.left + kTickMargin, top, item.rcItem.left + kTickMargin + kTickBox, top + kTickBox};
    FrameRect(dc, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // LineTo leaves out its end point, so both strokes cover pixels 2 to 8 of the 11: one from 2
    // towards 9, the other from 8 back towards 1.
    if (item.itemState & ODS_SELECTED) {
        MoveTo(dc, box.left + 2, box.top + 2);
        LineTo(dc, box.right - 2, box.bottom - 2);
        MoveTo(dc, box.right - 3, box.top + 2);
        LineTo(dc, box.left + 1, box.bottom - 2);
    }
    // Holds 63 characters and the terminator; a longer name is drawn blank rather than overrunning
    // it.
    char name[64] = "";
    if (SendMessage(item.hwndItem, LB_GETTEXTLEN, item.itemID, 0) < static_cast<LRESULT>(sizeof name))
        SendMessage(item.hwndItem, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(name));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    RECT text = item.rcItem;
    text.left = box.right + 2 * kTickMargin;
    DrawText(dc, name, -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &text);
}

BOOL CALLBACK toolbars_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: fill(dialog); return TRUE;
    // Can arrive before WM_INITDIALOG, so it uses constants only.
    case WM_MEASUREITEM:
        reinterpret_cast<MEASUREITEMSTRUCT*>(lparam)->itemHeight = kTickBox + 2 * kTickMargin;
        return TRUE;
    case WM_DRAWITEM: draw_item(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam)); return TRUE;
    case WM_COMMAND:
        switch (wparam) {
        case IDOK:
            apply(dialog);
            EndDialog(dialog, IDOK);
            return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

}  // namespace

void WordApp::choose_toolbars() {
    // DialogBox returns only once the dialog has ended; a call made meanwhile does nothing and
    // leaves g_app alone.
    if (g_app != nullptr) return;
    g_app = this;
    DialogBox(instance_, "TOOLBARS", main_window_, toolbars_procedure);
    g_app = nullptr;
}

}  // namespace winword
