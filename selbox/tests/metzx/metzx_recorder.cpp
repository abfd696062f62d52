// A stand-in for the outside 3-D control library: each entry point records
// its arguments and succeeds.
#include "metzx_calls.h"

namespace {

metzx_test::Calls& calls() {
    static metzx_test::Calls recorded;
    return recorded;
}

}  // namespace

extern "C" {

int LibMain(HINSTANCE, WORD, WORD, LPSTR) { return 1; }

int WEP(int) { return 1; }

BOOL METZXRegister(HINSTANCE instance) {
    calls().push_back({metzx_test::Entry::Register, instance, 0, 0});
    return TRUE;
}

BOOL METZXUnregister(HINSTANCE instance) {
    calls().push_back({metzx_test::Entry::Unregister, instance, 0, 0});
    return TRUE;
}

BOOL METZXSubclassDlgEx(HWND dialog, WORD flags, WORD controls) {
    calls().push_back({metzx_test::Entry::SubclassDlgEx, dialog, flags, controls});
    return TRUE;
}

metzx_test::Calls* METZXCALLS() { return &calls(); }

}  // extern "C"
