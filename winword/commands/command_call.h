// One call of the command entry point, with checked access to its
// argument records and its result record.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "wordaddin/word_argument.h"

namespace winword {

// The entry point's answers (0 = done).
enum WordError : WORD {
    kDone = 0,
    kUnknownCommand = 1,
    kBadArgumentCount = 2,
    kBadArgumentType = 3,
    kMissingField = 4,
    kBadResultRecord = 5,
    kNoDocument = 6,
    kNotFound = 7,
    kCommandFailed = 8,
    kBadValue = 9,
};

class CommandCall {
public:
    CommandCall(WORD command, WORD options, std::span<WordArgument> arguments, WordArgument* result)
        : command_(command), options_(options), arguments_(arguments), result_(result) {}

    WORD command() const { return command_; }
    bool carry_out() const { return options_ == kWordOptionsRun; }
    std::size_t count() const { return arguments_.size(); }

    // Positional arguments: empty when missing or of another type.
    std::optional<short> short_at(std::size_t index) const;
    std::optional<std::string> string_at(std::size_t index) const;
    std::optional<double> double_at(std::size_t index) const;
    // A string array argument: its shape checked against one dimension.
    WordArgument* string_array_at(std::size_t index) const;

    // Dialog-record fields, by number, only when given to Word.
    std::optional<short> short_field(WORD field) const;
    std::optional<std::string> string_field(WORD field) const;
    // Writes a field's value back when the caller marked it for reading
    // back; false when the call holds no such field.
    bool read_back_short(WORD field, short value) const;
    void read_back_string(WORD field, const std::string& text) const;

    // Result records; false (and nothing written) when the caller gave no
    // fitting record.
    bool set_short_result(short value) const;
    bool set_string_result(const std::string& text) const;
    bool set_double_result(double value) const;

private:
    WordArgument* field(WORD number) const;

    WORD command_;
    WORD options_;
    std::span<WordArgument> arguments_;
    WordArgument* result_;
};

// Copies `text` into a caller's buffer of `size` bytes, cut to fit; the
// buffer always ends with a zero.
void copy_to_buffer(const std::string& text, LPSTR buffer, WORD size);

}  // namespace winword
