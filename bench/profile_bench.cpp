// A settings lookup in the cached file against the same lookup when the
// file is read and parsed again each time (the cache dropped before every
// call), and against one while the file is so freshly modified that the
// cache must read it again to compare. The ratios are printed after the runs.
#include <benchmark/benchmark.h>

#include "bench/booted_system.h"
#include "bench/ratio_reporter.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/system.h"
#include "win16/kernel.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFile = "BENCH.INI";
constexpr const char* kFreshFile = "FRESH.INI";
constexpr int kSections = 20;
constexpr int kKeysPerSection = 20;
constexpr int kValueRoom = 256;


// A menu-definitions-like file: 20 sections of 20 entries with comments.
std::string settings_text() {
    std::string text = "; menu definitions\r\n";
    for (int s = 0; s < kSections; ++s) {
        text += "\r\n[Section" + std::to_string(s) + "]\r\n; items of this menu\r\n";
        for (int k = 0; k < kKeysPerSection; ++k)
            text += "Item" + std::to_string(k) + "=C:\\WINWORD\\MACROS\\ACTION" + std::to_string(k) + ".TXT,1,0\r\n";
    }
    return text;
}

void write_settings(const fs::path& path, fs::file_time_type stamp) {
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << settings_text();
    }
    fs::last_write_time(path, stamp);
}

void prepare(const fs::path& root) {
    const fs::path windows = root / "drive_c" / "WINDOWS";
    const auto now = fs::file_time_type::clock::now();
    // An old file, as settings files are; and one stamped in the future,
    // which stays "freshly modified" for the whole run.
    write_settings(windows / kFile, now - std::chrono::hours(24));
    write_settings(windows / kFreshFile, now + std::chrono::hours(24));
}

// The last key of the last section: the longest search through the file.
constexpr const char* kSection = "Section19";
constexpr const char* kKey = "Item19";

void lookup(benchmark::State& state, const char* file) {
    char value[kValueRoom];
    if (GetPrivateProfileString(kSection, kKey, "", value, kValueRoom, file) == 0)
        state.SkipWithError("the lookup found nothing");
    benchmark::DoNotOptimize(value);
}

void BM_CachedLookup(benchmark::State& state) {
    for (auto _ : state) lookup(state, kFile);
}

void BM_ReadAndParseEachLookup(benchmark::State& state) {
    for (auto _ : state) {
        WritePrivateProfileString(nullptr, nullptr, nullptr, kFile);  // drop the cached copy
        lookup(state, kFile);
    }
}

void BM_FreshFileLookup(benchmark::State& state) {
    for (auto _ : state) lookup(state, kFreshFile);
}

BENCHMARK(BM_CachedLookup);
BENCHMARK(BM_ReadAndParseEachLookup);
BENCHMARK(BM_FreshFileLookup);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const velm::bench::BootedSystem system("profile-bench");
    prepare(system.root());
    velm::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_speed_ratio("cache ratio", "BM_CachedLookup", "BM_ReadAndParseEachLookup");
    reporter.print_speed_ratio("fresh-file ratio", "BM_FreshFileLookup", "BM_ReadAndParseEachLookup");
    return 0;
}
