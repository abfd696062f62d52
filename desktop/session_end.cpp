#include "session_end.h"

#include "platform/system.h"
#include "platform/window_system.h"
#include "win16/win16.h"

namespace velm::desktop {

void SessionEnd::window_closed() {
    close_requested_ = true;
    // Wakes the desktop's task, which then asks the programs.
    plat::system().scheduler().post_external([] {});
}

bool SessionEnd::asked() const {
    return plat::user::session_ended() || signals_.requested() || close_requested_.load();
}

bool SessionEnd::settle() {
    if (signals_.requested()) end_unasked();
    if (close_requested_.exchange(false) && !plat::user::session_ended()) ExitWindows(0, 0);
    return plat::user::session_ended();
}

void SessionEnd::end_unasked() {
    plat::user::end_session_unasked();
    // The programs finish what the end asked of them (their copies).
    plat::system().scheduler().run_until_idle();
}

}  // namespace velm::desktop
