/*
 * Answers questions about files through OpenFile, and tells device names by comparing text alone,
 * without touching the disk.
 */
#include "dos_files.h"

#include <cstring>

#include "win16/kernel.h"

namespace velmfile {

namespace {
constexpr const char* kDeviceNames[] = {"con",  "prn",  "lpt1", "lpt2", "lpt3", "lpt4",
                                        "com1", "com2", "com3", "com4", "nul"};
constexpr int kLongestDeviceName = 4;
}  // namespace

bool file_exists(LPCSTR path) {
    OFSTRUCT of{};
    return path && OpenFile(path, &of, OF_EXIST) != HFILE_ERROR;
}

LONG file_length(LPCSTR path) {
    OFSTRUCT of{};
    const HFILE file = path ? OpenFile(path, &of, OF_READ | OF_SHARE_DENY_NONE) : HFILE_ERROR;
    if (file == HFILE_ERROR) return -1;
    // Seeking to the end (origin 2) returns the position there, which is the length.
    const LONG length = _llseek(file, 0, 2);
    _lclose(file);
    return length;
}

bool is_reserved_device_name(LPCSTR path) {
    if (!path) return false;
    const char* name = path;
    for (const char* at = path; *at; ++at)
        if (*at == '\\' || *at == '/' || *at == ':') name = at + 1;
    // For C:\TMP\Con.txt the component is Con.txt and the length 3, so Con is compared and
    // matches.
    const std::size_t length = std::strcspn(name, ".");
    if (length == 0 || length > kLongestDeviceName) return false;
    char stem[kLongestDeviceName + 1] = "";
    // The count given to lstrcpyn includes the terminator, hence the 1.
    lstrcpyn(stem, name, static_cast<int>(length) + 1);
    for (const char* device : kDeviceNames)
        if (lstrcmpi(stem, device) == 0) return true;
    return false;
}

}  // namespace velmfile
