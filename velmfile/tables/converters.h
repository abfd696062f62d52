// The save-as converter table: the text converters Word lists in
// WINWORD6.INI and WIN.INI, with their display names and extensions. It is
// filled at the first load and never written back.
#pragma once

#include "tables/file_types.h"
#include "win16/types.h"

namespace velmfile {

inline constexpr int kMaxConverters = 64;

struct SaveAsConverter {
    char name[kNameRoom];
    char extension[kExtensionRoom];
};
static_assert(sizeof(SaveAsConverter) == 36, "a converter keeps its record layout");

struct ConverterTable {
    SaveAsConverter records[kMaxConverters];
    short count;
};

// A converter's value "display name, converter path, extension": the name
// is what comes before the first comma, the extension what follows the
// last blank or comma (each the whole value when it has none).
SaveAsConverter converter_of_value(LPCSTR value);

// Empties the table, then reads the converters of section "MSWord Text
// Converters" of WINWORD6.INI and "MS Text Converters" of WIN.INI, in their
// order, while fewer than 64 are held.
void fill_converters(ConverterTable& table);

}  // namespace velmfile
