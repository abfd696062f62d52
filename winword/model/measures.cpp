/*
 * Turns twips into the text a dialog shows and reads typed text back into twips. measure_text
 * divides by the unit's size and leaves rounding and zero stripping to decimal_text. twips_of
 * parses a number, looks the rest up in kUnits and rounds the product. Shown text is rounded, so
 * reading it back need not give the same twips: 30 twips show as 0.02", which reads as 29.
 */
#include "model/measures.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <strings.h>

#include "formats/text_properties.h"

namespace winword {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerPoint = formats::kTwipsPerPoint;
// Beyond any page; keeps the conversion to int defined.
constexpr double kLargestTwips = 1e8;

// One spelling of a unit and its size in twips; several spellings may share a size.
struct UnitName {
    const char* name;
    double twips;
};

constexpr UnitName kUnits[] = {
    {"\"", kTwipsPerInch},      {"in", kTwipsPerInch},         {"inch", kTwipsPerInch}, {"inches", kTwipsPerInch},
    {"cm", kTwipsPerInch / 2.54}, {"mm", kTwipsPerInch / 25.4}, {"pt", kTwipsPerPoint},  {"pi", 12 * kTwipsPerPoint},
};

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// A number to at most `decimals` places, without trailing zeros.
std::string decimal_text(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string out = text;
    // Only digits after a point may go; without this test "10" would become "1".
    if (out.find('.') != std::string::npos) {
        while (out.back() == '0') out.pop_back();
        if (out.back() == '.') out.pop_back();
    }
    // A tiny negative value prints as "-0.00" and is stripped to "-0", so the sign is dropped
    // here.
    return out == "-0" ? "0" : out;
}

}  // namespace

std::string measure_text(int twips, MeasureUnit unit) {
    if (unit == MeasureUnit::Inches) return decimal_text(twips / kTwipsPerInch, 2) + "\"";
    return decimal_text(twips / kTwipsPerPoint, 1) + " pt";
}

std::optional<int> twips_of(std::string_view text, MeasureUnit unit) {
    text = trimmed(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts words such as "inf" and "nan", hence the test for a finite value.
    if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
    const std::string_view unit_text = trimmed(text.substr(static_cast<std::size_t>(end - text.data())));
    double per_unit = unit == MeasureUnit::Inches ? kTwipsPerInch : kTwipsPerPoint;
    if (!unit_text.empty()) {
        const UnitName* found = nullptr;
        // The lengths are compared first because strncasecmp looks only at the typed characters:
        // "i" would otherwise match "in".
        for (const UnitName& known : kUnits)
            if (unit_text.size() == std::char_traits<char>::length(known.name) &&
                strncasecmp(unit_text.data(), known.name, unit_text.size()) == 0)
                found = &known;
        if (found == nullptr) return std::nullopt;
        per_unit = found->twips;
    }
    // For "1.5 cm" this is 1.5 * 566.93 = 850.39, so 850 twips.
    const double twips = std::round(value * per_unit);
    if (std::fabs(twips) > kLargestTwips) return std::nullopt;
    return static_cast<int>(twips);
}

}  // namespace winword
