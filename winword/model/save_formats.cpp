/*
 * Maps format names to numbers and numbers to the built-in format that does the writing.
 * installed_converters reads the lists from the settings files, and the caller hands the result to
 * format_number_of and writable_format. A converter's number is its place in that vector plus 7,
 * so both calls need the same vector in the same order for a number to keep its meaning.
 */
#include "model/save_formats.h"

#include <cctype>
#include <strings.h>

#include "win16/kernel.h"

namespace winword {

namespace {

// Room for all key names of a section together, each with its terminating zero.
constexpr std::size_t kKeysRoom = 16384;
// Longer values are cut to 254 characters, which may lose the extension at their end.
constexpr std::size_t kValueRoom = 255;

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Takes off spaces only, not tabs; text of nothing but spaces becomes empty.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A converter writes what the program writes when it names one of the
// program's own formats: RTF and plain text by their extensions, Word
// documents and templates only of version 6.0 (a converter of another
// Word's .doc files is not written as a Word 6.0 one).
std::optional<SaveFormat> format_of(const std::string& name, const std::string& extension) {
    const std::string ext = lower(extension);
    if (ext == "rtf") return SaveFormat::RichText;
    if (ext == "txt" || ext == "ans" || ext == "asc") return SaveFormat::TextOnly;
    // The version is looked for in the display name, as the extension "doc" alone does not tell
    // one.
    const bool version_6 = lower(name).find("6.0") != std::string::npos;
    if (ext == "doc" && version_6) return SaveFormat::WordDocument;
    if (ext == "dot" && version_6) return SaveFormat::DocumentTemplate;
    return std::nullopt;
}

// Appends to the list, so the order of calls sets the order of converters.
void read_section(const char* section, const char* file, std::vector<Converter>& converters) {
    std::string keys(kKeysRoom, '\0');
    // With a null key the call returns the names of all keys in the section, one after another,
    // each ended by a zero. An absent section gives length 0 and adds nothing.
    const int length = GetPrivateProfileString(section, nullptr, "", keys.data(), static_cast<int>(keys.size()), file);
    for (std::size_t at = 0; at < static_cast<std::size_t>(length) && keys[at] != '\0';) {
        const std::string key(keys.c_str() + at);
        // Steps over the name and its zero: for keys "A" and "BC" the position goes 0, 2, 5. It
        // must come before the continue below, or an entry without a name would be read forever.
        at += key.size() + 1;
        char value[kValueRoom] = "";
        GetPrivateProfileString(section, key.c_str(), "", value, sizeof value, file);
        const std::string text = value;
        Converter converter;
        converter.name = trimmed(text.substr(0, text.find(',')));
        // For "Some Format,C:\CONV\X.CNV,rtf" the name is "Some Format" and the extension "rtf". A
        // value with neither blank nor comma serves as both.
        const std::size_t last = text.find_last_of(" ,");
        converter.extension = trimmed(last == std::string::npos ? text : text.substr(last + 1));
        // A nameless entry takes no place in the list, so it uses up no format number.
        if (converter.name.empty()) continue;
        // May stay empty; the converter is listed all the same, which keeps the numbers of those
        // after it.
        converter.writes = format_of(converter.name, converter.extension);
        converters.push_back(std::move(converter));
    }
}

}  // namespace

const std::vector<std::string>& builtin_format_names() {
    // The order must follow SaveFormat, since format_number_of returns the index as the number.
    static const std::vector<std::string> names = {"Word Document",  "Document Template",
                                                   "Text Only",      "Text Only with Line Breaks",
                                                   "MS-DOS Text",    "MS-DOS Text with Line Breaks",
                                                   "Rich Text Format"};
    return names;
}

std::vector<Converter> installed_converters() {
    std::vector<Converter> converters;
    read_section("MSWord Text Converters", "WINWORD6.INI", converters);
    read_section("MS Text Converters", "WIN.INI", converters);
    return converters;
}

// Built-in names are tried first, so a converter of the same name is not reached; among converters
// the first of a name wins. The third converter, index 2, gets number 9.
std::optional<int> format_number_of(const std::string& name, const std::vector<Converter>& converters) {
    const std::vector<std::string>& builtin = builtin_format_names();
    for (std::size_t i = 0; i < builtin.size(); ++i)
        if (strcasecmp(builtin[i].c_str(), name.c_str()) == 0) return static_cast<int>(i);
    for (std::size_t i = 0; i < converters.size(); ++i)
        if (strcasecmp(converters[i].name.c_str(), name.c_str()) == 0) return kFirstConverterFormat + static_cast<int>(i);
    return std::nullopt;
}

std::optional<SaveFormat> writable_format(int number, const std::vector<Converter>& converters) {
    // The cast is valid because the enum runs from 0 to 6 without gaps.
    if (number >= 0 && number < kFirstConverterFormat) return static_cast<SaveFormat>(number);
    const int converter = number - kFirstConverterFormat;
    // Negative numbers end here too: -1 gives -8.
    if (converter < 0 || static_cast<std::size_t>(converter) >= converters.size()) return std::nullopt;
    return converters[static_cast<std::size_t>(converter)].writes;
}

}  // namespace winword
