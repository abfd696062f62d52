/*
 * Takes SIGINT and SIGTERM with sigwait on a thread of its own rather than in a signal handler, so
 * the reaction, a flag, a line on stderr and a wake-up for the desktop's task, is ordinary code.
 */
#include "stop_signals.h"

#include <pthread.h>
#include <signal.h>

#include <cstdio>

#include "platform/system.h"

namespace velm::desktop {

namespace {

sigset_t stop_set() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

}  // namespace

void StopSignals::block() {
    const sigset_t set = stop_set();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

StopSignals::StopSignals() {
    block();
    waiter_ = std::thread([this] { wait_for_signals(); });
}

StopSignals::~StopSignals() {
    ending_ = true;
    // Gets the waiter out of sigwait. ending_ is set before it, so the loop ends without reporting
    // a stop.
    pthread_kill(waiter_.native_handle(), SIGTERM);
    waiter_.join();
}

void StopSignals::wait_for_signals() {
    const sigset_t set = stop_set();
    int signal = 0;
    while (sigwait(&set, &signal) == 0 && !ending_) {
        if (requested_.exchange(true)) continue;
        std::fprintf(stderr, "velm: stopping (signal %d)\n", signal);
        // Wakes the desktop's task, which then sees the request.
        plat::system().scheduler().post_external([] {});
    }
}

}  // namespace velm::desktop
