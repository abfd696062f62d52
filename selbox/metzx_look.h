// The 3-D look of the outside control library METZX, used when that
// library is installed: loaded by name once, its three entry points looked
// up, and each called only when it was found.
#pragma once

#include "win16/types.h"

namespace selbox {

class MetzxLook {
public:
    // Loads "METZX.DLL" when it can be found; nothing happens when it is missing.
    void load(HINSTANCE library);
    void free();

    // A dialog starts: the library registers us and subclasses the dialog.
    void dialog_started(HWND dialog) const;
    // A dialog is destroyed: the library lets us go.
    void dialog_destroyed() const;

private:
    using RegisterProc = BOOL(HINSTANCE instance);
    using UnregisterProc = BOOL(HINSTANCE instance);
    using SubclassProc = BOOL(HWND dialog, WORD flags, WORD controls);

    HINSTANCE library_ = 0;  // SELBOX itself
    HINSTANCE metzx_ = 0;    // usable when above 32
    RegisterProc* register_ = nullptr;
    UnregisterProc* unregister_ = nullptr;
    SubclassProc* subclass_ = nullptr;
};

// The one look of the library, shared by all its dialogs.
MetzxLook& metzx_look();

}  // namespace selbox
