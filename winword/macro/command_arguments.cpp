/*
 * Gives a command its arguments by field name or by position. Both optional readers go through
 * find and check the kind of value; text and number build on them and make a missing argument an
 * error. only_fields and most_positional refuse arguments the command does not know, which the
 * readers would pass over silently.
 */
#include <algorithm>

#include "macro/lexer.h"
#include "macro/macro_error.h"
#include "macro/macro_host.h"

namespace winword::macro {

namespace {

[[noreturn]] void fail(int number, std::string message) { throw make_error(number, 0, std::move(message)); }

// Names the argument for an error message: by its field if it has one, otherwise by position
// counted from 1, so index 0 reads "argument 1".
std::string describe(std::string_view field, int index) {
    if (!field.empty()) return "." + std::string(field);
    return "argument " + std::to_string(index + 1);
}

}  // namespace

const Value* CommandArguments::find(std::string_view field, int index) const {
    // A named field wins over a positional value, and the first of two fields with the same name
    // is used.
    for (const auto& [name, value] : fields)
        if (same_name(name, field)) return &value;
    // A negative index matches no position, which leaves the argument reachable by name only. The
    // pointer returned leads into this object's own lists.
    if (index >= 0 && static_cast<std::size_t>(index) < positional.size()) return &positional[static_cast<std::size_t>(index)];
    return nullptr;
}

std::optional<std::string> CommandArguments::optional_text(std::string_view field, int index) const {
    const Value* value = find(field, index);
    if (value == nullptr) return std::nullopt;
    // Optional means the argument may be absent; one that is present with the wrong kind is still
    // an error, not an empty result.
    if (!value->is_string) fail(kTypeMismatch, "The " + describe(field, index) + " is a string.");
    return value->text;
}

std::optional<double> CommandArguments::optional_number(std::string_view field, int index) const {
    const Value* value = find(field, index);
    if (value == nullptr) return std::nullopt;
    if (value->is_string) fail(kTypeMismatch, "The " + describe(field, index) + " is a number.");
    return value->number;
}

std::string CommandArguments::text(std::string_view field, int index) const {
    std::optional<std::string> value = optional_text(field, index);
    // An empty string that was given counts as present; only an absent argument fails here.
    if (!value) fail(kWrongArgumentCount, "The " + describe(field, index) + " is missing.");
    return *value;
}

double CommandArguments::number(std::string_view field, int index) const {
    std::optional<double> value = optional_number(field, index);
    if (!value) fail(kWrongArgumentCount, "The " + describe(field, index) + " is missing.");
    return *value;
}

// Stops at the first field that matches none of the known names. With an empty list each named
// field is refused.
void CommandArguments::only_fields(std::initializer_list<std::string_view> known) const {
    for (const auto& field : fields) {
        const std::string& name = field.first;
        if (std::none_of(known.begin(), known.end(), [&name](std::string_view k) { return same_name(k, name); }))
            fail(kIllegalCall, "The command takes no ." + name + ".");
    }
}

void CommandArguments::most_positional(std::size_t count) const {
    // Fewer arguments pass here; a missing one shows up when text or number asks for it.
    if (positional.size() > count)
        fail(kWrongArgumentCount, "The command takes " + std::to_string(count) + " argument" + (count == 1 ? "" : "s") + ".");
}

}  // namespace winword::macro
