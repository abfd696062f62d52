// Strings in the Windows character set (code page 1252) and the DOS one
// (code page 437): conversion between the two, case and character classes,
// comparison in dictionary order, copying and formatting.
//
// A null string pointer never crashes these calls: they answer 0, null or
// an empty result, as noted per call.
#pragma once

#include <cstdarg>

#include "win16/types.h"

// Converts a null-terminated DOS (OEM) string to the Windows (ANSI)
// character set and back. Source and target may be the same buffer; the
// target must hold the source's length. Characters that the other set
// lacks become the nearest plain character (an accent dropped, a line of a
// box drawn as '-', '|' or '+'), or '_' where there is none. Both return
// -1, or 0 when a pointer is null.
int OemToAnsi(LPCSTR oem, LPSTR ansi);
int AnsiToOem(LPCSTR ansi, LPSTR oem);
// The same over `length` bytes, zero bytes included. A length of 0
// converts nothing.
void OemToAnsiBuff(LPCSTR oem, LPSTR ansi, UINT length);
void AnsiToOemBuff(LPCSTR ansi, LPSTR oem, UINT length);

// The next character of a string; the terminating zero when `current`
// points at it. Null stays null.
LPSTR AnsiNext(LPCSTR current);
// The character before `current`; `start` when `current` is at it.
LPSTR AnsiPrev(LPCSTR start, LPCSTR current);

// Converts a string in place to upper (lower) case and returns it. As on
// the 16-bit system, a "pointer" whose value is below 0x10000 carries one
// character in its low byte: the converted character comes back the same
// way. The char overloads convert one character directly.
LPSTR AnsiUpper(LPSTR text);
LPSTR AnsiLower(LPSTR text);
char AnsiUpper(char c);
char AnsiLower(char c);
// Converts `length` bytes in place; returns `length` (0 for null).
UINT AnsiUpperBuff(LPSTR text, UINT length);
UINT AnsiLowerBuff(LPSTR text, UINT length);

// Character classes of the Windows character set, accented letters
// included.
BOOL IsCharAlpha(char c);
BOOL IsCharAlphaNumeric(char c);
BOOL IsCharUpper(char c);
BOOL IsCharLower(char c);

// Dictionary order: letters compare without regard to case or accent
// first, then by accent, then (lstrcmp only) upper case before lower case,
// so that "A" < "a" < "B" < "b" and "Aaa" < "aaa" < "Aab". Other
// characters order by their code. Answers -1, 0 or 1; a null string comes
// before every other string.
int lstrcmp(LPCSTR first, LPCSTR second);
int lstrcmpi(LPCSTR first, LPCSTR second);

// Copying. Each returns `target`, or null (writing nothing) when a pointer
// is null. lstrcpyn copies at most `size` - 1 characters and always
// terminates the target when `size` > 0.
LPSTR lstrcpy(LPSTR target, LPCSTR source);
LPSTR lstrcpyn(LPSTR target, LPCSTR source, int size);
LPSTR lstrcat(LPSTR target, LPCSTR source);
// The length of a string; 0 for null.
int lstrlen(LPCSTR text);

// The output of wsprintf and wvsprintf, terminating zero included, is at
// most this long; longer output is cut.
constexpr int kWsprintfLimit = 1024;

// Formats into `output`, which must hold kWsprintfLimit bytes or the whole
// result, and returns the number of characters stored (without the zero).
// Conversions: %d %i %u %x %X %c %s %%, with the size prefix l on d, i, u,
// x and X; the flags '-' (left-align), '0' (pad with zeros) and '#' (0x or
// 0X before a hexadecimal number that is not 0); a width; a precision (the
// least number of digits of a number, the most characters of a string).
// An unknown conversion puts its character out as it is.
//
// Arguments, as C++ passes them: %d %i %u %x %X and %c take an int (or
// unsigned int); with l they take a long (or unsigned long) of which the
// low 32 bits are used, the width of the API's LONG and DWORD, so cast
// LONG and DWORD values to long or unsigned long. %s takes a const char*,
// and a null one prints "(null)"; a %c of character 0 puts nothing out.
int wsprintf(LPSTR output, LPCSTR format, ...);
int wvsprintf(LPSTR output, LPCSTR format, va_list arguments);
