/*
 * Paints one item of an owner-drawn list box or combo box. draw_item fetches the text from the
 * control by message, while the control id and the item data choose the picture and the indent.
 * For lst2 the data is a level joined with kOpenFolderData; for cmb2 it is the drive number given
 * to GetDriveType. Background and text go first, then the picture, then the focus rectangle,
 * because the background fill covers the whole item.
 */
#include "item_drawing.h"

#include <algorithm>
#include <optional>
#include <string>

#include "item_pictures.h"

#include "win16/commdlg.h"

namespace plat::commdlg {

namespace {

constexpr int kIndentPerLevel = 8;
constexpr int kTextMargin = 2;
constexpr int kPictureGap = 3;
// Item data above this is no level of the directory list.
constexpr ITEMDATA kMaxLevel = 32;

std::string text_of(const DRAWITEMSTRUCT& item) {
    const bool combo = item.CtlType == ODT_COMBOBOX;
    const UINT length_message = combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN;
    const UINT text_message = combo ? CB_GETLBTEXT : LB_GETTEXT;
    const LRESULT length = SendMessage(item.hwndItem, length_message, static_cast<WPARAM>(item.itemID), 0);
    // Covers the negative error result as well as an empty item.
    if (length <= 0) return {};
    // The extra byte takes the terminator that the control writes; the resize below drops it
    // again.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    SendMessage(item.hwndItem, text_message, static_cast<WPARAM>(item.itemID), reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::char_traits<char>::length(text.c_str()));
    return text;
}

// Folders in the directory list, drives in the drive list.
std::optional<ItemPicture> picture_of(const DRAWITEMSTRUCT& item) {
    if (item.CtlID == lst2) return (item.itemData & kOpenFolderData) ? ItemPicture::OpenFolder : ItemPicture::ClosedFolder;
    if (item.CtlID != cmb2) return std::nullopt;
    return GetDriveType(static_cast<int>(item.itemData)) == DRIVE_REMOVABLE ? ItemPicture::FloppyDrive
                                                                             : ItemPicture::HardDrive;
}

}  // namespace

BOOL measure_item(HWND, MEASUREITEMSTRUCT* measure) { return measure != nullptr; }

BOOL draw_item(const DRAWITEMSTRUCT& item) {
    if (item.CtlType != ODT_LISTBOX && item.CtlType != ODT_COMBOBOX) return FALSE;
    // DrawFocusRect inverts pixels, so the same call shows the rectangle when focus arrives and
    // removes it when focus leaves. This comes before the itemID test, so a list without items
    // shows its focus too.
    if (item.itemAction == ODA_FOCUS) {
        DrawFocusRect(item.hDC, &item.rcItem);
        return TRUE;
    }
    if (item.itemID == static_cast<UINT>(-1)) return TRUE;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    SetBkColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const bool directories = item.CtlID == lst2;
    // The open bit is masked off before the clamp: 0x8002 gives level 2, so the picture starts 2 +
    // 2 * 8 = 18 pixels from the left edge and the text 16 + 3 further on, at 37.
    const int level =
        directories ? static_cast<int>(std::clamp<ITEMDATA>(item.itemData & ~kOpenFolderData, 0, kMaxLevel)) : 0;
    const std::optional<ItemPicture> picture = picture_of(item);
    const int picture_left = item.rcItem.left + kTextMargin + level * kIndentPerLevel;
    const int text_left = picture ? picture_left + kItemPictureWidth + kPictureGap : picture_left;
    const std::string text = text_of(item);
    ExtTextOut(item.hDC, text_left, item.rcItem.top, ETO_OPAQUE | ETO_CLIPPED, &item.rcItem, text.c_str(),
               static_cast<UINT>(text.size()), nullptr);
    if (picture)
        draw_item_picture(item.hDC, *picture, picture_left,
                          item.rcItem.top + (item.rcItem.bottom - item.rcItem.top - kItemPictureHeight) / 2);
    // Drawn last, so that a later focus change inverts exactly these pixels back.
    if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
    return TRUE;
}

}  // namespace plat::commdlg
