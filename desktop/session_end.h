// How the desktop ends: the session ends (ExitWindows agreed on, from the
// program manager or the desktop window's close), or the host stops the
// desktop (a signal, the end of a script or of --run-for), when nobody can
// be asked and the programs keep what is unsaved for the next start.
#pragma once

#include <atomic>

#include "stop_signals.h"

namespace velm::desktop {

class SessionEnd {
public:
    explicit SessionEnd(const StopSignals& signals) : signals_(signals) {}

    // The desktop's window was closed (from the display's thread).
    void window_closed();
    // Does anything ask for the end? Cheap: waits ask it at every switch.
    bool asked() const;
    // On the desktop's task, once `asked`: asks every program when the
    // window was closed, ends without asking on a signal. True when the
    // desktop ends now; false when a program refused.
    bool settle();
    // Ends the session where nobody is asked, when it has not ended yet.
    void end_unasked();

private:
    const StopSignals& signals_;
    std::atomic<bool> close_requested_{false};
};

}  // namespace velm::desktop
