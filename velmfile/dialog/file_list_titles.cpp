/*
 * Draws document titles in place of file names, reading each one the first time its item is
 * painted. draw_file_item keeps the answer as the item's data, so later paints only fetch it and
 * hand the cache entry to draw_title. The title cache, the font and the first-draw flag live in
 * the shared dialog state. LBSUBCLASSPROC sees the list being emptied and resets that state, and
 * the next paint decides from the drive whether anything is read unasked.
 */
#include "dialog/file_list_titles.h"

#include <string>

#include "dialog/dialog_helpers.h"
#include "dialog/dialog_ids.h"
#include "documents/document_info.h"
#include "addin/file_manager_state.h"

namespace velmfile {

namespace {

constexpr int kTextMargin = 2;
constexpr int kNormalWeight = 400;

// The information controls, pushed right for "Show Giblets" on a floppy
// drive (where nothing is read unasked), or back at their places.
void place_information_controls(HWND dialog, bool removable) {
    DialogState& d = state().dialog;
    const int shift = removable ? d.shift_width : 0;
    RECT label = d.label_place, summary = d.summary_place, status = d.status_place;
    label.left += shift;
    label.right += shift;
    summary.left += shift;
    status.left += shift;
    move_to(dialog, IDC_GIBLETS_LABEL, label);
    move_to(dialog, IDC_SUMMARY_LINE, summary);
    move_to(dialog, IDC_STATUS_LINE, status);
    show_control(dialog, IDC_SHOW_GIBLETS, removable);
    // draw_file_item and name_box_changed both test this flag, so on a removable drive neither
    // opens a document by itself.
    d.manual_information = removable;
}

// The first drawing after the list was filled: the drive decides whether
// titles and information are read.
void first_draw(HWND dialog) {
    for (int id : {IDC_STATUS_LINE, IDC_SUMMARY_LINE, IDC_DOCUMENT_TEXT}) SetDlgItemText(dialog, id, "");
    // The label goes with a document's information.
    show_control(dialog, IDC_GIBLETS_LABEL, false);
    // _getdrive counts A: as 1 and the 16-bit GetDriveType counts it as 0, hence the minus one.
    place_information_controls(dialog, GetDriveType(_getdrive() - 1) == DRIVE_REMOVABLE);
}

std::string item_text(HWND list, UINT item) {
    const LRESULT length = SendMessage(list, LB_GETTEXTLEN, item, 0);
    // A negative length is LB_ERR: there is no such item.
    if (length < 0) return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    SendMessage(list, LB_GETTEXT, item, reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::char_traits<char>::length(text.c_str()));
    return text;
}

// A title that no longer fits the cache also gives kNoTitle, so the item shows its file name until
// the list is filled again.
ITEMDATA look_up(HWND list, UINT item) {
    const std::string title = title_for(item_text(list, item));
    if (title.empty()) return kNoTitle;
    const BYTE* entry = state().dialog.titles.add(title.c_str());
    return entry ? reinterpret_cast<ITEMDATA>(entry) : kNoTitle;
}

// Made once from the list's own font, at normal weight, and kept in the dialog state. The result
// is null when the list reports no font, and draw_title then uses whatever font the device context
// holds.
HFONT title_font(HWND list) {
    DialogState& d = state().dialog;
    if (d.title_font) return d.title_font;
    LOGFONT font{};
    const auto list_font = static_cast<HFONT>(SendMessage(list, WM_GETFONT, 0, 0));
    if (!list_font || !GetObject(list_font, sizeof font, &font)) return 0;
    font.lfWeight = kNormalWeight;
    d.title_font = CreateFontIndirect(&font);
    return d.title_font;
}

void draw_title(const DRAWITEMSTRUCT& item, const BYTE* entry) {
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    const HFONT font = title_font(item.hwndItem);
    const HGDIOBJ previous = font ? SelectObject(item.hDC, font) : 0;
    SetBkColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    // The entry has no closing zero, so its first byte gives the length. ETO_OPAQUE fills the
    // whole item in the same call, which is why the focus rectangle has to come afterwards.
    ExtTextOut(item.hDC, item.rcItem.left + kTextMargin, item.rcItem.top, ETO_OPAQUE | ETO_CLIPPED, &item.rcItem,
               reinterpret_cast<LPCSTR>(entry + 1), entry[0], nullptr);
    if (previous) SelectObject(item.hDC, previous);
    if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
}

}  // namespace

std::string title_for(const std::string& file) {
    char summary[kSummaryRoom] = "";
    if (!ReadDocumentInfo(path_in_current_directory(file).c_str(), summary, sizeof summary, nullptr, 0)) return {};
    std::string title = summary;
    if (title.find_first_not_of(' ') == std::string::npos) return {};
    // With a threshold of 10, a title of 7 characters for A.DOC gets " (A.DOC)" and grows to 15.
    if (title.size() < state().settings.title_threshold) title += " (" + file + ")";
    return title;
}

void subclass_file_list(HWND dialog) {
    DialogState& d = state().dialog;
    const HWND list = GetDlgItem(dialog, IDC_FILE_LIST);
    // A second subclassing would store LBSUBCLASSPROC as the list's own procedure, and it would
    // then call itself without end.
    if (!list || d.list_subclass) return;
    d.list_subclass = MakeProcInstance(LBSUBCLASSPROC, state().instance);
    d.list_procedure = static_cast<FARPROC>(SetWindowLong(list, GWL_WNDPROC, static_cast<LONG>(d.list_subclass)));
}

BOOL draw_file_item(HWND dialog, const DRAWITEMSTRUCT& item) {
    DialogState& d = state().dialog;
    if (d.first_draw) {
        // Cleared before the call, so that an item drawn while the controls are moving does not
        // start it again.
        d.first_draw = false;
        first_draw(dialog);
    }
    // This test has to follow first_draw, which may just have set manual_information for this very
    // item.
    if (d.mode != DialogMode::FileManager || !d.titles_enabled || !state().settings.show_titles || d.manual_information)
        return FALSE;
    // Item -1 means an empty list that has the focus: there is nothing to look up.
    if (item.itemID == static_cast<UINT>(-1)) return TRUE;
    ITEMDATA data = SendMessage(item.hwndItem, LB_GETITEMDATA, item.itemID, 0);
    if (data == kTitleNotLookedUp) {
        data = look_up(item.hwndItem, item.itemID);
        // kNoTitle is stored too, so a document without a title is not opened again at each paint.
        SendMessage(item.hwndItem, LB_SETITEMDATA, item.itemID, data);
    }
    if (data == kTitleNotLookedUp || data == kNoTitle || data == LB_ERR) return FALSE;
    // DrawFocusRect inverts pixels, so the same call both sets and removes the rectangle and the
    // text need not be drawn again.
    if (item.itemAction == ODA_FOCUS) {
        DrawFocusRect(item.hDC, &item.rcItem);
        return TRUE;
    }
    draw_title(item, reinterpret_cast<const BYTE*>(data));
    return TRUE;
}

extern "C" LRESULT CALLBACK LBSUBCLASSPROC(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogState& d = state().dialog;
    if (message == LB_RESETCONTENT) {
        // The system dialog fills the list again: its titles are read anew.
        d.manual_information = true;
        // Until first_draw has looked at the drive, manual_information stays set and changes of
        // the name box read nothing.
        d.first_draw = true;
        // Entry addresses held as item data lose their meaning here; the message passed on below
        // removes those items.
        d.titles.clear();
    }
    return CallWindowProc(d.list_procedure, list, message, wParam, lParam);
}

}  // namespace velmfile
