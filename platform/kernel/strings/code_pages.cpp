#include "code_pages.h"

#include <iconv.h>
#include <locale.h>

#include <cctype>
#include <optional>
#include <string>

namespace plat::strings {

namespace {

constexpr const char* kOemCodePage = "CP437";
constexpr const char* kAnsiCodePage = "CP1252";
// What a character without any likeness in the other set becomes.
constexpr BYTE kNoLikeness = '_';
// What iconv's transliteration answers when it knows no likeness either.
constexpr char kTransliterationFailed = '?';
constexpr std::size_t kLongestTransliteration = 16;

class Converter {
public:
    Converter(const std::string& to, const char* from) : handle_(iconv_open(to.c_str(), from)) {}
    ~Converter() {
        if (valid()) iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // The bytes one character becomes; empty when it has no mapping.
    std::string convert(BYTE c) {
        if (!valid()) return {};
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        char in = static_cast<char>(c);
        char out[kLongestTransliteration];
        char* in_at = &in;
        char* out_at = out;
        std::size_t in_left = 1;
        std::size_t out_left = sizeof out;
        if (iconv(handle_, &in_at, &in_left, &out_at, &out_left) == static_cast<std::size_t>(-1)) return {};
        return std::string(out, out_at);
    }

private:
    iconv_t handle_;
};

// Transliteration drops accents only under a locale that knows them; the
// C locale of the program does not, so the table is built under C.UTF-8
// (on this thread only) when the host has it.
class TransliterationLocale {
public:
    TransliterationLocale() : locale_(newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr))) {
        if (locale_ != static_cast<locale_t>(nullptr)) previous_ = uselocale(locale_);
    }
    ~TransliterationLocale() {
        if (locale_ == static_cast<locale_t>(nullptr)) return;
        uselocale(previous_);
        freelocale(locale_);
    }
    TransliterationLocale(const TransliterationLocale&) = delete;
    TransliterationLocale& operator=(const TransliterationLocale&) = delete;

private:
    locale_t locale_;
    locale_t previous_ = static_cast<locale_t>(nullptr);
};

// The likeness of a character that the target set lacks: a single
// character, or the first letter of a longer rendering ("OE" for Œ).
BYTE likeness(const std::string& transliterated) {
    if (transliterated.size() == 1 && transliterated[0] != kTransliterationFailed)
        return static_cast<BYTE>(transliterated[0]);
    if (transliterated.size() > 1 && std::isalnum(static_cast<unsigned char>(transliterated[0])))
        return static_cast<BYTE>(transliterated[0]);
    return kNoLikeness;
}

CodePageTable build_table(const char* from, const char* to) {
    TransliterationLocale locale;
    Converter exact(to, from);
    Converter approximate(std::string(to) + "//TRANSLIT", from);
    CodePageTable table;
    for (int c = 0; c < 256; ++c) {
        const BYTE byte = static_cast<BYTE>(c);
        const std::string mapped = exact.convert(byte);
        table[c] = mapped.size() == 1 ? static_cast<BYTE>(mapped[0]) : likeness(approximate.convert(byte));
    }
    return table;
}

}  // namespace

const CodePageTable& oem_to_ansi_table() {
    static const CodePageTable table = build_table(kOemCodePage, kAnsiCodePage);
    return table;
}

const CodePageTable& ansi_to_oem_table() {
    static const CodePageTable table = build_table(kAnsiCodePage, kOemCodePage);
    return table;
}

}  // namespace plat::strings
