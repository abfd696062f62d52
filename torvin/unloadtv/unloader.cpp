#include "unloader.h"

#include "unload_protocol.h"
#include "win16/win16.h"
#include "window_records.h"

namespace unloadtv {

namespace {

// Settings file names longer than this are not names the add-in gives.
constexpr std::size_t kLongestPath = 255;

}  // namespace

Unloader::Unloader(std::string record_file) : record_file_(std::move(record_file)) {}

void Unloader::add_reference() {
    if (GetModuleHandle(kLibraryModule) != 0) LoadLibrary(kLibraryModule);
}

FARPROC Unloader::give_back_procedure(HWND word, HMODULE library) {
    if (!is_word_window(word)) return 0;
    const FARPROC add_in_procedure = GetProcAddress(library, kWindowProcedureExport);
    if (add_in_procedure == 0 || static_cast<FARPROC>(GetWindowLong(word, GWL_WNDPROC)) != add_in_procedure)
        return 0;
    const FARPROC previous = recorded_procedure(word, record_file_.c_str(), add_in_procedure);
    return SetWindowLong(word, GWL_WNDPROC, static_cast<LONG>(previous)) != 0 ? previous : 0;
}

void Unloader::take_back(HWND word, FARPROC given_back) {
    const HMODULE library = GetModuleHandle(kLibraryModule);
    if (library == 0 || static_cast<FARPROC>(GetWindowLong(word, GWL_WNDPROC)) != given_back) return;
    const FARPROC add_in_procedure = GetProcAddress(library, kWindowProcedureExport);
    if (add_in_procedure == 0 || LoadLibrary(kLibraryModule) != library) return;
    SetWindowLong(word, GWL_WNDPROC, static_cast<LONG>(add_in_procedure));
}

FARPROC Unloader::restore(HWND word, bool closing_allowed) {
    if (word == 0) word = FindWindow(kWordClass, nullptr);
    FARPROC given_back = 0;
    if (const HMODULE library = GetModuleHandle(kLibraryModule)) {
        given_back = give_back_procedure(word, library);
        FreeLibrary(library);
    }
    if (GetModuleHandle(kLibraryModule) == 0 && closing_allowed && window_ != 0)
        PostMessage(window_, WM_CLOSE, 0, 0);
    return given_back;
}

void Unloader::close_word(HWND word) {
    const FARPROC given_back = restore(word, true);
    if (!is_word_window(word)) return;
    // Sent, not posted, so that the answer to Word's question is known.
    SendMessage(word, WM_CLOSE, 0, 0);
    if (given_back != 0 && is_word_window(word)) take_back(word, given_back);
}

std::string record_file_from(LPCSTR command_line) {
    std::string file = command_line != nullptr ? command_line : "";
    const std::size_t start = file.find_first_not_of(' ');
    if (start == std::string::npos) return kDefaultRecordFile;
    file = file.substr(start, file.find_last_not_of(' ') - start + 1);
    return file.size() <= kLongestPath ? file : kDefaultRecordFile;
}

}  // namespace unloadtv
