// The formats a document is saved in, by the numbers the save command
// takes: the seven built-in ones (0 to 6) and, from 7 on, the converters
// that the settings files list, in their order.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace winword {

enum class SaveFormat {
    WordDocument = 0,
    DocumentTemplate = 1,
    TextOnly = 2,
    TextOnlyWithLineBreaks = 3,
    DosText = 4,
    DosTextWithLineBreaks = 5,
    RichText = 6,
};

inline constexpr int kFirstConverterFormat = 7;

// The built-in formats' names in number order.
const std::vector<std::string>& builtin_format_names();

struct Converter {
    std::string name;       // as listed: the value up to its first comma
    std::string extension;  // what follows the value's last blank or comma
    // The built-in format that writes what the converter names; empty for
    // a converter of a format the program cannot write.
    std::optional<SaveFormat> writes;
};

// The converters of WINWORD6.INI ("MSWord Text Converters") and then of
// WIN.INI ("MS Text Converters").
std::vector<Converter> installed_converters();

// A format number by its display name (a built-in one or a converter's),
// without regard to case; empty for a name of neither.
std::optional<int> format_number_of(const std::string& name, const std::vector<Converter>& converters);
// The built-in format that writes a format number; empty for a number of
// no format or of a converter the program cannot write.
std::optional<SaveFormat> writable_format(int number, const std::vector<Converter>& converters);

}  // namespace winword
