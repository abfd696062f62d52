// The description of an executable: the first entry of the non-resident
// name table of a new-format Windows program, or a note that the program
// is one for DOS.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "win16/types.h"

namespace velmdos {

// Reads bytes at an offset of an open file.
class ByteReader {
public:
    virtual ~ByteReader() = default;
    // The number of bytes read into `out` (fewer at the end of the file),
    // or -1 on an error.
    virtual long read_at(DWORD offset, BYTE* out, std::size_t count) = 0;
};

// Room of the caller's description buffer, the terminating zero included.
inline constexpr std::size_t kDescriptionRoom = 255;
inline constexpr const char* kNonWindowsNote = " (Non-Windows App)";

struct ExeDescription {
    bool described = false;  // the export's answer: 1 when a description was written
    // What goes into the caller's buffer (at most kDescriptionRoom - 1
    // characters): the description, the path with the note, or, for a file
    // that is no program, its first bytes.
    std::string text;
};

ExeDescription describe_executable(ByteReader& file, std::string_view path);
// The answer for a file that would not open.
ExeDescription describe_unopened(std::string_view path);

}  // namespace velmdos
