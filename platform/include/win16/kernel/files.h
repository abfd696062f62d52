// DOS files: paths on the drives of the platform, the Windows file calls
// (OpenFile, _lopen, _lread, ...) and the DOS services that Windows 3.1
// programs reached through the C run-time (_dos_findfirst, _getcwd, ...).
//
// Paths are DOS paths: a drive letter, backslashes (forward slashes are
// accepted too), `.` and `..`; relative paths are taken against the current
// task's drive and directory. Names are looked up without regard to case.
// A path must be shorter than 128 characters.
//
// Failing calls keep their DOS error number, which plat::dos::last_error()
// returns until the next failing call.
#pragma once

#include "win16/types.h"

// DOS error numbers.
constexpr WORD ERROR_INVALID_FUNCTION = 1;
constexpr WORD ERROR_FILE_NOT_FOUND = 2;
constexpr WORD ERROR_PATH_NOT_FOUND = 3;
constexpr WORD ERROR_TOO_MANY_OPEN_FILES = 4;
constexpr WORD ERROR_ACCESS_DENIED = 5;
constexpr WORD ERROR_INVALID_HANDLE = 6;
constexpr WORD ERROR_INVALID_ACCESS = 12;
constexpr WORD ERROR_INVALID_DRIVE = 15;
constexpr WORD ERROR_CURRENT_DIRECTORY = 16;
constexpr WORD ERROR_NOT_SAME_DEVICE = 17;
constexpr WORD ERROR_NO_MORE_FILES = 18;
constexpr WORD ERROR_WRITE_PROTECT = 19;
constexpr WORD ERROR_NOT_READY = 21;
constexpr WORD ERROR_SEEK = 25;
constexpr WORD ERROR_WRITE_FAULT = 29;
constexpr WORD ERROR_READ_FAULT = 30;
constexpr WORD ERROR_SHARING_VIOLATION = 32;
constexpr WORD ERROR_HANDLE_DISK_FULL = 39;
constexpr WORD ERROR_FILE_EXISTS = 80;
constexpr WORD ERROR_INVALID_PARAMETER = 87;

namespace plat::dos {
// The DOS error of the most recent failing file call of this system; 0
// when none has failed since boot.
WORD last_error();
void set_last_error(WORD error);
}  // namespace plat::dos
