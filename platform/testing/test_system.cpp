/*
 * Gives each test its own platform: SetUp makes a new root folder and boots on it with a manual
 * clock, and TearDown shuts down and deletes the folder. Time moves only when a test advances it,
 * stopping at each deadline so that tasks see them in order. The remaining helpers place and read
 * files, mostly under that root.
 */
#include "testing/test_system.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>
#include <sstream>

namespace velm::testing {

void SystemTest::SetUp() {
    // Set before the boot, so that local time is already UTC when the platform starts.
    setenv("TZ", "UTC0", 1);
    tzset();
    std::random_device random;
    // The process id and a random number keep tests that run at the same time in separate folders.
    root_ = std::filesystem::temp_directory_path() /
            ("velm-test-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
    std::filesystem::create_directories(root_);
    plat::BootOptions options;
    options.root = root_;
    options.clock = plat::ClockMode::Manual;
    options.calendar_start = kCalendarStart;
    options.first_task = "TEST";
    plat::System::boot(options);
}

void SystemTest::TearDown() {
    // The platform stops before its files are removed.
    plat::System::shut_down();
    // Errors in the cleanup are dropped, so they do not fail the test.
    std::error_code ignored;
    // Make read-only files removable again before cleaning up.
    for (auto& entry : std::filesystem::recursive_directory_iterator(root_, ignored))
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(root_, ignored);
}

// An empty argument is handled apart because joining it would leave a trailing slash. The argument
// must be relative: an absolute path would replace the root.
std::filesystem::path SystemTest::drive_c(const std::string& relative) const {
    return relative.empty() ? root_ / "drive_c" : root_ / "drive_c" / relative;
}

// From tick 1000, advance(500) with deadlines at 1200 and 1600 stops at 1200, lets the tasks run,
// then ends at 1500. A deadline exactly at the target is still handled. The next deadline is asked
// for anew each time, as tasks may set more.
void SystemTest::advance(DWORD ms) {
    plat::Clock& clock = system().clock();
    const DWORD target = clock.ticks() + ms;
    settle();
    while (auto deadline = clock.next_deadline()) {
        if (*deadline > target) break;
        clock.set_ticks(*deadline);
        settle();
    }
    clock.set_ticks(target);
    settle();
}

void SystemTest::settle() { system().scheduler().run_until_idle(); }

void SystemTest::install_module(const std::string& file, const std::string& folder,
                                const std::filesystem::path& from) const {
    std::filesystem::create_directories(drive_c(folder));
    std::filesystem::copy_file(from / file, drive_c(folder) / file, std::filesystem::copy_options::overwrite_existing);
}

std::filesystem::path SystemTest::module_directory() { return VELM_MODULE_DIR_PATH; }

// A file that cannot be opened reads as an empty string.
std::string SystemTest::read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Makes the parent folders and replaces any earlier content. The bytes are written out when the
// stream closes on return.
void SystemTest::write_file(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::filesystem::path SystemTest::fixtures() { return VELM_FIXTURES_DIR_PATH; }

}  // namespace velm::testing
