// The unloader's work: it holds one more reference on the menu add-in and,
// when told, gives Word's main window its own procedure back before it
// lets the add-in go, so that Word never calls into a library that left.
#pragma once

#include <string>

#include "win16/types.h"

namespace unloadtv {

class Unloader {
public:
    // `record_file` holds the [Prop] records: the add-in's state file when
    // the add-in named it on the command line, else torvin.ini.
    explicit Unloader(std::string record_file);

    void set_window(HWND own) { window_ = own; }
    const std::string& record_file() const { return record_file_; }

    // WM_UNLOAD_ADDREF: one more hold on the add-in, while it is loaded
    // (a library of that name is never looked for on the disk).
    void add_reference();
    // Gives `word` (0: the first Word window) its previous procedure back
    // when it still uses the add-in's, frees one hold on the add-in, and
    // ends the program once the add-in is gone and closing is allowed.
    // Answers the procedure given back, 0 when there was none to give.
    FARPROC restore(HWND word, bool closing_allowed);
    // WM_UNLOAD_CLOSEWORD: the restore, then Word's close request again.
    // When Word stays open (its user cancelled the close), the add-in goes
    // back in front of its window with the hold it had.
    void close_word(HWND word);

private:
    FARPROC give_back_procedure(HWND word, HMODULE library);
    void take_back(HWND word, FARPROC given_back);

    std::string record_file_;
    HWND window_ = 0;
};

// The record file named by the program's command line, else the default.
std::string record_file_from(LPCSTR command_line);

}  // namespace unloadtv
