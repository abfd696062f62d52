// The elements of a compound file as the platform holds them while the
// file is open: storages with their children, streams with their bytes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "win16/ole.h"

namespace plat::ole {

// Longest element name, in characters.
constexpr std::size_t kMaxElementName = 31;

struct Element {
    std::string name;  // bytes of the Windows character set
    bool storage = false;
    std::vector<BYTE> bytes;                         // a stream's content
    std::vector<std::shared_ptr<Element>> children;  // a storage's elements
    CLSID clsid = CLSID_NULL;
    DWORD state_bits = 0;
    FILETIME created{};
    FILETIME modified{};
    FILETIME accessed{};
    int open_objects = 0;  // stream and storage objects open on this element
};

// Whether `name` may name an element: 1 to 31 characters, none of them a
// control character below 32 apart from the leading marks of standard
// streams (1 to 5), and none of '\', '/', ':', '!'.
bool valid_element_name(std::string_view name);
// Names compare without regard to case.
bool same_element_name(std::string_view a, std::string_view b);

std::shared_ptr<Element> find_child(const Element& storage, std::string_view name);
// Takes `name` out of `storage`; false when it is not there.
bool remove_child(Element& storage, std::string_view name);
// A copy of `element` and everything below it, with no object open on it.
std::shared_ptr<Element> deep_copy(const Element& element);

}  // namespace plat::ole
