#include "caller_buffer.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace plat::profile {

namespace {
constexpr int kListEndBytes = 2;  // the zero of the last name and the list's own
}

int copy_to_buffer(std::string_view text, char* buffer, int size) {
    if (buffer == nullptr || size < 1) return 0;
    const std::size_t count = std::min(text.size(), static_cast<std::size_t>(size - 1));
    // memmove: a caller may hand in a default that lies in its own buffer.
    std::memmove(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}

int copy_name_list(const std::vector<std::string_view>& names, char* buffer, int size) {
    if (buffer == nullptr || size < 1) return 0;
    std::string list;
    for (std::string_view name : names) {
        list += name;
        list += '\0';
    }
    const auto capacity = static_cast<std::size_t>(size);
    if (list.size() + 1 <= capacity) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = '\0';
        if (list.empty() && capacity >= kListEndBytes) buffer[1] = '\0';
        return static_cast<int>(list.size());
    }
    if (capacity < kListEndBytes) {
        buffer[0] = '\0';
        return 0;
    }
    const std::size_t kept = capacity - kListEndBytes;
    std::memcpy(buffer, list.data(), kept);
    buffer[kept] = '\0';
    buffer[kept + 1] = '\0';
    return static_cast<int>(kept);
}

}  // namespace plat::profile
