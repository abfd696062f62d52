// A console reporter that keeps each benchmark's time per iteration, so a
// benchmark program can print how two of its runs compare in one run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velm::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                seconds_[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }

    // How many times faster `ours` is than `reference` (1.0 = as fast).
    void print_speed_ratio(const char* what, const char* ours, const char* reference) const {
        if (auto ratio = divide(reference, ours))
            std::printf("%s: %.2f (speed of %s relative to %s; 1.0 = as fast)\n", what, *ratio, ours, reference);
    }

    // How many times as long `ours` takes as `reference`.
    void print_time_ratio(const char* what, const char* ours, const char* reference) const {
        if (auto ratio = divide(ours, reference))
            std::printf("%s: %.2f (time of %s relative to %s)\n", what, *ratio, ours, reference);
    }

private:
    std::optional<double> divide(const char* top, const char* bottom) const {
        auto a = seconds_.find(top), b = seconds_.find(bottom);
        if (a == seconds_.end() || b == seconds_.end() || b->second <= 0) return std::nullopt;
        return a->second / b->second;
    }

    std::map<std::string, double> seconds_;
};

}  // namespace velm::bench
