// The unloader's work: it holds a reference on the menu add-in for each
// Word window the add-in took over and, when told, gives Word's main
// window its own procedure back before it lets the add-in go, so that Word
// never calls into a library that left.
#pragma once

#include <string>
#include <vector>

#include "win16/types.h"

namespace unloadtv {

class Unloader {
public:
    // `record_file` holds the [Prop] records: the add-in's state file when
    // the add-in named it on the command line, else torvin.ini.
    explicit Unloader(std::string record_file);

    void set_window(HWND own) { window_ = own; }

    // WM_UNLOAD_ADDREF: one more hold on the add-in, while it is loaded
    // (a library of that name is never looked for on the disk).
    void add_reference();
    // WM_UNLOAD_RELEASE: Word let go of the add-in for `word` (0: the first
    // Word window). Its procedure goes back and the unloader's hold for it
    // is freed, unless Word's close request freed it already; the program
    // ends once the add-in is gone.
    void release(HWND word);
    // WM_UNLOAD_RELEASE with kHandedOverHold: the add-in's window procedure
    // handed over the hold it took while it ran; freed now that it returned,
    // and the program ends once the add-in is gone.
    void free_handed_over_hold(HWND word);
    // WM_UNLOAD_CLOSEWORD: the window's procedure goes back and its hold is
    // freed, then Word's close request comes again. When Word stays open
    // (its user cancelled), the add-in goes back in front of it with its hold.
    void close_word(HWND word);
    // WM_ENDSESSION: the first Word window gets its procedure back and one
    // hold is freed (if one is still held); the program stays until the
    // system ends it.
    void end_session();

private:
    FARPROC give_back_procedure(HWND word);
    void let_go_once();
    void take_back(HWND word, FARPROC given_back);
    bool forget_released(HWND word);

    std::string record_file_;
    HWND window_ = 0;
    // Windows whose hold went with Word's close request, until their release.
    std::vector<HWND> released_by_close_;
    // The holds the unloader has on the add-in: it never lets go of more,
    // whatever order the session's end, releases and close requests come in.
    int holds_ = 0;
};

// The record file named by the program's command line, else the default.
std::string record_file_from(LPCSTR command_line);

}  // namespace unloadtv
