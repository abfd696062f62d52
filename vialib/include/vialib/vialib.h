// VIALIB's exports for Word macros: typed reads and writes at an address
// plus a byte offset, and calls through procedure handles.
//
// Addresses are native pointers (far pointers are native on this
// platform); function pointers are the 32-bit procedure handles (FARPROC)
// that MakeProcInstance and GetProcAddress issue. An address, offset or
// function that is wrong is the caller's fault, as a direct access would be.
#pragma once

#include "win16/types.h"

// The sample structure that VL_GETSTRUCT returns. The numbers keep their
// offsets and widths; the text pointer takes the native size, so the
// procedure handle of the sample function follows it.
constexpr WORD VL_SAMPLE_INT_OFFSET = 0;      // 16-bit: 3
constexpr WORD VL_SAMPLE_LONG_OFFSET = 2;     // 32-bit: 1234567
constexpr WORD VL_SAMPLE_FLOAT_OFFSET = 6;    // 32-bit real: 3.14159
constexpr WORD VL_SAMPLE_DOUBLE_OFFSET = 10;  // 64-bit real: 0.123456
constexpr WORD VL_SAMPLE_STRING_OFFSET = 18;  // pointer to the sample text
constexpr WORD VL_SAMPLE_FUNCTION_OFFSET = VL_SAMPLE_STRING_OFFSET + sizeof(LPSTR);  // FARPROC
constexpr WORD VL_SAMPLE_SIZE = VL_SAMPLE_FUNCTION_OFFSET + sizeof(FARPROC);

// "This is a string" padded with spaces to this many characters.
constexpr int VL_SAMPLE_TEXT_LENGTH = 71;

// One entry of the argument list of VL_EXECVAFUNCPTR: 6 bytes, packed, a
// 32-bit value at offset 0 and its size code at offset 4.
#pragma pack(push, 1)
struct VLARGUMENT {
    DWORD value;
    WORD size;
};
#pragma pack(pop)
static_assert(sizeof(VLARGUMENT) == 6);
constexpr WORD VL_ARG_WORD = 2;  // one 16-bit argument: the value's low word
constexpr WORD VL_ARG_LONG = 4;  // one 32-bit argument: low word, then high word
// The argument words a call may take; a longer list is refused.
constexpr int VL_MAX_ARGUMENT_WORDS = 40;

extern "C" {
short VL_PEEK(LPVOID pointer, WORD offset);  // the byte, sign-extended
short VL_POKE(LPVOID pointer, WORD offset, WORD value);  // stores the low byte
short VL_GETINT(LPVOID pointer, WORD offset);
short VL_SETINT(LPVOID pointer, WORD offset, short value);
LONG VL_GETLONG(LPVOID pointer, WORD offset);
short VL_SETLONG(LPVOID pointer, WORD offset, LONG value);
double VL_GETFLOAT(LPVOID pointer, WORD offset);
// With `reversed` not 0 the four words of `value` are taken last first.
short VL_SETFLOAT(LPVOID pointer, WORD offset, WORD reversed, double value);
double VL_GETDOUBLE(LPVOID pointer, WORD offset);
short VL_SETDOUBLE(LPVOID pointer, WORD offset, WORD reversed, double value);
// The pointer stored there; an empty text when it is null.
LPSTR VL_GETSTRING(LPVOID pointer, WORD offset);
// Stores a pointer to a copy of `text` kept in the library's memory; a
// null text leaves the stored pointer as it is.
short VL_SETSTRING(LPVOID pointer, WORD offset, LPCSTR text);
FARPROC VL_GETFUNCPTR(LPVOID pointer, WORD offset);
// Calls without arguments. A handle that names no procedure is not called
// (the result is 0).
void VL_EXECVOIDFUNCPTR(FARPROC function);
short VL_EXECINTFUNCPTR(FARPROC function);
LONG VL_EXECLONGFUNCPTR(FARPROC function);
// Calls with the arguments `count` entries describe, in their order; 0
// without a call when they make more than VL_MAX_ARGUMENT_WORDS words.
LONG VL_EXECVAFUNCPTR(FARPROC function, const VLARGUMENT* arguments, WORD count);
LPVOID VL_GETSTRUCT();
}
