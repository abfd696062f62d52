/*
 * Fills a WordCommandBuffer record by record and hands it to WDCOMMANDDISPATCH. InitWordCommand
 * must run first, because append relies on a zero count and on cleared records. The ready-made
 * calls at the end all take the same path: init a local buffer, add arguments in a fixed order,
 * dispatch, and return the answer. Strings, shapes and element lists are stored as pointers, so
 * they must stay valid until the dispatch returns.
 */
#include "wordaddin/word_command_buffer.h"

#include <cstdarg>
#include <cstring>

#include "win16/kernel/memory.h"

namespace {

// The next free record, counted in.
WordArgument& append(WordCommandBuffer* buffer, WORD type) {
    WordArgument& argument = buffer->arguments[buffer->count++];
    // Replaces only the type bits. On a freshly cleared record the flags then equal the type
    // passed in.
    argument.flags = static_cast<WORD>((argument.flags & ~kWordTypeMask) | type);
    return argument;
}

// Translates a mode into flag bits, each tested on its own: mode 1 gives the given bit, mode 2 the
// read-back bit, both together give both, and 0 gives none.
WORD mode_bits(WORD mode) {
    return static_cast<WORD>(((mode & kWordModeGive) ? kWordFieldGiven : 0) |
                             ((mode & kWordModeReadBack) ? kWordFieldReadBack : 0));
}

void set_field(WordArgument& argument, WORD field, WORD mode) {
    argument.field = field;
    // Clears the two mode bits before setting them and leaves the type that append stored.
    argument.flags = static_cast<WORD>((argument.flags & ~(kWordFieldGiven | kWordFieldReadBack)) | mode_bits(mode));
}

}  // namespace

void InitWordCommand(WordCommandBuffer* buffer, WORD result_type, LPSTR string_buffer, WORD buffer_size) {
    // Also sets the count to 0, so the first append lands in record 0.
    std::memset(buffer, 0, sizeof *buffer);
    buffer->result.flags = static_cast<WORD>(result_type & kWordTypeMask);
    if (result_type == kWordTypeString) {
        buffer->result.value.string = string_buffer;
        buffer->result.buffer_size = buffer_size;
    }
}

void AddShortArgument(WordCommandBuffer* buffer, short value) {
    append(buffer, kWordTypeShort).value.short_value = value;
}

void AddDoubleArgument(WordCommandBuffer* buffer, double value) {
    append(buffer, kWordTypeDouble).value.double_value = value;
}

void AddStringArgument(WordCommandBuffer* buffer, LPCSTR string) {
    // The record holds a non-const pointer because the same member also serves strings that are
    // read back. The size stays 0 here.
    append(buffer, kWordTypeString).value.string = const_cast<LPSTR>(string);
}

void AddStringArrayArgument(WordCommandBuffer* buffer, LPWORD shape, LPSTR* elements, WORD element_size) {
    WordArgument& argument = append(buffer, kWordTypeString | kWordArrayBit);
    argument.value.array.shape = shape;
    argument.value.array.elements = elements;
    // For an array, the size is that of one element's buffer, not of the whole list.
    argument.buffer_size = element_size;
}

void AddShortField(WordCommandBuffer* buffer, short value, WORD field, WORD mode) {
    WordArgument& argument = append(buffer, kWordTypeShort);
    argument.value.short_value = value;
    set_field(argument, field, mode);
}

void AddStringField(WordCommandBuffer* buffer, LPSTR string, WORD field, WORD mode, WORD buffer_size) {
    WordArgument& argument = append(buffer, kWordTypeString);
    argument.value.string = string;
    // The menu item call passes 0 here for strings it only gives; a string to be read back needs
    // its real size.
    argument.buffer_size = buffer_size;
    set_field(argument, field, mode);
}

LPWORD MakeArrayShape(HGLOBAL* handle, int dimensions, ...) {
    // Leaves before the handle is written, so the caller's variable keeps its old value.
    if (dimensions < 1) return nullptr;
    *handle = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<DWORD>((dimensions + 1) * sizeof(WORD)));
    if (*handle == 0) return nullptr;
    auto* words = static_cast<LPWORD>(GlobalLock(*handle));
    if (words == nullptr) return nullptr;
    words[0] = static_cast<WORD>(dimensions);
    va_list sizes;
    va_start(sizes, dimensions);
    // Arguments after the dots are promoted to int, so they must be read as int and then narrowed.
    // Sizes start at word 1, behind the count: dimensions 3 and 40 give 2, 3, 40.
    for (int i = 1; i <= dimensions; ++i) words[i] = static_cast<WORD>(va_arg(sizes, int));
    va_end(sizes);
    return words;
}

WORD DispatchWordCommand(WordCommandBuffer* buffer, WORD command, WORD options, bool want_result) {
    // Only the first count records are announced. Without a wanted result the entry point gets
    // null, whatever type the init set.
    return WDCOMMANDDISPATCH(command, options, static_cast<WORD>(buffer->count), buffer->arguments,
                             want_result ? &buffer->result : nullptr);
}

WORD CAPIRegister(WORD addin_id, LPCSTR function_name) {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    // The cast keeps the 16 bits, so an identifier above 32767 is stored as a negative short.
    AddShortArgument(&buffer, static_cast<short>(addin_id));
    AddStringArgument(&buffer, function_name);
    return DispatchWordCommand(&buffer, kWordCommandRegister, 0, false);
}

WORD CAPIAddMenuItem(WORD context, LPCSTR menu_name, LPCSTR function_name, LPCSTR item_text, WORD position,
                     WORD menu_type) {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    AddShortField(&buffer, static_cast<short>(context), kMenuFieldContext, kWordModeGive);
    // The cast only satisfies the parameter type; the give mode marks the string as input.
    AddStringField(&buffer, const_cast<LPSTR>(menu_name), kMenuFieldMenuName, kWordModeGive, 0);
    AddStringField(&buffer, const_cast<LPSTR>(function_name), kMenuFieldFunction, kWordModeGive, 0);
    AddStringField(&buffer, const_cast<LPSTR>(item_text), kMenuFieldItemText, kWordModeGive, 0);
    AddShortField(&buffer, static_cast<short>(position), kMenuFieldPosition, kWordModeGive);
    AddShortField(&buffer, static_cast<short>(menu_type), kMenuFieldMenuType, kWordModeGive);
    AddShortField(&buffer, 1, kMenuFieldAdd, kWordModeGive);
    AddShortField(&buffer, 1, kMenuFieldIsAddin, kWordModeGive);
    return DispatchWordCommand(&buffer, kWordCommandAddMenuItem, kWordOptionsRun, false);
}

WORD GetWordMenuName(WORD menu_code, LPSTR buffer_text, WORD buffer_size) {
    WordCommandBuffer buffer;
    // The string result makes the caller's buffer the place where the name is written.
    InitWordCommand(&buffer, kWordTypeString, buffer_text, buffer_size);
    // Code 224 sends 2 and then 24; the type must go before the number.
    AddShortArgument(&buffer, static_cast<short>(menu_code / 100));
    AddShortArgument(&buffer, static_cast<short>(menu_code % 100));
    return DispatchWordCommand(&buffer, kWordCommandMenuName, kWordOptionsRun, true);
}
