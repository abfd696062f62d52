/*
 * Binds an optional control library at run time, so that nothing depends on its being there. load
 * comes first and fills the entry points; the two dialog calls test each pointer and do nothing
 * where it stayed null. free releases the module and puts the object back to its unloaded state.
 */
#include "metzx_look.h"

#include "win16/kernel.h"

namespace selbox {

namespace {

constexpr char kMetzxFile[] = "METZX.DLL";
// Below this LoadLibrary answers an error number, not a module.
constexpr HINSTANCE kFirstModule = 33;
// The dialog's own controls, every kind of them.
constexpr WORD kSubclassFlags = 0;
constexpr WORD kEveryControl = 0xFFFF;

template <typename Fn>
Fn* entry_point(HINSTANCE module, const char* name) {
    return ProcPointerAs<Fn>(GetProcAddress(module, name));
}

}  // namespace

void MetzxLook::load(HINSTANCE library) {
    library_ = library;
    const HINSTANCE loaded = LoadLibrary(kMetzxFile);
    if (loaded < kFirstModule) return;
    metzx_ = loaded;
    register_ = entry_point<RegisterProc>(metzx_, "METZXRegister");
    unregister_ = entry_point<UnregisterProc>(metzx_, "METZXUnregister");
    subclass_ = entry_point<SubclassProc>(metzx_, "METZXSubclassDlgEx");
}

void MetzxLook::free() {
    // metzx_ stays 0 after a failed load and after an earlier free, so calling this again releases
    // nothing twice.
    if (metzx_ >= kFirstModule) FreeLibrary(metzx_);
    *this = MetzxLook{};
}

void MetzxLook::dialog_started(HWND dialog) const {
    if (register_) register_(library_);
    if (subclass_) subclass_(dialog, kSubclassFlags, kEveryControl);
}

void MetzxLook::dialog_destroyed() const {
    if (unregister_) unregister_(library_);
}

MetzxLook& metzx_look() {
    static MetzxLook look;
    return look;
}

}  // namespace selbox
