// The one platform clock. The desktop runs it in real time; tests run it as
// a manual clock that only moves when they advance it.
#pragma once

#include <atomic>
#include <ctime>
#include <functional>
#include <optional>
#include <vector>

#include "win16/types.h"

namespace plat {

enum class ClockMode { Real, Manual };

class Clock {
public:
    explicit Clock(ClockMode mode, std::time_t calendar_start = 0);

    ClockMode mode() const { return mode_; }

    // Milliseconds since the platform booted (GetTickCount).
    DWORD ticks() const;
    // Calendar time in seconds since 1970 (UTC).
    std::time_t calendar() const;

    // Manual clock only: move the tick count to `ticks` (never backwards).
    void set_ticks(DWORD ticks);

    // Sources of deadlines (timers) that the scheduler waits for when idle.
    using DeadlineSource = std::function<std::optional<DWORD>()>;
    int add_deadline_source(DeadlineSource source);
    void remove_deadline_source(int id);
    // The earliest deadline later than the current tick count.
    std::optional<DWORD> next_deadline() const;

private:
    ClockMode mode_;
    std::time_t calendar_start_;
    long long real_start_ms_ = 0;
    std::atomic<DWORD> manual_ticks_{0};
    std::vector<std::pair<int, DeadlineSource>> sources_;
    int next_source_id_ = 1;
};

}  // namespace plat
