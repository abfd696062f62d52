/*
 * Turns class, property and message names into string keys, reads atoms back from them, compares
 * them and copies them into caller buffers.
 */
#include "names.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace plat::user {

std::string name_key(LPCSTR name) {
    if (name == nullptr) return {};
    if (IS_INTRESOURCE(name)) return "#" + std::to_string(reinterpret_cast<std::uintptr_t>(name));
    return name;
}

// The length limit keeps std::stoul from overflowing. "#65535" gives 65535, "#70000" is too large,
// and `atom` is untouched on failure.
bool atom_of_key(const std::string& key, WORD* atom) {
    constexpr std::size_t kMaxDigits = 5;
    if (key.size() < 2 || key.size() > kMaxDigits + 1 || key[0] != '#') return false;
    if (!std::all_of(key.begin() + 1, key.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    const unsigned long value = std::stoul(key.substr(1));
    if (value > 0xFFFF) return false;
    *atom = static_cast<WORD>(value);
    return true;
}

bool same_name(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

// One byte is kept for the terminator: "Hello" with size 4 gives "Hel" and returns 3.
int copy_out(const std::string& text, LPSTR buffer, int size) {
    if (buffer == nullptr || size <= 0) return 0;
    const int count = std::min(static_cast<int>(text.size()), size - 1);
    std::memcpy(buffer, text.data(), static_cast<std::size_t>(count));
    buffer[count] = '\0';
    return count;
}

}  // namespace plat::user
