/*
 * Wraps calls to Word in plain functions: each one prepares a command buffer, adds the arguments
 * in the order the command takes them and dispatches it by number. Numbers come back through
 * short_call and texts through TextCall, while calls that change a toolbar return nothing. Errors
 * are not reported: a failed call gives 0 or an empty text, which callers cannot tell from a real
 * answer of that kind.
 */
#include "word_calls.h"

#include <vector>

#include "wordaddin/word_command_buffer.h"

namespace pixbar6 {

namespace {

enum : WORD {
    kToolbarCount = 33173,
    kToolbarName = 33174,
    kToolbarPositions = 33241,
    kButtonCommand = 33242,
    kCopyButtonImage = 33170,
    kPasteButtonImage = 33169,
    kInsertButton = 33141,
    kRemoveButton = 33140,
    kCommandCount = 32951,
    kCommandName = 32952,
    kMacroDescription = 33166,
    kFontCount = 32891,
    kFontName = 32890,
    kStyleCount = 32801,
    kStyleName = 32802,
    kAutoTextCount = 32808,
    kAutoTextName = 32809,
};
constexpr short kInsertPicture = 1;  // the fifth argument of an insertion

// Expects a buffer already initialised for a short result and holding its arguments. An error
// gives 0, so a loop up to a count simply does not run.
short short_call(WORD command, WordCommandBuffer& buffer) {
    if (DispatchWordCommand(&buffer, command, kWordOptionsRun, true) != 0) return 0;
    return buffer.result.value.short_value;
}

short short_call(WORD command, std::initializer_list<short> arguments) {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    for (short argument : arguments) AddShortArgument(&buffer, argument);
    return short_call(command, buffer);
}

// A call answered by a text of at most `size` - 1 characters; empty on an error.
class TextCall {
public:
    // The buffer is given the address of text_, so a copied TextCall would still have its answer
    // written into the original; use it as a local object.
    explicit TextCall(WORD size = kWordNameRoom) : text_(size, '\0') {
        InitWordCommand(&buffer_, kWordTypeString, text_.data(), size);
    }
    WordCommandBuffer* buffer() { return &buffer_; }
    std::string run(WORD command) {
        if (DispatchWordCommand(&buffer_, command, kWordOptionsRun, true) != 0) return {};
        // Makes sure the text ends inside the buffer even if the answer fills it: with a size of
        // 32 at most 31 characters are returned.
        text_.back() = '\0';
        return text_.data();
    }

private:
    std::vector<char> text_;
    WordCommandBuffer buffer_;
};

std::string text_call(WORD command, std::initializer_list<short> arguments) {
    TextCall call;
    for (short argument : arguments) AddShortArgument(call.buffer(), argument);
    return call.run(command);
}

// Shared by the commands that take just a toolbar and a position. The last dispatch argument is
// false here and in insert_toolbar_button, where no result is read, and true where one is.
void toolbar_call(WORD command, LPCSTR toolbar, short position) {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    AddStringArgument(&buffer, toolbar);
    AddShortArgument(&buffer, position);
    DispatchWordCommand(&buffer, command, kWordOptionsRun, false);
}

}  // namespace

// The window handle arrives as a short result; 0 means that the call failed.
HWND word_main_window() { return static_cast<HWND>(short_call(kWordCommandMainWindow, {})); }

short toolbar_count() { return short_call(kToolbarCount, {}); }

std::string toolbar_name(short number) {
    TextCall call(kToolbarNameRoom);
    AddShortArgument(call.buffer(), number);
    return call.run(kToolbarName);
}

short toolbar_positions(LPCSTR toolbar) {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    AddStringArgument(&buffer, toolbar);
    return short_call(kToolbarPositions, buffer);
}

// read_toolbar takes an empty answer for a space, and a failed call looks the same. buffer_size
// counts the closing zero.
std::string button_command(LPCSTR toolbar, short position, WORD buffer_size) {
    TextCall call(buffer_size);
    AddStringArgument(call.buffer(), toolbar);
    AddShortArgument(call.buffer(), position);
    AddShortArgument(call.buffer(), 0);
    return call.run(kButtonCommand);
}

void copy_button_image(LPCSTR toolbar, short position) { toolbar_call(kCopyButtonImage, toolbar, position); }
void paste_button_image(LPCSTR toolbar, short position) { toolbar_call(kPasteButtonImage, toolbar, position); }
void remove_toolbar_button(LPCSTR toolbar, short position) { toolbar_call(kRemoveButton, toolbar, position); }

// Adds five arguments, and their order matters: toolbar, position, category, command and the
// picture flag.
void insert_toolbar_button(LPCSTR toolbar, short position, short category, LPCSTR command) {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    AddStringArgument(&buffer, toolbar);
    AddShortArgument(&buffer, position);
    AddShortArgument(&buffer, category);
    AddStringArgument(&buffer, command);
    AddShortArgument(&buffer, kInsertPicture);
    DispatchWordCommand(&buffer, kInsertButton, kWordOptionsRun, false);
}

// The arguments go to Word unchanged and in the order given, so the caller must know what the
// command expects.
short command_count(std::initializer_list<short> arguments) { return short_call(kCommandCount, arguments); }
std::string command_name(std::initializer_list<short> arguments) { return text_call(kCommandName, arguments); }

std::string macro_description(LPCSTR macro) {
    TextCall call;
    AddStringArgument(call.buffer(), macro);
    return call.run(kMacroDescription);
}

short font_count() { return short_call(kFontCount, {}); }
std::string font_name(short number) { return text_call(kFontName, {number}); }
// The same 0 and 1 follow the number in style_name, so both calls ask with the same options;
// change them together.
short style_count() { return short_call(kStyleCount, {0, 1}); }
std::string style_name(short number) { return text_call(kStyleName, {number, 0, 1}); }
short autotext_count() { return short_call(kAutoTextCount, {}); }
std::string autotext_name(short number) { return text_call(kAutoTextName, {number}); }

}  // namespace pixbar6
