// Calls of the library functions a macro declares: the library loaded by
// name on its first call, the function found by its export name, the
// arguments passed as the declaration says. The libraries are freed when
// the macro's run ends.
#pragma once

#include <map>
#include <span>
#include <string>

#include "macro/program.h"
#include "macro/values.h"
#include "win16/kernel.h"

namespace winword::macro {

// The room of the buffer a string argument is passed in: its text and the
// terminating zero, and never less than this, so that a function that
// fills the buffer (to at most 80 bytes, as the macro libraries promise)
// has room.
inline constexpr std::size_t kStringArgumentRoom = 256;

class LibraryCalls {
public:
    LibraryCalls() = default;
    ~LibraryCalls();
    LibraryCalls(const LibraryCalls&) = delete;
    LibraryCalls& operator=(const LibraryCalls&) = delete;

    // `references` holds, for each argument passed by reference, its
    // variable (null for the others): a string the function changed is
    // written back into it. Throws the language's error when the library or
    // function cannot be found.
    Value call(const Declaration& declaration, std::span<const Value> arguments, std::span<Cell* const> references);

private:
    NATIVEPROC function(const Declaration& declaration);

    std::map<std::string, HINSTANCE> libraries_;  // by upper-case name
    std::map<std::string, NATIVEPROC> functions_;  // by library and export
};

// A 32-bit result as a number. A function that gives a far pointer (a
// native pointer on this platform) gives more than 32 bits; that is kept
// whole, so the macro can hand it back.
double long_result(std::int64_t raw);

}  // namespace winword::macro
