// The dialog's lists: files of the current patterns, the directory tree
// down to the current directory and its subdirectories, the drives and the
// file types; and what a change in each of them does.
#include <cstring>
#include <set>

#include "file_dialog.h"
#include "item_drawing.h"
#include "filters.h"
#include "path_text.h"

namespace plat::commdlg {

namespace {

// Fills the dialog's lists from the current directory and pattern_, and turns a selection in them
// into a new name, directory or pattern. Both sources are shared state: a change of place or
// pattern comes first, then the lists that depend on it are filled again. Item data ties a file
// type to its pattern, and a directory's position in its list tells whether it is an open folder
// or a subdirectory. Selection changes end in notify_selection, which tells the caller's hook.
// Controls may be missing from a caller's template, so the fill methods test for them.
constexpr int kDriveCount = 26;
constexpr char kAnyName[] = "*.*";

// Serves list boxes and combo boxes alike, as the caller passes the matching pair of messages. A
// bad index gives a negative length and so an empty text.
std::string list_text(HWND list, UINT length_message, UINT text_message, int index) {
    const LRESULT length = SendMessage(list, length_message, static_cast<WPARAM>(index), 0);
    if (length < 0) return {};
    // One more than the length, for the terminator the control writes: "a.txt" has length 5 and
    // needs 6. The resize below drops it again.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    SendMessage(list, text_message, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::strlen(text.c_str()));
    return text;
}

std::string list_box_text(HWND list, int index) { return list_text(list, LB_GETTEXTLEN, LB_GETTEXT, index); }

// The names a search finds, in lower case and in order; directories only or files only.
std::set<std::string> names_found(const std::string& pattern, bool directories) {
    std::set<std::string> names;
    find_t found{};
    for (UINT error = _dos_findfirst(pattern.c_str(), directories ? _A_SUBDIR : _A_NORMAL, &found); error == 0;
         error = _dos_findnext(&found)) {
        // A search with _A_SUBDIR finds ordinary files as well as directories, so each hit is
        // tested again.
        const bool directory = (found.attrib & _A_SUBDIR) != 0;
        if (directory != directories) continue;
        if (std::strcmp(found.name, ".") == 0 || std::strcmp(found.name, "..") == 0) continue;
        // The set sorts the names and drops repeats; lower case makes both independent of how the
        // disk spells them.
        names.insert(lower(found.name));
    }
    return names;
}

// "c:\docs\letters" as "c:\", "docs", "letters".
std::vector<std::string> components_of(const std::string& directory) {
    std::vector<std::string> parts;
    // Anything shorter than a root such as "c:\" has no parts.
    if (directory.size() < 3) return parts;
    parts.push_back(directory.substr(0, 3));
    std::size_t start = 3;
    while (start < directory.size()) {
        // For "c:\docs\letters", start 3 finds the backslash at 7 and gives "docs"; start 8 finds
        // none, so end becomes the size, 15, and gives "letters".
        const std::size_t end = std::min(directory.find('\\', start), directory.size());
        // Skips the empty part that a doubled backslash would give.
        if (end > start) parts.push_back(directory.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

}  // namespace

// Fills the type box and chooses the starting pattern_. The pattern is chosen even when the
// template has no type box, because the file list needs it.
void FileDialog::fill_type_list() {
    const HWND types = item(cmb1);
    const std::vector<FilterEntry> filters = parse_filters(record_.lpstrFilter);
    const bool has_custom = record_.lpstrCustomFilter && record_.nMaxCustFilter > 0 && *record_.lpstrCustomFilter;
    const std::string custom_pattern = custom_filter_pattern(record_.lpstrCustomFilter, record_.nMaxCustFilter);
    if (types) {
        SendMessage(types, CB_RESETCONTENT, 0, 0);
        if (has_custom) {
            const LRESULT at = SendMessage(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(record_.lpstrCustomFilter));
            // Marks the custom entry, so that type_changed reads its pattern from the caller's
            // custom buffer and not from lpstrFilter.
            SendMessage(types, CB_SETITEMDATA, static_cast<WPARAM>(at), kCustomFilterData);
        }
        for (const FilterEntry& filter : filters) {
            const LRESULT at = SendMessage(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(filter.description.c_str()));
            // The offset lets type_changed find the pattern in lpstrFilter again.
            SendMessage(types, CB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(filter.pattern_offset));
        }
    }
    // Filter 0 is the custom one; without it, or out of range, the first pair.
    const bool use_custom = record_.nFilterIndex == 0 && has_custom && !custom_pattern.empty();
    std::size_t chosen = 0;
    // nFilterIndex counts from 1 and chosen from 0: index 2 gives chosen 1, and any index past the
    // last pair leaves 0.
    if (!use_custom && record_.nFilterIndex >= 1 && record_.nFilterIndex <= filters.size())
        chosen = record_.nFilterIndex - 1;
    if (use_custom) {
        pattern_ = custom_pattern;
        if (types) SendMessage(types, CB_SETCURSEL, 0, 0);
    } else if (!filters.empty()) {
        pattern_ = filters[chosen].pattern;
        // The custom entry, if there, stands first and moves the others down by one: chosen 1 is
        // then entry 2.
        if (types) SendMessage(types, CB_SETCURSEL, static_cast<WPARAM>(chosen + (has_custom ? 1 : 0)), 0);
    } else {
        pattern_ = custom_pattern;
    }
}

void FileDialog::fill_file_list() {
    const HWND files = item(lst1);
    if (!files) return;
    SendMessage(files, LB_RESETCONTENT, 0, 0);
    std::set<std::string> names;
    // For "*.txt;a*.*" both searches find a.txt, but the merged set holds it once.
    for (const std::string& pattern : split_patterns(pattern_)) names.merge(names_found(pattern, false));
    for (const std::string& name : names) SendMessage(files, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
}

// Lists the open folders from the root down, then the subdirectories of the current one.
// open_directory_entry relies on this order to tell them apart by index.
void FileDialog::fill_directory_list() {
    const HWND directories = item(lst2);
    if (!directories) return;
    SendMessage(directories, LB_RESETCONTENT, 0, 0);
    const std::vector<std::string> open = components_of(current_directory());
    auto add = [&](const std::string& text, ITEMDATA data) {
        // Appended in tree order, whatever the list's own sorting.
        const LRESULT at = SendMessage(directories, LB_INSERTSTRING, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(text.c_str()));
        if (at >= 0) SendMessage(directories, LB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(data));
    };
    // For "c:\docs\letters" the open folders get depths 0, 1 and 2 with the kOpenFolderData mark,
    // the subdirectories get plain 3, and entry 2 is selected.
    for (std::size_t level = 0; level < open.size(); ++level) add(open[level], level | kOpenFolderData);
    for (const std::string& name : names_found(kAnyName, true)) add(name, open.size());
    if (!open.empty()) SendMessage(directories, LB_SETCURSEL, static_cast<WPARAM>(open.size() - 1), 0);
}

void FileDialog::fill_drive_list() {
    const HWND drives = item(cmb2);
    if (!drives) return;
    SendMessage(drives, CB_RESETCONTENT, 0, 0);
    for (int drive = 0; drive < kDriveCount; ++drive) {
        // Drives count from 0 for a: here, and type 0 means there is no such drive.
        if (GetDriveType(drive) == 0) continue;
        const std::string text = std::string(1, static_cast<char>('a' + drive)) + ":";
        const LRESULT at = SendMessage(drives, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        if (at >= 0) SendMessage(drives, CB_SETITEMDATA, static_cast<WPARAM>(at), drive);
    }
    // _getdrive counts from 1, so drive 3 gives 'a' + 3 - 1, which is "c:".
    const std::string current = std::string(1, static_cast<char>('a' + _getdrive() - 1)) + ":";
    // If the current drive is not in the list, the search answers -1, and selecting -1 clears the
    // selection.
    SendMessage(drives, CB_SETCURSEL,
                static_cast<WPARAM>(SendMessage(drives, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                reinterpret_cast<LPARAM>(current.c_str()))),
                0);
}

void FileDialog::show_directory() { set_item_text(stc1, current_directory()); }

// Call it after the directory, drive or pattern has changed; it reads them afresh and keeps
// nothing of the old lists.
void FileDialog::refresh_places() {
    show_directory();
    fill_drive_list();
    fill_directory_list();
    fill_file_list();
}

void FileDialog::file_selection_changed() {
    const HWND files = item(lst1);
    if (!files) return;
    if (!flag(OFN_ALLOWMULTISELECT)) {
        const int index = static_cast<int>(SendMessage(files, LB_GETCURSEL, 0, 0));
        // With no selection the index is -1, and the name box keeps its text.
        if (index >= 0) set_item_text(edt1, list_box_text(files, index));
        notify_selection(lst1, index, index >= 0 ? CD_LBSELCHANGE : CD_LBSELNOITEMS);
        return;
    }
    std::string names;
    const int count = static_cast<int>(SendMessage(files, LB_GETCOUNT, 0, 0));
    // Rebuilds the whole text from the selected entries, with a space between names, and not from
    // the one entry that changed.
    for (int index = 0; index < count; ++index) {
        if (SendMessage(files, LB_GETSEL, static_cast<WPARAM>(index), 0) <= 0) continue;
        if (!names.empty()) names += ' ';
        names += list_box_text(files, index);
    }
    if (!names.empty()) set_item_text(edt1, names);
    // The caret is on the entry the user last touched, and its state tells what happened. With
    // a.txt and b.txt selected, clicking b.txt off leaves "a.txt" in the box and reports
    // CD_LBSELSUB for b.txt.
    const int caret = static_cast<int>(SendMessage(files, LB_GETCARETINDEX, 0, 0));
    const bool added = caret >= 0 && SendMessage(files, LB_GETSEL, static_cast<WPARAM>(caret), 0) > 0;
    notify_selection(lst1, caret, names.empty() ? CD_LBSELNOITEMS : added ? CD_LBSELADD : CD_LBSELSUB);
}

void FileDialog::open_directory_entry(int index) {
    const HWND directories = item(lst2);
    if (!directories || index < 0) return;
    // Split again from the current directory, which must still be the one the list was filled
    // from.
    const std::vector<std::string> open = components_of(current_directory());
    std::string target;
    if (static_cast<std::size_t>(index) < open.size()) {
        // An open folder: its path is the names above it and its own.
        for (int level = 0; level <= index; ++level) {
            // The root already ends in a backslash, so the first one is added at level 2: "c:\",
            // "c:\docs", "c:\docs\letters".
            if (level > 1) target += '\\';
            target += open[static_cast<std::size_t>(level)];
        }
    } else {
        target = current_directory();
        // In a root directory the path already ends in a backslash.
        if (target.back() != '\\') target += '\\';
        target += list_box_text(directories, index);
    }
    go_to(target);
}

void FileDialog::type_changed() {
    const HWND types = item(cmb1);
    const int index = static_cast<int>(SendMessage(types, CB_GETCURSEL, 0, 0));
    if (index < 0) return;
    const LPARAM data = SendMessage(types, CB_GETITEMDATA, static_cast<WPARAM>(index), 0);
    const std::optional<std::string> pattern = data == kCustomFilterData
                                                   ? custom_filter_pattern(record_.lpstrCustomFilter, record_.nMaxCustFilter)
                                                   : pattern_at(record_.lpstrFilter, data);
    // A type without a usable pattern leaves pattern_ and the file list alone, but the hook is
    // still told.
    if (pattern && !pattern->empty()) {
        pattern_ = *pattern;
        fill_file_list();
        // A name being typed stays; an empty box or a pattern follows the type.
        const std::string typed = trimmed(item_text(edt1));
        if (typed.empty() || has_wildcards(typed)) set_item_text(edt1, pattern_);
    }
    notify_selection(cmb1, index, CD_LBSELCHANGE);
}

void FileDialog::drive_changed() {
    const HWND drives = item(cmb2);
    const int index = static_cast<int>(SendMessage(drives, CB_GETCURSEL, 0, 0));
    if (index < 0) return;
    const std::string text = list_text(drives, CB_GETLBTEXTLEN, CB_GETLBTEXT, index);
    // Takes just the letter and colon, whatever follows them. If go_to fails, filling the list
    // again moves the selection back to the current drive.
    if (text.size() >= 2 && text[1] == ':' && !go_to(text.substr(0, 2))) fill_drive_list();
    notify_selection(cmb2, index, CD_LBSELCHANGE);
}

// Packs the index into the low word and the code into the high word; index -1 arrives as 0xFFFF.
// The hook's answer is dropped, so it cannot stop the change.
void FileDialog::notify_selection(int list_id, int index, WORD code) const {
    UINT ignored = 0;
    call_hook(selection_message_, static_cast<WPARAM>(list_id), MAKELPARAM(static_cast<WORD>(index), code), &ignored);
}

}  // namespace plat::commdlg
