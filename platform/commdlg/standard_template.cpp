/*
 * Builds the standard Open and Save As dialogs from a table of controls and hands the finished
 * dialog template over in a global memory block. make_standard_template drives it: controls_of
 * lists the controls with styles and texts for the kind of dialog, template_bytes puts the frame,
 * caption and font around them, and block_holding turns the bytes into the block. The caller then
 * owns that block, and a TemplateBlock holding it frees it when it goes.
 */
#include "standard_template.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/dialog_template.h"
#include "platform/resource_formats.h"
#include "win16/commdlg.h"
#include "win16/win16.h"

namespace plat::commdlg {

namespace {

constexpr DWORD kDialogStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr WORD kPointSize = 8;
constexpr char kFace[] = "Helv";
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kLabel = kChild | SS_LEFT;
constexpr DWORD kList = kChild | LBS_HASSTRINGS | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kDropList = kChild | CBS_DROPDOWNLIST | CBS_AUTOHSCROLL | CBS_HASSTRINGS | WS_BORDER | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kButton = kChild | WS_GROUP | WS_TABSTOP;
constexpr WORD kNoId = 0xFFFF;

using Control = plat::TemplateControl;

std::vector<Control> controls_of(DialogKind kind, bool multiple) {
    const DWORD file_list = kList | LBS_SORT | (multiple ? LBS_EXTENDEDSEL : 0);
    // No LBS_SORT here, because the rows show a path from the root down and sorting would put a
    // folder "archive" above "c:\". The strings stay in the list although it is owner-drawn, so
    // their text can still be read back.
    const DWORD directory_list = kList | LBS_OWNERDRAWFIXED;
    const char* type_label = kind == DialogKind::Save ? "Save File as &Type:" : "List Files of &Type:";
    return {
        {6, 6, 90, 9, static_cast<WORD>(stc3), kLabel, res::kClassStatic, "File &Name:"},
        {6, 16, 90, 12, static_cast<WORD>(edt1), kChild | ES_AUTOHSCROLL | ES_OEMCONVERT | WS_BORDER | WS_TABSTOP,
         res::kClassEdit, ""},
        {6, 32, 90, 68, static_cast<WORD>(lst1), file_list, res::kClassListBox, ""},
        {110, 6, 92, 9, kNoId, kLabel, res::kClassStatic, "&Directories:"},
        {110, 18, 92, 9, static_cast<WORD>(stc1), kLabel | SS_NOPREFIX, res::kClassStatic, ""},
        {110, 32, 92, 68, static_cast<WORD>(lst2), directory_list, res::kClassListBox, ""},
        {6, 104, 90, 9, static_cast<WORD>(stc2), kLabel, res::kClassStatic, type_label},
        {6, 114, 90, 36, static_cast<WORD>(cmb1), kDropList, res::kClassComboBox, ""},
        {110, 104, 92, 9, static_cast<WORD>(stc4), kLabel, res::kClassStatic, "Dri&ves:"},
        {110, 114, 92, 68, static_cast<WORD>(cmb2), kDropList | CBS_SORT | CBS_OWNERDRAWFIXED, res::kClassComboBox, ""},
        {208, 6, 50, 14, static_cast<WORD>(IDOK), kButton | BS_DEFPUSHBUTTON, res::kClassButton, "OK"},
        {208, 24, 50, 14, static_cast<WORD>(IDCANCEL), kButton | BS_PUSHBUTTON, res::kClassButton, "Cancel"},
        {208, 46, 50, 14, static_cast<WORD>(pshHelp), kButton | BS_PUSHBUTTON, res::kClassButton, "&Help"},
        {208, 68, 50, 12, static_cast<WORD>(chx1), kButton | BS_AUTOCHECKBOX, res::kClassButton, "&Read Only"},
    };
}

std::vector<BYTE> template_bytes(DialogKind kind, bool multiple) {
    // The width of 264 is the button column, 208 + 50, plus a margin of 6. A combo box's height
    // includes its dropped list, so the drive list may reach 114 + 68 = 182 although the dialog is
    // 134 high.
    plat::TemplateDialog dialog{kDialogStyle, 36, 24, 264, 134, kind == DialogKind::Save ? "Save As" : "Open",
                                kPointSize, kFace, controls_of(kind, multiple)};
    return plat::dialog_template_bytes(dialog);
}

}  // namespace

TemplateBlock::~TemplateBlock() {
    // A block of 0 means that memory ran out, so there is nothing to free.
    if (block_) GlobalFree(block_);
}

HGLOBAL make_standard_template(DialogKind kind, bool multiple) {
    return plat::block_holding(template_bytes(kind, multiple));
}

}  // namespace plat::commdlg
