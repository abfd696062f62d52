// Owning handles of libgsf's objects and the conversion of element names
// between the Windows character set and the UTF-8 that libgsf keeps.
#pragma once

#include <gsf/gsf.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace plat::ole {

struct GObjectUnref {
    void operator()(void* object) const {
        if (object) g_object_unref(object);
    }
};
template <class T>
using GsfPtr = std::unique_ptr<T, GObjectUnref>;

struct GErrorFree {
    void operator()(GError* error) const {
        if (error) g_error_free(error);
    }
};

// Makes libgsf ready; cheap after the first call.
void ensure_gsf();

std::optional<std::string> utf8_from_ansi(std::string_view ansi);
// Characters that the Windows character set lacks become '?'.
std::string ansi_from_utf8(std::string_view utf8);

}  // namespace plat::ole
