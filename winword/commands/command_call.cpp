#include "commands/command_call.h"

#include <cstring>

namespace winword {

namespace {

WORD type_of(const WordArgument& argument) { return argument.flags & kWordTypeMask; }
bool is_array(const WordArgument& argument) { return (argument.flags & kWordArrayBit) != 0; }

// A string held by the caller; far too long a text is cut rather than read on.
constexpr std::size_t kLongestString = 0x7FFF;

std::string read_string(LPCSTR text) {
    if (text == nullptr) return {};
    return std::string(text, strnlen(text, kLongestString));
}

}  // namespace

void copy_to_buffer(const std::string& text, LPSTR buffer, WORD size) {
    if (buffer == nullptr || size == 0) return;
    const std::size_t length = std::min<std::size_t>(text.size(), size - 1u);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

std::optional<short> CommandCall::short_at(std::size_t index) const {
    if (index >= arguments_.size() || type_of(arguments_[index]) != kWordTypeShort) return std::nullopt;
    return arguments_[index].value.short_value;
}

std::optional<double> CommandCall::double_at(std::size_t index) const {
    if (index >= arguments_.size() || type_of(arguments_[index]) != kWordTypeDouble) return std::nullopt;
    return arguments_[index].value.double_value;
}

std::optional<std::string> CommandCall::string_at(std::size_t index) const {
    if (index >= arguments_.size()) return std::nullopt;
    const WordArgument& argument = arguments_[index];
    if (type_of(argument) != kWordTypeString || is_array(argument) || argument.value.string == nullptr)
        return std::nullopt;
    return read_string(argument.value.string);
}

WordArgument* CommandCall::string_array_at(std::size_t index) const {
    if (index >= arguments_.size()) return nullptr;
    WordArgument& argument = arguments_[index];
    if (type_of(argument) != kWordTypeString || !is_array(argument)) return nullptr;
    const LPWORD shape = argument.value.array.shape;
    if (shape == nullptr || argument.value.array.elements == nullptr || shape[0] != 1 || argument.buffer_size == 0)
        return nullptr;
    return &argument;
}

WordArgument* CommandCall::field(WORD number) const {
    for (WordArgument& argument : arguments_)
        if (argument.field == number) return &argument;
    return nullptr;
}

std::optional<short> CommandCall::short_field(WORD number) const {
    const WordArgument* argument = field(number);
    if (argument == nullptr || !(argument->flags & kWordFieldGiven) || type_of(*argument) != kWordTypeShort)
        return std::nullopt;
    return argument->value.short_value;
}

std::optional<std::string> CommandCall::string_field(WORD number) const {
    const WordArgument* argument = field(number);
    if (argument == nullptr || !(argument->flags & kWordFieldGiven) || type_of(*argument) != kWordTypeString ||
        is_array(*argument) || argument->value.string == nullptr)
        return std::nullopt;
    return read_string(argument->value.string);
}

bool CommandCall::read_back_short(WORD number, short value) const {
    WordArgument* argument = field(number);
    if (argument == nullptr || !(argument->flags & kWordFieldReadBack) || type_of(*argument) != kWordTypeShort)
        return false;
    argument->value.short_value = value;
    return true;
}

void CommandCall::read_back_string(WORD number, const std::string& text) const {
    WordArgument* argument = field(number);
    if (argument != nullptr && (argument->flags & kWordFieldReadBack) && type_of(*argument) == kWordTypeString &&
        !is_array(*argument) && argument->value.string != nullptr)
        copy_to_buffer(text, argument->value.string, argument->buffer_size);
}

bool CommandCall::set_short_result(short value) const {
    if (result_ == nullptr || type_of(*result_) != kWordTypeShort) return false;
    result_->value.short_value = value;
    return true;
}

bool CommandCall::set_double_result(double value) const {
    if (result_ == nullptr || type_of(*result_) != kWordTypeDouble) return false;
    result_->value.double_value = value;
    return true;
}

bool CommandCall::set_string_result(const std::string& text) const {
    if (result_ == nullptr || type_of(*result_) != kWordTypeString || result_->value.string == nullptr ||
        result_->buffer_size == 0)
        return false;
    copy_to_buffer(text, result_->value.string, result_->buffer_size);
    return true;
}

}  // namespace winword
