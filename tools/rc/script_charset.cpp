/*
 * Recognises UTF-8 sequences by their bytes and turns one sequence into its code page 1252 byte
 * through iconv. The lexer measures a sequence first, then converts exactly that many bytes.
 */
#include "script_charset.h"

#include <iconv.h>

#include <memory>

namespace rc {

namespace {

constexpr const char* kWindowsCharset = "CP1252";

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

struct IconvCloser {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};

}  // namespace

std::size_t utf8_sequence_length(std::string_view text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII, so they are not taken as lead bytes.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    if (length == 0 || text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if (!continuation(static_cast<unsigned char>(text[i]))) return 0;
    return length;
}

std::optional<char> windows_char_of(std::string_view sequence) {
    std::unique_ptr<void, IconvCloser> cd(iconv_open(kWindowsCharset, "UTF-8"));
    if (cd.get() == reinterpret_cast<void*>(-1)) {
        // iconv_open reports failure as -1, not null; without the release the deleter would call
        // iconv_close on that value.
        cd.release();
        return std::nullopt;
    }
    std::string in(sequence);
    char out[4] = {};
    char* in_ptr = in.data();
    char* out_ptr = out;
    std::size_t in_left = in.size();
    std::size_t out_left = sizeof out;
    if (iconv(static_cast<iconv_t>(cd.get()), &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<std::size_t>(-1) ||
        in_left != 0 || out_ptr - out != 1)
        return std::nullopt;
    return out[0];
}

}  // namespace rc
