// VELMDOS_COPYFILE on a 256 MiB file in the page cache against the kernel's
// copy_file_range, against cp, and against a bare loop of reads and writes
// of the copy's own 32000-byte blocks (what is left once the platform costs
// nothing); and TIMEFORMATDATE against strftime of the same short date. The
// ratios are printed after the runs.
#include <benchmark/benchmark.h>

#include "bench/booted_system.h"
#include "bench/ratio_reporter.h"
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "datimo/datimo.h"
#include "platform/system.h"
#include "velmdos/velmdos.h"
#include "win16/kernel.h"

namespace {

namespace fs = std::filesystem;

// 268,435,456 bytes. It must stay a multiple of kWriteChunk, because write_source writes whole
// chunks only: 256 chunks of 1,048,576 bytes land exactly on this size.
constexpr std::size_t kCopySize = 256u * 1024 * 1024;
constexpr std::size_t kWriteChunk = 1u << 20;

struct Setup {
    fs::path source;
    fs::path kernel_target;
    HINSTANCE velmdos = 0;
    decltype(VELMDOS_COPYFILE)* copy = nullptr;
    decltype(TIMEFORMATDATE)* format_date = nullptr;
};

// The record is built on the first call and lives until the program ends, so load_libraries can
// fill it once and each benchmark then reads the same paths and procedure pointers.
Setup& setup() {
    static Setup s;
    return s;
}

// Fills one chunk with pseudo-random bytes and writes that same chunk again and again until the
// size is reached. The fixed seed gives the same file on each run, so runs are compared on equal
// data.
void write_source(const fs::path& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::vector<char> chunk(kWriteChunk);
    std::mt19937 random(1994);
    for (char& c : chunk) c = static_cast<char>(random());
    for (std::size_t written = 0; written < kCopySize; written += chunk.size()) out.write(chunk.data(), chunk.size());
}

// Loads the two libraries from the root and writes the file to copy.
bool load_libraries(const fs::path& root) {
    Setup& s = setup();
    const fs::path folder = root / "drive_c" / "VELM";
    fs::create_directories(folder);
    // Both files must be in the folder before the load below: only VELMDOS is loaded by name, and
    // DATIMO is afterwards looked up as a module already in memory.
    for (const char* file : {"DATIMO.DLL", "VELMDOS.DLL"})
        fs::copy_file(fs::path(VELM_MODULE_DIR) / file, folder / file, fs::copy_options::overwrite_existing);
    s.velmdos = LoadLibrary("C:\\VELM\\VELMDOS.DLL");
    // A handle of 32 or less is an error code in the Win16 manner, not a module. free_libraries
    // applies the same bound, so it frees nothing after a failed load.
    if (s.velmdos <= 32) return false;
    // The exports are fetched by ordinal, 2 here and 7 for the date function. The cast takes its
    // type from the header's declaration, so the ordinals must keep matching the module's export
    // numbers.
    s.copy = ProcPointerAs<decltype(VELMDOS_COPYFILE)>(GetProcAddress(s.velmdos, MAKEINTRESOURCE(2)));
    s.format_date = ProcPointerAs<decltype(TIMEFORMATDATE)>(GetProcAddress(GetModuleHandle("DATIMO"), MAKEINTRESOURCE(7)));
    s.source = root / "drive_c" / "SOURCE.BIN";
    s.kernel_target = root / "drive_c" / "KERNEL.BIN";
    write_source(s.source);
    return s.copy && s.format_date;
}

void free_libraries() {
    if (setup().velmdos > 32) FreeLibrary(setup().velmdos);
}

void BM_VelmdosCopyFile(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        if (s.copy("C:\\SOURCE.BIN", "C:\\TARGET.BIN", 0) != VELMDOS_COPY_DONE) state.SkipWithError("copy failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kCopySize));
}

// The baseline opens, truncates and closes within the timed loop, so each iteration pays for a
// whole copy into an emptied file. A failed open also ends up as an error: the copy call then
// returns -1 and `left` stays above zero.
void BM_KernelCopyFileRange(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        int from = ::open(s.source.c_str(), O_RDONLY);
        int to = ::open(s.kernel_target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::size_t left = kCopySize;
        while (left > 0) {
            // With null offsets the kernel uses and advances the position of each descriptor, so
            // the next call goes on where this one stopped. The loop is needed because a call may
            // move fewer bytes than asked for.
            ssize_t moved = ::copy_file_range(from, nullptr, to, nullptr, left, 0);
            if (moved <= 0) break;
            left -= static_cast<std::size_t>(moved);
        }
        ::close(from);
        ::close(to);
        if (left != 0) state.SkipWithError("copy_file_range failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kCopySize));
}

// Each iteration starts a new process and waits for it, so the time includes starting and ending
// cp as well as the copying. The target is the same file that the other two baselines overwrite.
void BM_CpCommand(benchmark::State& state) {
    Setup& s = setup();
    const std::string source = s.source.string(), target = s.kernel_target.string();
    char* arguments[] = {const_cast<char*>("cp"), const_cast<char*>(source.c_str()),
                         const_cast<char*>(target.c_str()), nullptr};
    for (auto _ : state) {
        pid_t child = 0;
        int status = 0;
        // The wait status is zero only for a normal exit with code 0, so a nonzero exit code and
        // death by a signal both count as failure.
        if (::posix_spawnp(&child, "cp", nullptr, nullptr, arguments, environ) != 0 ||
            ::waitpid(child, &status, 0) != child || status != 0)
            state.SkipWithError("cp failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kCopySize));
}

void BM_ReadWriteLoop(benchmark::State& state) {
    Setup& s = setup();
    std::vector<char> buffer(32000);
    for (auto _ : state) {
        int from = ::open(s.source.c_str(), O_RDONLY);
        int to = ::open(s.kernel_target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ssize_t got = 0;
        // A read gives at most 32000 bytes: 8388 full blocks make 268,416,000 bytes, a last read
        // brings the remaining 19,456, and the read after that returns 0 and ends the loop.
        while ((got = ::read(from, buffer.data(), buffer.size())) > 0)
            if (::write(to, buffer.data(), static_cast<std::size_t>(got)) != got) break;
        ::close(from);
        ::close(to);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kCopySize));
}

// Monday, 3 January 1994.
constexpr DATETIMERECORD kDate = {0, 0, 9, 3, 0, 1994, 1};

// Measures formatting alone: the settings and the names were read when the library was loaded, not
// within this loop. The record is a local copy because the function takes a pointer to non-const
// and kDate is constant.
void BM_TimeFormatDate(benchmark::State& state) {
    Setup& s = setup();
    DATETIMERECORD record = kDate;
    char text[DATIMO_DATE_ROOM];
    for (auto _ : state) {
        s.format_date(text, &record, DATIMO_SHORTDATE);
        benchmark::DoNotOptimize(text);
    }
}

void BM_Strftime(benchmark::State& state) {
    std::tm date{};
    // The C library counts years from 1900, so 1994 becomes 94. Month (0 = January) and weekday (0
    // = Sunday) are counted alike in both records and need no change; strftime then writes
    // "01/03/94".
    date.tm_year = kDate.year - 1900;
    date.tm_mon = kDate.month;
    date.tm_mday = kDate.day;
    date.tm_wday = kDate.weekday;
    char text[DATIMO_DATE_ROOM];
    for (auto _ : state) {
        std::strftime(text, sizeof text, "%m/%d/%y", &date);
        benchmark::DoNotOptimize(text);
    }
}

// A single copy moves 256 MiB, so the copy benchmarks report in milliseconds and run for at least
// two seconds each to average over several copies.
BENCHMARK(BM_VelmdosCopyFile)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_KernelCopyFileRange)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CpCommand)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ReadWriteLoop)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TimeFormatDate);
BENCHMARK(BM_Strftime);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Declared before anything is loaded and destroyed when main returns, so the platform is still
    // up when free_libraries runs at the end.
    const velm::bench::BootedSystem system("velmdos-bench");
    if (!load_libraries(system.root())) {
        std::fprintf(stderr, "velmdos_bench: cannot load VELMDOS.DLL from %s\n", VELM_MODULE_DIR);
        return 1;
    }
    velm::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The reporter is given the benchmarks by name, so these strings must match the registered
    // function names; renaming a benchmark means changing them too.
    reporter.print_speed_ratio("copy ratio", "BM_VelmdosCopyFile", "BM_KernelCopyFileRange");
    reporter.print_speed_ratio("copy against cp", "BM_VelmdosCopyFile", "BM_CpCommand");
    reporter.print_speed_ratio("copy against a bare 32000-byte loop", "BM_VelmdosCopyFile", "BM_ReadWriteLoop");
    reporter.print_speed_ratio("short date ratio", "BM_TimeFormatDate", "BM_Strftime");
    free_libraries();
    return 0;
}
