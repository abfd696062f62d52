// The chosen name written into the caller's buffers, never past their
// sizes: a buffer too small ends the dialog with FNERR_BUFFERTOOSMALL and
// the size it needs in the first two bytes of the file buffer.
#include <cstring>

#include "file_dialog.h"
#include "filters.h"
#include "path_text.h"

namespace plat::commdlg {

namespace {

// Strictly less, to leave room for the terminator: 12 bytes hold 11 characters.
bool fits(const std::string& text, DWORD size) { return text.size() < size; }

void copy_out(LPSTR buffer, const std::string& text) {
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
}

}  // namespace

// The results are stored before the hook is called, so the hook sees the finished record. If it
// refuses, the dialog stays open and the record keeps these values until the next attempt.
void FileDialog::finish(const std::string& result, std::size_t name_at, bool single) {
    if (!store_results(result, name_at, single)) {
        end(false, FNERR_BUFFERTOOSMALL);
        return;
    }
    UINT refused = 0;
    if (call_hook(file_ok_message_, 0, reinterpret_cast<LPARAM>(&record_), &refused) && refused) return;
    end(true, 0);
}

bool FileDialog::store_results(const std::string& result, std::size_t name_at, bool single) {
    const std::string title = single ? result.substr(name_at) : std::string();
    if (!fits(result, record_.nMaxFile)) {
        // A buffer of fewer than two bytes cannot hold the size and is left untouched. The size
        // counts the terminator and is capped at 0xFFFF to fit the WORD.
        if (record_.nMaxFile >= sizeof(WORD)) {
            const WORD needed = static_cast<WORD>(std::min<std::size_t>(result.size() + 1, 0xFFFF));
            std::memcpy(record_.lpstrFile, &needed, sizeof needed);
        }
        return false;
    }
    // Tested before the first copy, so a title that does not fit leaves no name in either buffer.
    if (single && record_.lpstrFileTitle && !fits(title, record_.nMaxFileTitle)) return false;

    copy_out(record_.lpstrFile, result);
    if (single && record_.lpstrFileTitle) copy_out(record_.lpstrFileTitle, title);
    record_.nFileOffset = static_cast<UINT>(name_at);
    // "c:\docs\a.txt" has its name at 8 and its dot at 9, so nFileExtension is 10. Without a dot
    // it is the length, pointing at the terminator; with a final dot, or for several names, it is
    // 0.
    const std::size_t dot = single ? extension_dot(result) : std::string::npos;
    if (dot == std::string::npos) record_.nFileExtension = static_cast<UINT>(single ? result.size() : 0);
    else if (dot + 1 == result.size()) record_.nFileExtension = 0;
    else record_.nFileExtension = static_cast<UINT>(dot + 1);

    const std::string extension = dot == std::string::npos ? std::string() : result.substr(dot + 1);
    const std::string wanted = default_extension();
    if (!wanted.empty() && lstrcmpi(extension.c_str(), wanted.c_str()) != 0) record_.Flags |= OFN_EXTENSIONDIFFERENT;
    else record_.Flags &= ~OFN_EXTENSIONDIFFERENT;
    // Without the check box the caller's read-only flag stays as it came.
    if (item(chx1)) {
        if (IsDlgButtonChecked(dialog_, chx1)) record_.Flags |= OFN_READONLY;
        else record_.Flags &= ~OFN_READONLY;
    }
    record_.nFilterIndex = chosen_filter_number();
    // The custom filter keeps its description and takes the pattern in use.
    if (record_.lpstrCustomFilter && record_.nMaxCustFilter > 0) {
        const std::size_t description = strnlen(record_.lpstrCustomFilter, record_.nMaxCustFilter);
        // Room is needed for both texts, their terminators and one more zero. With lengths 4 and 5
        // the last zero lands at index 11, so 12 bytes are needed; a smaller buffer is left
        // unchanged.
        if (description + pattern_.size() + 2 < record_.nMaxCustFilter) {
            copy_out(record_.lpstrCustomFilter + description + 1, pattern_);
            record_.lpstrCustomFilter[description + pattern_.size() + 2] = '\0';
        }
    }
    return true;
}

DWORD FileDialog::chosen_filter_number() const {
    const HWND types = item(cmb1);
    const LRESULT index = types ? SendMessage(types, CB_GETCURSEL, 0, 0) : CB_ERR;
    // Covers a missing type list as well as one with no selection; both keep the number already in
    // the record.
    if (index < 0) return record_.nFilterIndex;
    const LPARAM data = SendMessage(types, CB_GETITEMDATA, static_cast<WPARAM>(index), 0);
    if (data == kCustomFilterData) return 0;
    const DWORD number = filter_number_at(record_.lpstrFilter, data);
    // An offset at which no pattern starts also keeps the old number, since 0 is the answer for
    // the custom filter.
    return number ? number : record_.nFilterIndex;
}

}  // namespace plat::commdlg
