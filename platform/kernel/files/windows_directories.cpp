// The Windows and system directories, and temporary files.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "attributes.h"
#include "dos_path.h"
#include "file_table.h"
#include "host_errors.h"
#include "platform/system.h"
#include "win16/kernel/files.h"
#include "win16/kernel/tasks.h"

using namespace plat::dos;

namespace {

constexpr const char* kWindowsDirectory = "C:\\WINDOWS";
constexpr const char* kSystemDirectory = "C:\\WINDOWS\\SYSTEM";
constexpr const char* kDefaultTempDirectory = "C:\\WINDOWS\\TEMP";
constexpr std::size_t kPrefixLength = 3;
constexpr UINT kUniqueNumbers = 0xFFFF;
constexpr mode_t kNewMode = 0666;

std::string g_temp_directory;

UINT no_name(WORD error) {
    set_last_error(error);
    return 0;
}

UINT copy_directory(const char* text, LPSTR buffer, UINT size) {
    const std::size_t length = std::strlen(text);
    // A buffer that is null or too small stays untouched, and the result is the size needed with
    // the terminator; otherwise it is the length without it. For C:\WINDOWS, size 11 returns 10
    // and size 10 returns 11.
    if (buffer == nullptr || length >= size) return static_cast<UINT>(length + 1);
    std::memcpy(buffer, text, length + 1);
    return static_cast<UINT>(length);
}

// The directory a temporary file goes to, made when it is missing.
std::optional<ResolvedPath> temp_directory(BYTE drive_letter, WORD& error) {
    if ((drive_letter & TF_FORCEDRIVE) != 0) {
        const char letter = static_cast<char>(drive_letter & ~TF_FORCEDRIVE);
        // Letter 0 stands for the current drive. The dot picks the drive's current directory: D
        // gives "D:.".
        const std::string drive = letter == 0 ? std::string(".") : std::string{letter, ':', '.'};
        return resolve(drive.c_str(), error);
    }
    const std::string& chosen = g_temp_directory.empty() ? std::string(kDefaultTempDirectory) : g_temp_directory;
    auto directory = resolve(chosen.c_str(), error);
    // Only the default directory is made on demand. The result is ignored because the directory
    // usually exists already; if it could not be made, creating the file in it reports the error.
    if (directory && chosen == kDefaultTempDirectory) ::mkdir(directory->host.c_str(), 0777);
    return directory;
}

std::string temp_name(const char* prefix, UINT unique) {
    std::string name = "~";
    // At most three prefix characters are used, so with four digits the base name has eight: ABCD
    // and 0x1A give ~ABC001A.TMP. A null prefix adds nothing.
    for (std::size_t i = 0; prefix != nullptr && prefix[i] != '\0' && i < kPrefixLength; ++i) name += prefix[i];
    char number[8];
    std::snprintf(number, sizeof number, "%04X", static_cast<unsigned>(unique));
    return upper(name + number + ".TMP");
}

}  // namespace

namespace plat::dos {
void set_temp_directory(const char* dos_path) {
    g_temp_directory = dos_path != nullptr ? dos_path : "";
    // Clearing at shut down brings back the default directory, so a path set in one run does not
    // carry over into the next.
    at_system_shut_down(&g_temp_directory, [] { g_temp_directory.clear(); });
}
}  // namespace plat::dos

UINT GetWindowsDirectory(LPSTR buffer, UINT size) { return copy_directory(kWindowsDirectory, buffer, size); }

UINT GetSystemDirectory(LPSTR buffer, UINT size) { return copy_directory(kSystemDirectory, buffer, size); }

// The buffer must have room for the whole path and its terminator, as no size is passed. Returns
// the number used in the name, or 0 on failure.
UINT GetTempFileName(BYTE drive_letter, LPCSTR prefix, UINT unique, LPSTR buffer) {
    if (buffer == nullptr) return no_name(ERROR_INVALID_PARAMETER);
    WORD error = 0;
    auto directory = temp_directory(drive_letter, error);
    if (!directory) return no_name(error);
    const std::string base = directory->dos.is_root() ? directory->dos.text() : directory->dos.text() + "\\";

    const auto full_name = [&](UINT number) { return base + temp_name(prefix, number); };
    // A number chosen by the caller only builds the name: no file is made, and an existing one
    // goes unnoticed.
    if (unique != 0) {
        const std::string name = full_name(unique);
        std::memcpy(buffer, name.c_str(), name.size() + 1);
        return unique;
    }
    // A number from the clock, then the next free one; the file is made
    // at once so that no other caller can take the same name.
    const DWORD ticks = plat::System::get() != nullptr ? GetTickCount() : 0;
    // Keeps the number within 1 to 65535, as 0 would mean failure: ticks of 0 and of 65535 both
    // start at 1.
    const UINT start = static_cast<UINT>(ticks % kUniqueNumbers) + 1;
    for (UINT tried = 0; tried < kUniqueNumbers; ++tried) {
        // Wraps after the highest number: from start 65535 the second try is 1. Each number comes
        // up once.
        const UINT number = static_cast<UINT>((start - 1 + tried) % kUniqueNumbers + 1);
        const std::string name = full_name(number);
        auto path = resolve(name.c_str(), error);
        if (!path) return no_name(error);
        // O_EXCL makes the test for a free name and the creation one step.
        const int fd = ::open(path->host.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewMode);
        // Only a taken name moves on to the next number; other errors end the search.
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return no_name(dos_error_from_errno(errno, path->host));
        ::close(fd);
        write_attributes(path->host, _A_ARCH);
        std::memcpy(buffer, name.c_str(), name.size() + 1);
        return number;
    }
    return no_name(ERROR_FILE_EXISTS);
}
