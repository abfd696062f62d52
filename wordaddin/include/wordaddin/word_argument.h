// The argument and result record of Word's command entry point, and the
// entry point itself.
#pragma once

#include "win16/types.h"

// Type bits (0-3) and flag bits of WordArgument::flags.
enum : WORD {
    kWordTypeNone = 0,
    kWordTypeShort = 1,
    kWordTypeDouble = 3,
    kWordTypeString = 4,
    kWordTypeMask = 0x000F,
    kWordArrayBit = 0x0010,
    kWordFieldGiven = 0x0020,     // the field's value is given to Word
    kWordFieldReadBack = 0x0040,  // Word writes the field's current value back
};

// Modes of a dialog-record field.
enum : WORD {
    kWordModeGive = 1,
    kWordModeReadBack = 2,
};

// One argument or result. The value keeps its byte positions (a short in
// bytes 0-1, a real in 0-7, a string pointer first); pointers are native,
// so a string array's two pointers take the native size each.
struct WordArgument {
    union Value {
        short short_value;
        double double_value;
        LPSTR string;
        struct StringArray {
            LPWORD shape;   // shape block: dimensions, then one size per dimension
            LPSTR* elements;  // table of pointers to the element buffers
        } array;
    } value;
    WORD buffer_size;  // size of a string buffer Word fills, else 0
    WORD flags;        // type bits, array bit, field mode bits
    WORD field;        // dialog field number; 0 for a positional argument
};

// Commands from 32768 up are functions (positional arguments, the value
// in the result record); those below take dialog-record fields.
constexpr WORD kWordFirstFunction = 32768;

// Options of a command: 2 carries it out; 0 only reads back the marked fields.
constexpr WORD kWordOptionsRun = 2;
constexpr WORD kWordOptionsReadOnly = 0;

// Word's command entry point, exported by the WINWORD module. Returns 0
// when done, else Word's error code.
extern "C" WORD WDCOMMANDDISPATCH(WORD command, WORD options, WORD count, WordArgument* arguments,
                                  WordArgument* result);
