/*
 * Keeps Word's window procedure and the add-in's reference count in step while the add-in is being
 * unloaded. On a release, a close request or the session's end, the procedure is given back before
 * a hold is freed. close_word notes in released_by_close_ the window whose hold it freed, so that
 * the later release for that window does not free another one.
 */
#include "unloader.h"

#include <algorithm>

#include "unload_protocol.h"
#include "win16/win16.h"
#include "window_records.h"

namespace unloadtv {

namespace {

// Settings file names longer than this are not names the add-in gives.
constexpr std::size_t kLongestPath = 255;

HMODULE add_in() { return GetModuleHandle(kLibraryModule); }

FARPROC add_in_procedure(HMODULE library) { return GetProcAddress(library, kWindowProcedureExport); }

FARPROC procedure_of(HWND window) { return static_cast<FARPROC>(GetWindowLong(window, GWL_WNDPROC)); }

bool uses_add_in(HWND window) {
    const HMODULE library = add_in();
    return library != 0 && procedure_of(window) == add_in_procedure(library);
}

}  // namespace

Unloader::Unloader(std::string record_file) : record_file_(std::move(record_file)) {}

void Unloader::add_reference() {
    if (add_in() != 0 && LoadLibrary(kLibraryModule) > HINSTANCE{32}) ++holds_;
}

// Answers the procedure put back, or 0 when nothing was changed. A window whose current procedure
// is not the add-in's is left alone, since overwriting it would cut out whoever hooked in later.
FARPROC Unloader::give_back_procedure(HWND word) {
    const HMODULE library = add_in();
    if (library == 0 || !is_word_window(word)) return 0;
    const FARPROC replacing = add_in_procedure(library);
    if (replacing == 0 || procedure_of(word) != replacing) return 0;
    const FARPROC previous = recorded_procedure(word, record_file_.c_str(), replacing);
    return SetWindowLong(word, GWL_WNDPROC, static_cast<LONG>(previous)) != 0 ? previous : 0;
}

// The count keeps the unloader from freeing references that belong to Word or to the add-in
// itself.
void Unloader::let_go_once() {
    if (holds_ == 0) return;
    if (const HMODULE library = add_in()) {
        FreeLibrary(library);
        --holds_;
    }
}

void Unloader::take_back(HWND word, FARPROC given_back) {
    const HMODULE library = add_in();
    // When nothing was given back, given_back is 0, which matches no window's procedure, so this
    // returns.
    if (library == 0 || procedure_of(word) != given_back) return;
    const FARPROC replacing = add_in_procedure(library);
    // The hold is taken before the procedure is installed, so the window never points into a
    // library that could leave.
    if (replacing == 0 || LoadLibrary(kLibraryModule) != library) return;
    ++holds_;
    SetWindowLong(word, GWL_WNDPROC, static_cast<LONG>(replacing));
    // The hold is back, so the next release must free it again.
    forget_released(word);
}

bool Unloader::forget_released(HWND word) {
    const auto it = std::find(released_by_close_.begin(), released_by_close_.end(), word);
    if (it == released_by_close_.end()) return false;
    released_by_close_.erase(it);
    return true;
}

// holds_ stays as it is, because this reference was taken by the add-in's procedure and never
// counted here.
void Unloader::free_handed_over_hold(HWND word) {
    if (const HMODULE library = add_in()) FreeLibrary(library);
    if (add_in() == 0 && window_ != 0) PostMessage(window_, WM_CLOSE, 0, 0);
}

void Unloader::release(HWND word) {
    if (word == 0) word = FindWindow(kWordClass, nullptr);
    give_back_procedure(word);
    if (!forget_released(word)) let_go_once();
    if (add_in() == 0 && window_ != 0) PostMessage(window_, WM_CLOSE, 0, 0);
}

void Unloader::close_word(HWND word) {
    if (!is_word_window(word)) return;
    const FARPROC given_back = give_back_procedure(word);
    if (given_back != 0) {
        let_go_once();
        // Noted before the close is sent, so that a release arriving once Word shuts down finds
        // it.
        released_by_close_.push_back(word);
    } else if (uses_add_in(word)) {
        return;  // the request would only come back here
    }
    // Sent, not posted, so that the answer to Word's question is known.
    SendMessage(word, WM_CLOSE, 0, 0);
    if (is_word_window(word)) take_back(word, given_back);
}

void Unloader::end_session() {
    give_back_procedure(FindWindow(kWordClass, nullptr));
    let_go_once();
}

// Outer blanks are trimmed and inner ones kept; a blank line or a name over 255 characters gives
// the default.
std::string record_file_from(LPCSTR command_line) {
    std::string file = command_line != nullptr ? command_line : "";
    const std::size_t start = file.find_first_not_of(' ');
    if (start == std::string::npos) return kDefaultRecordFile;
    file = file.substr(start, file.find_last_not_of(' ') - start + 1);
    return file.size() <= kLongestPath ? file : kDefaultRecordFile;
}

}  // namespace unloadtv
