// Mapping a DOS path to its host file against a plain stat of the host path
// the mapping finds: with the host's spelling equal to the DOS name, with
// lower-case host names, and with mixed-case host names in a directory of
// 500 entries. The directories read are kept and watched, so each look-up
// after the first reads no directory. The ratios are printed after the runs.
#include <benchmark/benchmark.h>

#include "bench/booted_system.h"
#include "bench/ratio_reporter.h"
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dos_paths.h"
#include "platform/system.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCrowdedEntries = 500;
constexpr const char* kQuickPath = "C:\\WINWORD\\STARTUP\\PIXBAR6.WLL";
constexpr const char* kLowerCasePath = "C:\\WINWORD\\MACROS\\ACTION250.TXT";
constexpr const char* kMixedCasePath = "C:\\WINWORD\\Mixed\\ACTION250.TXT";


void touch(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path);
}

void prepare(const fs::path& root) {
    touch(root / "drive_c" / "WINWORD" / "STARTUP" / "PIXBAR6.WLL");
    for (int i = 0; i < kCrowdedEntries; ++i) {
        touch(root / "drive_c" / "WINWORD" / "MACROS" / ("action" + std::to_string(i) + ".txt"));
        touch(root / "drive_c" / "WINWORD" / "Mixed" / ("Action" + std::to_string(i) + ".Txt"));
    }
}

void map_path(benchmark::State& state, const char* dos_path) {
    for (auto _ : state) {
        auto host = plat::dos::host_path(dos_path);
        if (!host) state.SkipWithError("the path did not map");
        benchmark::DoNotOptimize(host);
    }
}

void stat_host(benchmark::State& state, const char* dos_path) {
    const auto host = plat::dos::host_path(dos_path);
    if (!host) {
        state.SkipWithError("the path did not map");
        return;
    }
    struct stat status {};
    for (auto _ : state) benchmark::DoNotOptimize(::stat(host->c_str(), &status));
}

void BM_MapQuickPath(benchmark::State& state) { map_path(state, kQuickPath); }
void BM_StatQuickPath(benchmark::State& state) { stat_host(state, kQuickPath); }
void BM_MapLowerCasePath(benchmark::State& state) { map_path(state, kLowerCasePath); }
void BM_StatLowerCasePath(benchmark::State& state) { stat_host(state, kLowerCasePath); }
void BM_MapMixedCasePath(benchmark::State& state) { map_path(state, kMixedCasePath); }
void BM_StatMixedCasePath(benchmark::State& state) { stat_host(state, kMixedCasePath); }

BENCHMARK(BM_MapQuickPath);
BENCHMARK(BM_StatQuickPath);
BENCHMARK(BM_MapLowerCasePath);
BENCHMARK(BM_StatLowerCasePath);
BENCHMARK(BM_MapMixedCasePath);
BENCHMARK(BM_StatMixedCasePath);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const velm::bench::BootedSystem system("dos-path-bench");
    prepare(system.root());
    velm::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_time_ratio("quick mapping", "BM_MapQuickPath", "BM_StatQuickPath");
    reporter.print_time_ratio("lower-case mapping", "BM_MapLowerCasePath", "BM_StatLowerCasePath");
    reporter.print_time_ratio("mixed-case mapping", "BM_MapMixedCasePath", "BM_StatMixedCasePath");
    return 0;
}
