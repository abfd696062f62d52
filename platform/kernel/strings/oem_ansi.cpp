// Conversion between the DOS and the Windows character sets.
#include <cstring>

#include "code_pages.h"
#include "win16/kernel/strings.h"

namespace {

using plat::strings::CodePageTable;

// Success, as the 16-bit calls answered it.
constexpr int kConverted = -1;

// Works on a counted block, so a zero byte is converted like any other. Each byte is read before
// its own place is written, so source and target may be the same buffer.
void convert(const CodePageTable& table, LPCSTR source, LPSTR target, std::size_t length) {
    // The cast to BYTE keeps characters above 127 from becoming negative indexes.
    for (std::size_t i = 0; i < length; ++i) target[i] = static_cast<char>(table[static_cast<BYTE>(source[i])]);
}

int convert_string(const CodePageTable& table, LPCSTR source, LPSTR target) {
    if (source == nullptr || target == nullptr) return 0;
    // The terminating zero maps to itself.
    convert(table, source, target, std::strlen(source) + 1);
    return kConverted;
}

}  // namespace

int OemToAnsi(LPCSTR oem, LPSTR ansi) { return convert_string(plat::strings::oem_to_ansi_table(), oem, ansi); }

int AnsiToOem(LPCSTR ansi, LPSTR oem) { return convert_string(plat::strings::ansi_to_oem_table(), ansi, oem); }

// Unlike OemToAnsi, this takes the length from the caller: it neither stops at a zero nor adds
// one.
void OemToAnsiBuff(LPCSTR oem, LPSTR ansi, UINT length) {
    if (oem != nullptr && ansi != nullptr) convert(plat::strings::oem_to_ansi_table(), oem, ansi, length);
}

void AnsiToOemBuff(LPCSTR ansi, LPSTR oem, UINT length) {
    if (ansi != nullptr && oem != nullptr) convert(plat::strings::ansi_to_oem_table(), ansi, oem, length);
}
