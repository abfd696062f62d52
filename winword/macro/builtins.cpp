/*
 * Joins the groups of built-ins into one list and maps their lower-case names to positions in it.
 * find_builtin gives such a position and builtin_at turns it back into the entry; list and map are
 * built on first use. The argument checks throw a macro error when a value has the wrong kind or
 * range.
 */
#include "macro/builtins.h"

#include <unordered_map>
#include <vector>

#include "macro/lexer.h"
#include "macro/macro_error.h"

namespace winword::macro {

namespace {

const std::vector<Builtin>& all_builtins() {
    static const std::vector<Builtin> all = [] {
        std::vector<Builtin> list;
        // The order of the groups fixes each entry's number, so a built-in added to an earlier
        // group shifts those after it.
        for (std::span<const Builtin> group : {text_builtins(), dialog_builtins(), file_builtins(), settings_builtins()})
            list.insert(list.end(), group.begin(), group.end());
        return list;
    }();
    return all;
}

const std::unordered_map<std::string, std::int32_t>& builtin_index() {
    static const std::unordered_map<std::string, std::int32_t> index = [] {
        std::unordered_map<std::string, std::int32_t> names;
        const std::vector<Builtin>& list = all_builtins();
        // If two entries share a name, emplace keeps the first and the later one cannot be found
        // by name.
        for (std::size_t i = 0; i < list.size(); ++i) names.emplace(lower(list[i].name), static_cast<std::int32_t>(i));
        return names;
    }();
    return index;
}

[[noreturn]] void fail(int number, std::string message) { throw make_error(number, 0, std::move(message)); }

}  // namespace

std::int32_t find_builtin(std::string_view name) {
    auto it = builtin_index().find(lower(name));
    return it == builtin_index().end() ? -1 : it->second;
}

// The index is not checked, so the -1 that find_builtin gives for an unknown name must be caught
// before this call.
const Builtin& builtin_at(std::int32_t index) { return all_builtins()[static_cast<std::size_t>(index)]; }

std::int32_t integer_argument(const Value& value) { return to_integer(number_argument(value)); }

std::int32_t count_argument(const Value& value) {
    const std::int32_t count = integer_argument(value);
    // Zero passes as a count.
    if (count < 0) fail(kIllegalCall, "A count cannot be negative.");
    return count;
}

// The reference points into `value` and lasts no longer than it does.
const std::string& text_argument(const Value& value) {
    if (!value.is_string) fail(kTypeMismatch, "A string is needed here, not a number.");
    return value.text;
}

double number_argument(const Value& value) {
    if (value.is_string) fail(kTypeMismatch, "A number is needed here, not a string.");
    return value.number;
}

}  // namespace winword::macro
