// Ctrl+C (SIGINT) and SIGTERM end the desktop the way closing its window
// does, so that the programs shut down and their files are complete.
#pragma once

#include <atomic>
#include <thread>

namespace velm::desktop {

class StopSignals {
public:
    // Blocks the two signals in the calling thread and in every thread it
    // starts from then on; call it first thing in main, so that no thread
    // is left to which they would be delivered.
    static void block();
    // Waits for the signals on a thread of its own; made once the system
    // has booted, and ended before it shuts down.
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    bool requested() const { return requested_.load(); }

private:
    void wait_for_signals();

    std::atomic<bool> requested_{false};
    std::atomic<bool> ending_{false};
    std::thread waiter_;
};

}  // namespace velm::desktop
