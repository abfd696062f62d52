#include "gsf_handles.h"

#include <mutex>

namespace plat::ole {

namespace {

constexpr const char* kAnsiCharset = "CP1252";
constexpr const char* kUtf8 = "UTF-8";

struct GFree {
    void operator()(gchar* text) const { g_free(text); }
};

}  // namespace

void ensure_gsf() {
    static std::once_flag once;
    std::call_once(once, [] { gsf_init(); });
}

std::optional<std::string> utf8_from_ansi(std::string_view ansi) {
    gsize written = 0;
    std::unique_ptr<gchar, GFree> converted(g_convert_with_fallback(ansi.data(), static_cast<gssize>(ansi.size()), kUtf8,
                                                                    kAnsiCharset, "?", nullptr, &written, nullptr));
    if (!converted) return std::nullopt;
    return std::string(converted.get(), written);
}

std::string ansi_from_utf8(std::string_view utf8) {
    gsize written = 0;
    std::unique_ptr<gchar, GFree> converted(g_convert_with_fallback(utf8.data(), static_cast<gssize>(utf8.size()),
                                                                    kAnsiCharset, kUtf8, "?", nullptr, &written, nullptr));
    if (!converted) return std::string(utf8);
    return std::string(converted.get(), written);
}

}  // namespace plat::ole
