/*
 * Gives the other tasks time to run, either for a span of the platform clock or until the screen
 * holds still. The second wait is a loop of short first ones, comparing the screen's generation
 * after each.
 */
#include "waiting.h"

#include "platform/screen.h"
#include "platform/system.h"

namespace velm::desktop {

bool wait_for(DWORD ms, const std::function<bool()>& done) {
    plat::System& system = plat::system();
    const DWORD until = system.clock().ticks() + ms;
    // The deadline is a fixed time, so it is removed again below once the wait is over.
    int source = system.clock().add_deadline_source([until]() -> std::optional<DWORD> { return until; });
    system.scheduler().run_until_idle();
    bool alive = system.scheduler().wait_until(
        [&system, until, &done] { return system.clock().ticks() >= until || (done && done()); });
    system.clock().remove_deadline_source(source);
    return alive;
}

void settle_screen(DWORD quiet_ms, DWORD longest_ms) {
    plat::System& system = plat::system();
    const DWORD start = system.clock().ticks();
    std::uint64_t generation = plat::gdi::screen_generation();
    DWORD quiet_since = start;
    while (system.clock().ticks() - start < longest_ms) {
        if (!wait_for(100)) return;
        if (plat::gdi::screen_generation() != generation) {
            generation = plat::gdi::screen_generation();
            // Each change starts the quiet time afresh. With quiet_ms 250 and an unchanged screen,
            // the checks at 100 and 200 go on and the one at 300 returns.
            quiet_since = system.clock().ticks();
        } else if (system.clock().ticks() - quiet_since >= quiet_ms) {
            return;
        }
    }
}

}  // namespace velm::desktop
