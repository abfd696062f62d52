// Measures of paragraphs as the dialogs show them ("0.5\"", "6 pt") and as
// the user types them: a number with or without a unit.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace winword {

// The unit a dialog shows a measure in, and takes a bare number in.
enum class MeasureUnit { Inches, Points };

// Twips shown in `unit`, to two decimals of an inch or one of a point.
std::string measure_text(int twips, MeasureUnit unit);
// A number, then optionally a unit (" or in, cm, mm, pt, pi), spaces
// allowed around both; a bare number is in `unit`. The measure in whole
// twips; empty for text that is no such measure.
std::optional<int> twips_of(std::string_view text, MeasureUnit unit);

}  // namespace winword
