// The language's own functions and statements (Len, Mid$, MsgBox, Open,
// GetProfileString$, ...): each with the arguments it takes and what it
// gives back.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "macro/values.h"

namespace winword::macro {

class Runtime;

enum class ParameterKind : std::uint8_t { Number, String, Either };
enum class ResultKind : std::uint8_t { None, Number, String };

struct Builtin {
    const char* name;
    ResultKind result;
    std::uint8_t least;  // arguments
    std::uint8_t most;
    // The kind of each argument, a letter each: N number, S string, E
    // either; past the end of the list, the last one's.
    std::string_view kinds;
    Value (*run)(Runtime& runtime, std::span<Value> arguments);

    ParameterKind kind_at(std::size_t index) const {
        if (kinds.empty()) return ParameterKind::Either;
        const char letter = kinds[index < kinds.size() ? index : kinds.size() - 1];
        return letter == 'N' ? ParameterKind::Number : letter == 'S' ? ParameterKind::String : ParameterKind::Either;
    }
};

// By name without regard to case; -1 for none. Names starting with '#' are
// the compiler's own (the parts of Open, Print # and Line Input #).
std::int32_t find_builtin(std::string_view name);
const Builtin& builtin_at(std::int32_t index);

// The groups of built-ins, each in a file of its own.
std::span<const Builtin> text_builtins();
std::span<const Builtin> dialog_builtins();
std::span<const Builtin> file_builtins();
std::span<const Builtin> settings_builtins();  // settings files, the date and the time

// The argument checks the built-ins share: errors when they do not hold.
std::int32_t integer_argument(const Value& value);
std::int32_t count_argument(const Value& value);  // 0 or more
const std::string& text_argument(const Value& value);
double number_argument(const Value& value);

}  // namespace winword::macro
