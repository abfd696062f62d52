// Text rules of settings files: which characters are blanks, and how names
// compare (without regard to case, in the Windows character set).
#pragma once

#include <string_view>

namespace plat::profile {

// Blanks around names and values: spaces, tabs and stray carriage returns.
bool is_blank(char c);
std::string_view trim_blanks(std::string_view text);

// Section and key names compare without regard to case, in the Windows
// character set (accented letters too).
bool names_equal(std::string_view a, std::string_view b);

// A value written in matching double or single quotes is read without them;
// doubled quotes keep one pair (''text'' reads as 'text').
std::string_view strip_quotes(std::string_view value);

}  // namespace plat::profile
