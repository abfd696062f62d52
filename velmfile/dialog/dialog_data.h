// What a dialog procedure was given at WM_INITDIALOG, found again by the
// dialog's window for its later messages (a pointer does not fit the
// 16-bit properties of a window).
#pragma once

#include <map>

#include "win16/types.h"

namespace velmfile {

template <class Data>
class DialogData {
public:
    static void attach(HWND dialog, Data* data) { table()[dialog] = data; }
    static Data* of(HWND dialog) {
        const auto found = table().find(dialog);
        return found == table().end() ? nullptr : found->second;
    }
    static void detach(HWND dialog) { table().erase(dialog); }

private:
    static std::map<HWND, Data*>& table() {
        static std::map<HWND, Data*> dialogs;
        return dialogs;
    }
};

}  // namespace velmfile
