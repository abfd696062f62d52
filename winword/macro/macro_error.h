// Errors of the macro language: a number (the one the Err function gives),
// the line of the macro text where it happened, and what is wrong.
#pragma once

#include <string>

namespace winword::macro {

// Error numbers that macros can test with Err.
enum ErrorNumber : int {
    kIllegalCall = 5,
    kOverflow = 6,
    kOutOfMemory = 7,
    kSubscriptOutOfRange = 9,
    kDivisionByZero = 11,
    kTypeMismatch = 13,
    kStringTooLong = 15,
    kOutOfStack = 28,
    kBadFileNumber = 52,
    kFileNotFound = 53,
    kBadFileMode = 54,
    kFileAlreadyOpen = 55,
    kPastEndOfFile = 62,
    kAccessDenied = 75,
    kPathNotFound = 76,
    kSyntaxError = 100,
    kCommandFailed = 102,
    kUnknownName = 124,
    kWrongArgumentCount = 125,
    kLibraryNotFound = 130,
    kFunctionNotFound = 131,
    kInterrupted = 150,
    kStepLimit = 151,
    // A macro this one ran failed (and said so): this one stops as well.
    kCalledMacroFailed = 152,
};

// The text that goes with an error number; a number of the macro's own
// (Error 1000) gives "Error 1000".
std::string error_text(int number);

struct MacroError {
    int number = 0;
    int line = 0;  // from 1; 0 when no line is known
    std::string message;
};

// An error with its usual text, or with a text that says more.
MacroError make_error(int number, int line, std::string message = {});

}  // namespace winword::macro
