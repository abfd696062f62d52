/*
 * Prepares libgsf once per process and converts text between CP1252 and UTF-8 through GLib. The
 * two directions fail differently: utf8_from_ansi returns nothing, while ansi_from_utf8 hands back
 * its input.
 */
#include "gsf_handles.h"

#include <mutex>

namespace plat::ole {

namespace {

constexpr const char* kAnsiCharset = "CP1252";
constexpr const char* kUtf8 = "UTF-8";
// Damaged files make libgsf complain on its log; the callers hear of the
// damage through their result instead.
constexpr const char* kGsfLogDomains[] = {"libgsf", "libgsf:msole"};

void ignore_log(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

// The converted text is GLib's allocation, so it has to go back through g_free.
struct GFree {
    void operator()(gchar* text) const { g_free(text); }
};

}  // namespace

void ensure_gsf() {
    static std::once_flag once;
    // call_once makes threads that arrive during the first call wait until libgsf is ready.
    std::call_once(once, [] {
        gsf_init();
        for (const char* domain : kGsfLogDomains)
            g_log_set_handler(domain, static_cast<GLogLevelFlags>(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL), ignore_log,
                              nullptr);
    });
}

std::optional<std::string> utf8_from_ansi(std::string_view ansi) {
    gsize written = 0;
    // The length is passed along, so the view needs no terminator; `written` gives the length of
    // the result in bytes.
    std::unique_ptr<gchar, GFree> converted(g_convert_with_fallback(ansi.data(), static_cast<gssize>(ansi.size()), kUtf8,
                                                                    kAnsiCharset, "?", nullptr, &written, nullptr));
    if (!converted) return std::nullopt;
    return std::string(converted.get(), written);
}

std::string ansi_from_utf8(std::string_view utf8) {
    gsize written = 0;
    std::unique_ptr<gchar, GFree> converted(g_convert_with_fallback(utf8.data(), static_cast<gssize>(utf8.size()),
                                                                    kAnsiCharset, kUtf8, "?", nullptr, &written, nullptr));
    // The caller gets a string in any case, here the UTF-8 bytes unchanged.
    if (!converted) return std::string(utf8);
    return std::string(converted.get(), written);
}

}  // namespace plat::ole
