/*
 * Fills the save-as converter table from two settings files and splits each value into a name and
 * an extension. fill_converters clears the table, borrows one global block for the key names, and
 * passes them to add_converters, which reads each key's value and has converter_of_value split it.
 * Word's own section is read first, so its converters get the lower positions and the system's are
 * the ones dropped when the table fills up. Names found in both sections are kept twice.
 */
#include "tables/converters.h"

#include <algorithm>
#include <cstring>

#include "win16/kernel.h"

namespace velmfile {

namespace {

constexpr int kKeyListRoom = 16384;
constexpr int kValueRoom = 255;
constexpr char kWordSettings[] = "WINWORD6.INI";
constexpr char kWordConverters[] = "MSWord Text Converters";
constexpr char kSystemConverters[] = "MS Text Converters";

// Reads each key of `keys` (zero-separated, ending in a double zero) as a converter.
void add_converters(ConverterTable& table, const char* keys, const char* section, const char* file) {
    for (const char* key = keys; *key != '\0' && table.count < kMaxConverters; key += std::strlen(key) + 1) {
        char value[kValueRoom] = "";
        // A null file means WIN.INI, which has its own call.
        if (file)
            GetPrivateProfileString(section, key, "", value, sizeof value, file);
        else
            GetProfileString(section, key, "", value, sizeof value);
        // A value longer than 254 characters arrives cut, and its extension is then taken from the
        // cut text.
        table.records[table.count++] = converter_of_value(value);
    }
}

}  // namespace

SaveAsConverter converter_of_value(LPCSTR value) {
    SaveAsConverter converter{};
    const char* text = value ? value : "";
    const std::size_t name_length = std::strcspn(text, ",");
    // lstrcpyn counts the final zero, hence the + 1; the field size caps longer names.
    lstrcpyn(converter.name, text, static_cast<int>(std::min<std::size_t>(name_length + 1, sizeof converter.name)));
    const char* extension = text;
    // Runs to the end without stopping, so the last separator wins: "Write,C:\W.CNV, wri" gives
    // the name Write and the extension wri.
    for (const char* at = text; *at != '\0'; ++at)
        if (*at == ' ' || *at == ',') extension = at + 1;
    lstrcpyn(converter.extension, extension, sizeof converter.extension);
    return converter;
}

void fill_converters(ConverterTable& table) {
    std::memset(&table, 0, sizeof table);
    const HGLOBAL block = GlobalAlloc(GHND, kKeyListRoom);
    // Without memory the table stays empty with a count of 0, which is a valid state.
    if (!block) return;
    auto* keys = static_cast<char*>(GlobalLock(block));
    if (keys) {
        // A null key name asks for all the key names of the section instead of one value.
        GetPrivateProfileString(kWordConverters, nullptr, "", keys, kKeyListRoom, kWordSettings);
        add_converters(table, keys, kWordConverters, kWordSettings);
        std::memset(keys, 0, kKeyListRoom);
        GetProfileString(kSystemConverters, nullptr, "", keys, kKeyListRoom);
        add_converters(table, keys, kSystemConverters, nullptr);
        GlobalUnlock(block);
    }
    GlobalFree(block);
}

}  // namespace velmfile
