/*
 * Checks and finds element names, and moves stream content between the opened file and memory. A
 * stream read from the file starts with `stored`; load_stream adds `bytes`, after which
 * unload_stream drops them again or take_stream_over makes them the only copy. deep_copy
 * duplicates a tree without reading from the file.
 */
#include "element_tree.h"

#include <algorithm>
#include <new>

#include "compound_codec.h"

namespace plat::ole {

namespace {

constexpr unsigned char kLastStandardMark = 5;

char fold(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool forbidden(unsigned char c, bool first) {
    if (c == '\\' || c == '/' || c == ':' || c == '!') return true;
    // Zero needs its own test, since as a first character it would pass the one below.
    if (c == 0) return true;
    // A 5 passes as the first character but not as the second; a 6 passes nowhere.
    return c < 32 && !(first && c <= kLastStandardMark);
}

}  // namespace

bool valid_element_name(std::string_view name) {
    if (name.empty() || name.size() > kMaxElementName) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (forbidden(static_cast<unsigned char>(name[i]), i == 0)) return false;
    return true;
}

bool same_element_name(std::string_view a, std::string_view b) {
    // The length test comes first because `std::equal` reads as many characters of `b` as `a` has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return fold(x) == fold(y); });
}

std::shared_ptr<Element> find_child(const Element& storage, std::string_view name) {
    for (const auto& child : storage.children)
        if (same_element_name(child->name, name)) return child;
    return nullptr;
}

bool remove_child(Element& storage, std::string_view name) {
    auto it = std::find_if(storage.children.begin(), storage.children.end(),
                           [&](const auto& child) { return same_element_name(child->name, name); });
    if (it == storage.children.end()) return false;
    storage.children.erase(it);
    return true;
}

std::shared_ptr<Element> deep_copy(const Element& element) {
    auto copy = std::make_shared<Element>();
    copy->name = element.name;
    copy->storage = element.storage;
    copy->stored = element.stored;
    // Unchanged content is not copied even when loaded; load_stream fetches it when the copy is
    // opened.
    if (!element.stored) copy->bytes = element.bytes;
    copy->clsid = element.clsid;
    copy->state_bits = element.state_bits;
    copy->created = element.created;
    copy->modified = element.modified;
    copy->accessed = element.accessed;
    for (const auto& child : element.children) copy->children.push_back(deep_copy(*child));
    return copy;
}

std::uint64_t stream_size(const Element& stream) { return stream.stored ? stream.stored->size : stream.bytes.size(); }

HRESULT load_stream(Element& stream) {
    // Equal sizes count as loaded, so an empty stored stream needs no read.
    if (!stream.stored || stream.bytes.size() == stream.stored->size) return S_OK;
    try {
        std::optional<std::vector<BYTE>> content = read_stored_stream(*stream.stored);
        if (!content) return STG_E_READFAULT;
        stream.bytes = std::move(*content);
    } catch (const std::bad_alloc&) {
        return STG_E_INSUFFICIENTMEMORY;
    }
    return S_OK;
}

// Call load_stream first: `stored` may be the only record of the content.
void take_stream_over(Element& stream) { stream.stored.reset(); }

void unload_stream(Element& stream) {
    // Swapping with an empty vector gives up the capacity, which clear() would keep.
    if (stream.stored) std::vector<BYTE>().swap(stream.bytes);
}

}  // namespace plat::ole
