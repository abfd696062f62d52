/*
 * Counts registrations for the 3-D look per program instance and answers the Ctl3d calls. An
 * instance must register before Ctl3dAutoSubclass accepts it; after that, a listener for new
 * dialogs passes those of the instance to give_look. The counts are kept per boot, while the
 * screen's depth is asked afresh each time.
 */
#include "registrations.h"

#include <map>

#include "../user/dialogs/dialog_events.h"
#include "../user/dialogs/per_boot.h"
#include "platform/screen.h"

namespace plat::ctl3d {

namespace {

// Version 2.0 of the interface.
constexpr WORD kVersion = 0x0200;
// Fewer colours than this leave no room for the grey face.
constexpr int kMinScreenDepth = 4;

struct Registration {
    int count = 0;
    bool automatic = false;
};

struct Ctl3dState {
    std::map<HINSTANCE, Registration> registered;
};

Ctl3dState& registry() { return user::per_boot<Ctl3dState>(); }

// Its constructor adds the listener during static initialization, before any call can register.
struct ListenForDialogs {
    ListenForDialogs() {
        user::on_dialog_created([](HWND dialog, HINSTANCE instance) {
            if (wants_automatic_look(instance)) give_look(dialog);
        });
    }
} listen_for_dialogs;

}  // namespace

bool wants_automatic_look(HINSTANCE instance) {
    // Comes before registry(), whose state belongs to a boot.
    if (!System::get()) return false;
    const auto& registered = registry().registered;
    auto it = registered.find(instance);
    return it != registered.end() && it->second.automatic && Ctl3dEnabled();
}

}  // namespace plat::ctl3d

BOOL Ctl3dRegister(HINSTANCE instance) {
    if (!Ctl3dEnabled()) return FALSE;
    ++plat::ctl3d::registry().registered[instance].count;
    return TRUE;
}

BOOL Ctl3dUnregister(HINSTANCE instance) {
    auto& registered = plat::ctl3d::registry().registered;
    auto it = registered.find(instance);
    if (it == registered.end()) return FALSE;
    // Erasing the entry drops the automatic flag too, so a later registration starts without it.
    if (--it->second.count <= 0) registered.erase(it);
    return TRUE;
}

BOOL Ctl3dAutoSubclass(HINSTANCE instance) {
    auto& registered = plat::ctl3d::registry().registered;
    auto it = registered.find(instance);
    if (it == registered.end()) return FALSE;
    it->second.automatic = true;
    return TRUE;
}

BOOL Ctl3dSubclassDlg(HWND dialog, WORD) {
    if (!IsWindow(dialog) || !Ctl3dEnabled()) return FALSE;
    // The result is ignored: a dialog that already has the look still counts as success.
    plat::ctl3d::give_look(dialog);
    return TRUE;
}

BOOL Ctl3dColorChange() {
    plat::ctl3d::renew_face_brush();
    return TRUE;
}

WORD Ctl3dGetVer() { return plat::ctl3d::kVersion; }

BOOL Ctl3dEnabled() { return plat::gdi::screen_mode().depth >= plat::ctl3d::kMinScreenDepth; }
