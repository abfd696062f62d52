/*
 * Supplies tick counts and calendar time, either from the host or from a hand-set counter, and
 * finds the nearest deadline among registered sources. In manual mode both times derive from the
 * same counter, so set_ticks moves them together.
 */
#include "platform/clock.h"

#include <algorithm>
#include <chrono>

namespace plat {

namespace {
long long steady_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Clock::Clock(ClockMode mode, std::time_t calendar_start)
    : mode_(mode), calendar_start_(calendar_start), real_start_ms_(steady_ms()) {}

DWORD Clock::ticks() const {
    if (mode_ == ClockMode::Manual) return manual_ticks_.load();
    // The cast keeps the low 32 bits, so ticks wrap after about 49.7 days.
    return static_cast<DWORD>(steady_ms() - real_start_ms_);
}

std::time_t Clock::calendar() const {
    if (mode_ == ClockMode::Real) return std::time(nullptr);
    // Whole seconds only: 2500 ticks add 2.
    return calendar_start_ + static_cast<std::time_t>(manual_ticks_.load() / 1000);
}

void Clock::set_ticks(DWORD ticks) {
    if (mode_ == ClockMode::Manual && ticks > manual_ticks_.load()) manual_ticks_.store(ticks);
}

int Clock::add_deadline_source(DeadlineSource source) {
    int id = next_source_id_++;
    sources_.emplace_back(id, std::move(source));
    return id;
}

void Clock::remove_deadline_source(int id) {
    std::erase_if(sources_, [id](const auto& entry) { return entry.first == id; });
}

std::optional<DWORD> Clock::next_deadline() const {
    const DWORD now = ticks();
    std::optional<DWORD> best;
    for (const auto& [id, source] : sources_) {
        std::optional<DWORD> deadline = source();
        // Deadlines at or before now are skipped: with now 100, sources giving 100, 150 and 120
        // yield 120.
        if (deadline && *deadline > now && (!best || *deadline < *best)) best = deadline;
    }
    return best;
}

}  // namespace plat
