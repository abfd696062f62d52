/*
 * Sends Word its commands through one pattern: start a buffer, add the fields, dispatch it.
 * Opening and printing only give values, while read_option_field asks for one and takes it from
 * the same buffer afterwards.
 */
#include "dialog/word_commands.h"

#include "win16/kernel.h"
#include "wordaddin/word_command_buffer.h"

namespace velmfile {

namespace {

constexpr WORD kPathFieldRoom = 255;

enum : WORD {
    kWordFileOpen = 80,
    kWordFilePrint = 88,
    kWordPrintOptions = 208,
};
enum : WORD {
    kFieldOpenName = 1,
    kFieldOpenFlag = 597,
    kFieldOpenOther = 329,
    kFieldPrintName = 103,
    kFieldBackgroundPrinting = 424,
};

}  // namespace

void open_in_word(LPCSTR path) {
    char name[kPathFieldRoom + 1];
    // Cuts the path to 255 characters and always adds the closing zero, matching the room
    // announced for the field.
    lstrcpyn(name, path, sizeof name);
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    AddStringField(&buffer, name, kFieldOpenName, kWordModeGive, kPathFieldRoom);
    AddShortField(&buffer, 1, kFieldOpenFlag, kWordModeGive);
    AddShortField(&buffer, 1, kFieldOpenOther, kWordModeGive);
    DispatchWordCommand(&buffer, kWordFileOpen, kWordOptionsRun, true);
}

short background_printing() { return read_option_field(kWordPrintOptions, kFieldBackgroundPrinting); }

short read_option_field(WORD command, WORD field) {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeNone, nullptr, 0);
    // The 0 only fills the field. As the sole field added, it is argument 0, where the answer is
    // picked up after the dispatch.
    AddShortField(&buffer, 0, field, kWordModeReadBack);
    DispatchWordCommand(&buffer, command, kWordOptionsReadOnly, false);
    return buffer.arguments[0].value.short_value;
}

void print_in_word(LPCSTR path) {
    char name[kPathFieldRoom + 1];
    lstrcpyn(name, path, sizeof name);
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    AddStringField(&buffer, name, kFieldPrintName, kWordModeGive, kPathFieldRoom);
    DispatchWordCommand(&buffer, kWordFilePrint, kWordOptionsRun, true);
}

}  // namespace velmfile
