/*
 * Gives error numbers their text and builds MacroError values, with make_error asking error_text
 * whenever the caller hands it no message.
 */
#include "macro/macro_error.h"

#include <utility>

namespace winword::macro {

std::string error_text(int number) {
    // There is no default case, so an ErrorNumber added without a case here still compiles, and
    // its text is then only the bare number from the return below.
    switch (number) {
    case kIllegalCall: return "Illegal function call.";
    case kOverflow: return "Overflow: a number is out of range.";
    case kOutOfMemory: return "Out of memory.";
    case kSubscriptOutOfRange: return "Subscript out of range.";
    case kDivisionByZero: return "Division by zero.";
    case kTypeMismatch: return "Type mismatch.";
    case kStringTooLong: return "The string is too long.";
    case kOutOfStack: return "Too many nested calls.";
    case kBadFileNumber: return "Bad file number.";
    case kFileNotFound: return "File not found.";
    case kBadFileMode: return "The file is not open for that.";
    case kFileAlreadyOpen: return "The file number is in use already.";
    case kPastEndOfFile: return "Input past the end of the file.";
    case kAccessDenied: return "The file or folder cannot be reached.";
    case kPathNotFound: return "Path not found.";
    case kSyntaxError: return "Syntax error.";
    case kCommandFailed: return "The command failed.";
    case kUnknownName: return "Unknown command, subroutine or function.";
    case kWrongArgumentCount: return "Wrong number of arguments.";
    case kLibraryNotFound: return "The library cannot be found.";
    case kFunctionNotFound: return "The library has no function of that name.";
    case kInterrupted: return "The macro was interrupted.";
    case kStepLimit: return "The macro ran too long and was stopped.";
    case kCalledMacroFailed: return "A macro it ran failed.";
    }
    return "Error " + std::to_string(number);
}

MacroError make_error(int number, int line, std::string message) {
    return MacroError{number, line, message.empty() ? error_text(number) : std::move(message)};
}

}  // namespace winword::macro
