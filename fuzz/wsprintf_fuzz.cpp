// Formats with wsprintf under a format string from the input, and runs the
// same bytes through the character-set calls. Every conversion is given a
// pointer to a short string, which each kind of conversion can read; inputs
// with more conversions than arguments are skipped.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "win16/kernel.h"

namespace {

constexpr std::size_t kArguments = 12;

void format_with_strings(const char* format) {
    static const char kText[] = "text";
    const char* s = kText;
    char output[kWsprintfLimit];
    const int length = wsprintf(output, format, s, s, s, s, s, s, s, s, s, s, s, s);
    if (length < 0 || length >= kWsprintfLimit || std::strlen(output) != static_cast<std::size_t>(length)) std::abort();
}

void convert_characters(const std::string& text) {
    std::string copy = text;
    OemToAnsi(copy.c_str(), copy.data());
    AnsiToOem(copy.c_str(), copy.data());
    AnsiUpper(copy.data());
    if (lstrcmp(copy.c_str(), copy.c_str()) != 0) std::abort();
    if (lstrcmpi(text.c_str(), copy.c_str()) != -lstrcmpi(copy.c_str(), text.c_str())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), size));
    if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '%')) > kArguments) return 0;
    format_with_strings(text.c_str());
    convert_characters(text);
    return 0;
}
