/*
 * Decides whether a typed text can serve as a new file's 8.3 name.
 */
#include "operations/new_names.h"

#include <cstring>

#include "dos_files.h"

namespace velmfile {

namespace {

constexpr char kRefused[] = " \"*+,/:;<=>?[\\]|";
constexpr std::size_t kLongestStem = 8;
constexpr std::size_t kLongestExtension = 3;

}  // namespace

bool is_acceptable_new_name(LPCSTR name) {
    if (!name || *name == '\0' || is_reserved_device_name(name)) return false;
    for (const char* at = name; *at; ++at) {
        // Unsigned, so that characters above 127 do not turn negative and fail the test for
        // control characters.
        const auto c = static_cast<unsigned char>(*at);
        if (c < 32 || std::strchr(kRefused, c)) return false;
    }
    const char* dot = std::strchr(name, '.');
    const std::size_t stem = dot ? static_cast<std::size_t>(dot - name) : std::strlen(name);
    // "LETTER.DOC" has a stem of 6 and passes, ".DOC" has none and is refused; "LETTER." passes
    // with an empty extension.
    if (stem == 0 || stem > kLongestStem) return false;
    if (!dot) return true;
    return std::strchr(dot + 1, '.') == nullptr && std::strlen(dot + 1) <= kLongestExtension;
}

}  // namespace velmfile
