// The elements of a compound file as the platform holds them while the
// file is open: storages with their children, streams with their bytes.
// A stream of the file as it was opened is read only when it is opened,
// and given back when it closes unchanged, so that memory follows what the
// caller reads, not what the file claims to hold.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win16/ole.h"

namespace plat::ole {

// Longest element name, in characters.
constexpr std::size_t kMaxElementName = 31;

class CompoundSource;

// Where the unchanged content of a stream lies in the file it was read from.
struct StoredStream {
    std::shared_ptr<const CompoundSource> file;
    std::vector<int> path;  // child indexes from the file's root storage
    std::uint64_t size = 0;
};

struct Element {
    std::string name;  // bytes of the Windows character set
    bool storage = false;
    // A stream's content: in `stored` while it is unchanged (and in `bytes`
    // too while it is open), else in `bytes` alone.
    std::optional<StoredStream> stored;
    std::vector<BYTE> bytes;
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

std::uint64_t stream_size(const Element& stream);
// Brings a stream's content into `bytes` for reading; STG_E_READFAULT when
// the file cannot give it.
HRESULT load_stream(Element& stream);
// The stream's content belongs to `bytes` from now on, to be changed.
void take_stream_over(Element& stream);
// Gives back the memory of an unchanged stream that no object reads.
void unload_stream(Element& stream);

}  // namespace plat::ole
