// Values of the macro language: numbers (doubles) and strings, the cells
// that hold a variable, and arrays.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace winword::macro {

inline constexpr double kTrue = -1;
inline constexpr double kFalse = 0;
inline double truth(bool value) { return value ? kTrue : kFalse; }

// The longest string a macro can make, and the most elements of one array.
inline constexpr std::size_t kLongestString = 65280;
inline constexpr std::size_t kMostArrayElements = 1u << 20;

// A value handed to a function or command, or given back by one.
struct Value {
    bool is_string = false;
    double number = 0;
    std::string text;

    static Value of(double number) { return Value{false, number, {}}; }
    static Value of(std::string text) { return Value{true, 0, std::move(text)}; }
};

// The four kinds of variable; a name ending in `$` holds strings.
enum class VariableKind : std::uint8_t { Number, String, NumberArray, StringArray };

inline bool holds_strings(VariableKind kind) {
    return kind == VariableKind::String || kind == VariableKind::StringArray;
}
inline bool is_array(VariableKind kind) {
    return kind == VariableKind::NumberArray || kind == VariableKind::StringArray;
}

// An array: each dimension counts from 0 to its upper bound.
struct Array {
    std::vector<int> upper_bounds;
    std::vector<double> numbers;
    std::vector<std::string> texts;
};

// The storage of one variable.
struct Cell {
    double number = 0;
    std::string text;
    std::shared_ptr<Array> array;
};

// Numbers as the language shows them: whole numbers without a point, others
// with up to 15 significant digits.
std::string format_number(double value);
// The 32-bit integer a call takes for a number, rounded half away from
// zero; a number out of range is an overflow error.
std::int32_t to_integer(double value);
// A string result; longer than kLongestString is an error.
std::string checked_string(std::string text);

}  // namespace winword::macro
