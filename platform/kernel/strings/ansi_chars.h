// What the platform knows of each character of the Windows character set
// (code page 1252): its case, its letter class and how it sorts.
#pragma once

#include <array>

#include "win16/types.h"

namespace plat::strings {

// How a character sorts: by its primary weight (the letter without case or
// accent, or the code of any other character), then its accent, then its
// case.
struct CollationElement {
    BYTE primary = 0;
    BYTE accent = 0;
    BYTE lower_case = 0;  // upper case (and no case) sorts first
};

struct AnsiChar {
    BYTE upper = 0;
    BYTE lower = 0;
    bool alpha = false;
    bool is_upper = false;
    bool is_lower = false;
    // Ligatures sort as their two letters: Æ as AE, ß as SS.
    BYTE element_count = 1;
    std::array<CollationElement, 2> elements{};
};

const AnsiChar& ansi_char(BYTE c);

inline char to_upper(char c) { return static_cast<char>(ansi_char(static_cast<BYTE>(c)).upper); }
inline char to_lower(char c) { return static_cast<char>(ansi_char(static_cast<BYTE>(c)).lower); }

}  // namespace plat::strings
