// A booted system with helpers for the settings-file tests.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "testing/test_system.h"
#include "win16/kernel/profile.h"

namespace velm::testing {

class ProfileTest : public SystemTest {
protected:
    static constexpr int kBufferSize = 256;

    // The host path of a file in C:\WINDOWS.
    std::filesystem::path windows_file(const std::string& name) const { return drive_c("WINDOWS/" + name); }

    // GetPrivateProfileString into a fresh buffer, as a string.
    static std::string read_string(const char* section, const char* key, const char* fallback, const char* file) {
        char buffer[kBufferSize] = {};
        const int copied = GetPrivateProfileString(section, key, fallback, buffer, kBufferSize, file);
        return std::string(buffer, static_cast<std::size_t>(copied));
    }

    // Dates a file back, as settings files on a disk usually are, so that
    // the cache trusts its time stamp.
    static void make_old(const std::filesystem::path& path) {
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    }
};

}  // namespace velm::testing
