// The international settings that the date and time texts follow, as kept
// in section "intl" of WIN.INI.
#pragma once

#include <functional>
#include <string>

#include "win16/types.h"

namespace datimo {

inline constexpr const char* kIntlSection = "intl";

struct International {
    WORD time_format = 0;        // iTime: 0 = 12-hour clock
    WORD hour_leading_zero = 1;  // iTLzero
    std::string date_separator = "/";
    std::string time_separator = ":";
    std::string morning = "AM";    // s1159
    std::string afternoon = "PM";  // s2359
    std::string short_date = "MM/dd/yy";
    std::string long_date = "ddd', 'MMMM' 'dd', 'yyyy";
};

// Where the settings come from: an integer key and a text key of the
// section, each with its default.
struct IntlSource {
    std::function<WORD(const char* key, WORD default_value)> integer;
    std::function<std::string(const char* key, const char* default_value)> text;
};

International read_international(const IntlSource& source);

}  // namespace datimo
