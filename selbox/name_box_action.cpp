/*
 * Turns the text of a dialog's name box into the full name of an existing file, or into a reaction
 * that keeps the dialog open. read_name_box sorts the text and name_box_names_a_file acts on its
 * answer: a pattern goes through take_pattern to the lists, a name is joined to the current
 * directory and tested. The filter in DialogBuffers is the shared state: a pattern that could be
 * listed replaces it, and refill_files and later readings of the box use it.
 */
#include "name_box_action.h"

#include <array>
#include <string>

#include "dialog_buffers.h"
#include "dir_lists.h"
#include "name_box.h"
#include "path_parts.h"
#include "win16/kernel.h"
#include "win16/user.h"

namespace selbox {

namespace {

void focus_box(HWND dialog, int name_box) { SetFocus(GetDlgItem(dialog, name_box)); }

// The current directory mapped OEM-to-ANSI, as a typed name is joined to it.
std::string current_directory_text() {
    std::array<char, OFS_MAXPATHNAME> current{};
    if (_getcwd(current.data(), static_cast<int>(current.size())) == nullptr) return "";
    OemToAnsi(current.data(), current.data());
    return current.data();
}

bool file_exists(const std::string& full_name) {
    OFSTRUCT of{};
    // OF_EXIST opens the file and closes it again, so no handle is left to close.
    return OpenFile(full_name.c_str(), &of, OF_EXIST) != HFILE_ERROR;
}

// A typed pattern, perhaps with a directory part: listed, it becomes the
// filter and its directory the current one.
bool take_pattern(HWND dialog, DialogBuffers& buffers, const NameBoxControls& controls, Asker asker,
                  std::string pattern) {
    // list_files changes the pattern, so its length is tested before and after. With the filter
    // "*.TXT", typing "old\" sends in "old\*.TXT", and "*.TXT" is left to become the filter.
    if (pattern.size() > SELBOX_LONGEST_TEXT || !list_files(dialog, controls.name_box, pattern) ||
        pattern.size() > SELBOX_LONGEST_TEXT) {
        show_failure(dialog, invalid_pattern_box(asker, buffers.caption.view()));
        return false;
    }
    buffers.filter.assign(pattern);
    SetDlgItemText(dialog, controls.name_box, buffers.filter.c_str());
    list_directories(dialog, controls.directory_list, controls.path_display);
    return true;
}

}  // namespace

void take_selected_file(HWND dialog, DialogBuffers& buffers, int name_box) {
    ExchangeBuffer& selection = buffers.selection;
    DlgDirSelectComboBoxEx(dialog, selection.data(), static_cast<int>(ExchangeBuffer::kRoom), name_box);
    SetDlgItemText(dialog, name_box, selection.c_str());
}

void refill_files(HWND dialog, const DialogBuffers& buffers, int name_box) {
    const ExchangeBuffer& filter = buffers.filter;
    // list_files works on a copy, so the filter itself stays unchanged and can go into the box
    // afterwards.
    std::string pattern(filter.view());
    list_files(dialog, name_box, pattern);
    SetDlgItemText(dialog, name_box, filter.c_str());
}

std::optional<std::string> name_box_names_a_file(HWND dialog, DialogBuffers& buffers, const NameBoxControls& controls,
                                                 Asker asker, const NameBoxReactions& reactions) {
    char typed[ExchangeBuffer::kRoom] = {};
    GetDlgItemText(dialog, controls.name_box, typed, sizeof typed);
    const NameBoxText read = read_name_box(typed, buffers.filter.view());
    const std::string_view caption = buffers.caption.view();
    switch (read.request) {
    case NameRequest::RestoreFilter:
        SetDlgItemText(dialog, controls.name_box, buffers.filter.c_str());
        if (reactions.emptied) reactions.emptied();
        break;
    case NameRequest::Pattern:
        if (take_pattern(dialog, buffers, controls, asker, read.text) && reactions.pattern_listed) reactions.pattern_listed();
        break;
    case NameRequest::LeadingBlank:
        show_failure(dialog, leading_blank_box(asker, caption));
        break;
    case NameRequest::Blank:
        show_failure(dialog, blank_name_box(asker, caption));
        break;
    case NameRequest::FileName: {
        // The name is joined just as it was typed: "c:\data\table.doc" in C:\DOCS becomes
        // "C:\DOCS\c:\data\table.doc", which is reported as missing.
        const std::string full_name = join_path(current_directory_text(), read.text);
        if (file_exists(full_name)) return full_name;
        show_failure(dialog, missing_file_box(asker, caption, full_name));
        break;
    }
    }
    focus_box(dialog, controls.name_box);
    return std::nullopt;
}

}  // namespace selbox
