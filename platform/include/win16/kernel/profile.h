// Settings files (INI files): sections of "key=value" lines, read and
// written by name. Names compare without regard to case and values are
// read without surrounding blanks or enclosing quotes. A file name without
// a directory means the file in the Windows directory; WIN.INI is the
// system's own. The most recently used file is kept parsed in memory, and
// every write reaches the disk before the call returns.
#pragma once

#include "win16/types.h"

// The value of `lpszEntry` in `lpszSection`, cut to the buffer and
// zero-terminated; `lpszDefault` when there is no such entry. With a null
// `lpszEntry` the buffer receives the section's key names, each followed
// by a zero, with one more zero at the end (cut to the buffer, answer
// `cbReturnBuffer - 2`, when they do not fit). Returns the bytes copied
// without the terminating zero.
int GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault, LPSTR lpszReturnBuffer,
                     int cbReturnBuffer);
int GetPrivateProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault, LPSTR lpszReturnBuffer,
                            int cbReturnBuffer, LPCSTR lpszFilename);

// The value read as a decimal number: leading blanks skipped, digits up to
// the first other character. `nDefault` when the entry is missing or
// empty; 0 when the value does not start with a digit (a negative number
// reads as 0).
UINT GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault);
UINT GetPrivateProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault, LPCSTR lpszFilename);

// Sets `lpszEntry` to `lpszString`, creating the key, the section or the
// file as needed. A null `lpszString` deletes the entry, a null
// `lpszEntry` the whole section; with all three null the cached copy of
// the file is dropped. FALSE when the file cannot be read or written, or
// when a name or value holds a line break (or a key '=', a section name
// ']') and so could not be read back.
BOOL WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszString);
BOOL WritePrivateProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszString, LPCSTR lpszFilename);
