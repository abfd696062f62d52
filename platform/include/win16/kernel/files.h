// DOS files: paths on the drives of the platform, the Windows file calls
// (OpenFile, _lopen, _lread, ...) and the DOS services that Windows 3.1
// programs reached through the C run-time (_dos_findfirst, _getcwd, ...).
//
// Paths are DOS paths: a drive letter, backslashes (forward slashes are
// accepted too), `.` and `..`; relative paths are taken against the current
// task's drive and directory; `..` at a root stays at the root. Names are
// looked up without regard to case, and a symbolic link on the host that
// leads off its drive is refused (ERROR_ACCESS_DENIED). Names longer than
// 8.3 are kept whole rather than cut short. A path must be shorter than
// 128 characters.
//
// A removable drive has no disk while its host directory is missing: its
// paths, and files still open on it, give ERROR_NOT_READY until it is back.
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

// Attributes (DOS service 43h).
constexpr UINT _A_NORMAL = 0x00;
constexpr UINT _A_RDONLY = 0x01;
constexpr UINT _A_HIDDEN = 0x02;
constexpr UINT _A_SYSTEM = 0x04;
constexpr UINT _A_VOLID = 0x08;
constexpr UINT _A_SUBDIR = 0x10;
constexpr UINT _A_ARCH = 0x20;

// --- Files by handle -------------------------------------------------------
// HFILE values are small numbers of the platform's file table (from 5 up, as
// DOS keeps 0 to 4 for its standard devices); HFILE_ERROR on failure.

// Access and share modes of _lopen and OpenFile.
constexpr UINT OF_READ = 0x0000;
constexpr UINT OF_WRITE = 0x0001;
constexpr UINT OF_READWRITE = 0x0002;
constexpr UINT OF_SHARE_COMPAT = 0x0000;
constexpr UINT OF_SHARE_EXCLUSIVE = 0x0010;
constexpr UINT OF_SHARE_DENY_WRITE = 0x0020;
constexpr UINT OF_SHARE_DENY_READ = 0x0030;
constexpr UINT OF_SHARE_DENY_NONE = 0x0040;
// Actions of OpenFile.
constexpr UINT OF_PARSE = 0x0100;
constexpr UINT OF_DELETE = 0x0200;
constexpr UINT OF_VERIFY = 0x0400;
constexpr UINT OF_SEARCH = 0x0400;
constexpr UINT OF_CANCEL = 0x0800;
constexpr UINT OF_CREATE = 0x1000;
constexpr UINT OF_PROMPT = 0x2000;
constexpr UINT OF_EXIST = 0x4000;
constexpr UINT OF_REOPEN = 0x8000;

constexpr int READ = 0;
constexpr int WRITE = 1;
constexpr int READ_WRITE = 2;

constexpr int OFS_MAXPATHNAME = 128;

struct OFSTRUCT {
    BYTE cBytes;      // the size of this record
    BYTE fFixedDisk;  // nonzero when the file is on a fixed disk
    UINT nErrCode;    // the DOS error of a failed call, else 0
    BYTE reserved[4];  // the file's DOS date and time words when it was opened
    char szPathName[OFS_MAXPATHNAME];  // the full DOS path
};
using LPOFSTRUCT = OFSTRUCT*;

// Opens, creates, deletes, tests or parses `file_name` as `style` asks.
// A name without drive or directory that is opened (not created) is looked
// for in the current directory, then the Windows directory, then the system
// directory. OF_PARSE fills `of` and returns 0; OF_DELETE returns 1; OF_EXIST
// tests that the file exists and can be read, whoever holds it open, and
// returns a handle that is closed already; OF_REOPEN takes the name from
// of->szPathName; OF_PROMPT, OF_CANCEL and OF_VERIFY are ignored. OF_CREATE
// without OF_WRITE or OF_READWRITE opens the new file for reading and writing.
HFILE OpenFile(LPCSTR file_name, LPOFSTRUCT of, UINT style);

// Opens an existing file: READ, WRITE or READ_WRITE, or-ed with an OF_SHARE_*
// mode. Share modes hold among all the files the platform has open: an open
// that conflicts fails with ERROR_SHARING_VIOLATION.
HFILE _lopen(LPCSTR path, int mode);
// Creates a file, or empties an existing one, and opens it for reading and
// writing; `attribute` is 0 (normal) or _A_RDONLY, _A_HIDDEN, _A_SYSTEM.
HFILE _lcreat(LPCSTR path, int attribute);
// The byte counts read or written; HFILE_ERROR on failure. A write comes up
// short when the disk is full. _lwrite with a count of 0 truncates (or
// extends) the file to the current position.
UINT _lread(HFILE file, LPVOID buffer, UINT count);
UINT _lwrite(HFILE file, LPCSTR buffer, UINT count);
LONG _hread(HFILE file, LPVOID buffer, LONG count);
LONG _hwrite(HFILE file, LPCSTR buffer, LONG count);
// Moves the position by `offset` from the start (0), the current position
// (1) or the end (2); the new position, or HFILE_ERROR. Positions before the
// start are refused.
LONG _llseek(HFILE file, LONG offset, int origin);
// 0, or HFILE_ERROR for a handle that is not open.
HFILE _lclose(HFILE file);

// Date and time words of an open file (DOS service 57h), in local time.
// date: bits 0-4 day, 5-8 month, 9-15 year - 1980; time: bits 0-4 seconds / 2,
// 5-10 minutes, 11-15 hours. 0 or the DOS error.
UINT _dos_getftime(HFILE file, UINT* date, UINT* time);
UINT _dos_setftime(HFILE file, UINT date, UINT time);

// --- Files by path ---------------------------------------------------------
// The DOS attributes of a file or directory; 0 or the DOS error.
// Read-only, hidden, system and archive can be set; the directory bit may
// be given only where it is true already.
UINT _dos_getfileattr(LPCSTR path, UINT* attributes);
UINT _dos_setfileattr(LPCSTR path, UINT attributes);

// Searching a directory. `path` may hold * and ? in its last component;
// normal files are always found, hidden and system files and directories
// only when `attributes` asks for them (with "." and ".." in directories
// below the root). Only names that fit 8.3 are listed, in name order.
// 0, or the DOS error (ERROR_NO_MORE_FILES once nothing more matches,
// ERROR_PATH_NOT_FOUND for a missing directory).
struct find_t {
    char reserved[21];  // the search's state
    BYTE attrib;
    UINT wr_time;
    UINT wr_date;
    DWORD size;
    char name[13];      // upper case 8.3
};
UINT _dos_findfirst(LPCSTR path, UINT attributes, find_t* found);
UINT _dos_findnext(find_t* found);

// Directories, deleting and renaming: 0, or -1 with the DOS error in
// plat::dos::last_error().
int _mkdir(LPCSTR path);
int _rmdir(LPCSTR path);  // only an empty directory that is no task's current one
int _unlink(LPCSTR path);  // a file that is neither read-only nor open
// Renames or moves a file on one drive, or renames a directory in place; an
// existing target is never replaced. The name of the C run-time's rename(),
// with an underscore to keep it apart from the host's.
int _rename(LPCSTR old_path, LPCSTR new_path);

// --- Drives and current directories ----------------------------------------
// Drive numbers of the C run-time calls count from 1 = A.
int _getdrive();
int _chdrive(int drive);  // 0, or -1 for a drive that does not exist
// The current directory ("C:\WINWORD") of the current drive, or of `drive`
// (0 = the current drive); null when it does not fit in `size` bytes or
// the drive does not exist.
char* _getcwd(char* buffer, int size);
char* _getdcwd(int drive, char* buffer, int size);
// Makes `path` the current directory of its drive; the current drive stays.
int _chdir(LPCSTR path);

// GetDriveType counts from 0 = A.
constexpr UINT DRIVE_REMOVABLE = 2;
constexpr UINT DRIVE_FIXED = 3;
constexpr UINT DRIVE_REMOTE = 4;
UINT GetDriveType(int drive);  // 0 when there is no such drive

// The space of a drive (1 = A, 0 = the current drive), in DOS terms; 0 or
// the DOS error (ERROR_INVALID_DRIVE, ERROR_NOT_READY).
struct diskfree_t {
    UINT total_clusters;
    UINT avail_clusters;
    UINT sectors_per_cluster;
    UINT bytes_per_sector;
};
UINT _dos_getdiskfree(UINT drive, diskfree_t* space);

// --- Windows directories and temporary files -------------------------------
// C:\WINDOWS and C:\WINDOWS\SYSTEM. The length copied; when `size` is too
// small, nothing is copied and the size needed is returned.
UINT GetWindowsDirectory(LPSTR buffer, UINT size);
UINT GetSystemDirectory(LPSTR buffer, UINT size);

constexpr BYTE TF_FORCEDRIVE = 0x80;
// Names (and with `unique` 0 creates) a temporary file "~PREuuuu.TMP": in
// the current directory of the drive when `drive_letter` holds TF_FORCEDRIVE
// (the drive letter in its low bits, 0 for the current drive), else in the
// temporary directory (C:\WINDOWS\TEMP, made when missing, unless
// plat::dos::set_temp_directory names another). `buffer` takes at least 144
// bytes. Returns the number used, 0 on failure.
UINT GetTempFileName(BYTE drive_letter, LPCSTR prefix, UINT unique, LPSTR buffer);

namespace plat::dos {
// The DOS error of the most recent failing file call of this system; 0
// when none has failed since boot.
WORD last_error();
void set_last_error(WORD error);
// The DOS directory for temporary files; an empty path restores the default.
void set_temp_directory(const char* dos_path);

// Whole-file saves, so that no failure or interruption loses a file: each
// leaves it holding its old content or its new one, whole.
// replace_file writes `size` bytes as the new content of `path` as the
// settings files are written (into a file beside it, flushed to the disk,
// then renamed over it). rename_over puts the finished, closed file
// `finished` in the place of `target` on the same drive: flushed, then
// renamed over it. The file keeps its attributes; a read-only file, or one
// that is open, is not replaced. 0 or the DOS error.
UINT replace_file(LPCSTR path, const void* bytes, DWORD size);
UINT rename_over(LPCSTR finished, LPCSTR target);

// The platform's own directory search for the suite's programs that know
// names longer than 8.3: as _dos_findfirst and _dos_findnext, but every
// valid name is listed whole ("VELMSTYLE.WLL"), in upper case and in name
// order with the short ones. DOS callers keep their 13-byte records.
struct long_find_t {
    char reserved[21];  // the search's state
    BYTE attrib;
    UINT wr_time;
    UINT wr_date;
    DWORD size;
    char name[OFS_MAXPATHNAME];  // no longer than a path can be
};
UINT find_first_long(LPCSTR path, UINT attributes, long_find_t* found);
UINT find_next_long(long_find_t* found);
}  // namespace plat::dos
