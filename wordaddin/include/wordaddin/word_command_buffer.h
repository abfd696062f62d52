// Building the argument list of one call of Word's command entry point.
#pragma once

#include "wordaddin/word_argument.h"

constexpr int kWordMaxArguments = 34;

// Always a local variable of the caller; the operations below fill it.
struct WordCommandBuffer {
    short count;  // argument records in use
    WordArgument result;
    WordArgument arguments[kWordMaxArguments];
};

// Clears the whole buffer and sets the result's type; only a string result
// keeps the caller's buffer and its size.
void InitWordCommand(WordCommandBuffer* buffer, WORD result_type, LPSTR string_buffer, WORD buffer_size);
void AddShortArgument(WordCommandBuffer* buffer, short value);
void AddDoubleArgument(WordCommandBuffer* buffer, double value);
void AddStringArgument(WordCommandBuffer* buffer, LPCSTR string);
void AddStringArrayArgument(WordCommandBuffer* buffer, LPWORD shape, LPSTR* elements, WORD element_size);
void AddShortField(WordCommandBuffer* buffer, short value, WORD field, WORD mode);
void AddStringField(WordCommandBuffer* buffer, LPSTR string, WORD field, WORD mode, WORD buffer_size);

// Allocates the shape block of an array argument (a movable, zero-filled
// global block of dimensions + 1 words: the count, then each size), stores
// its handle through `handle` and returns it locked; null when there are no
// dimensions or the allocation fails (the stored handle is then 0). The
// caller unlocks and frees it when the command is done.
LPWORD MakeArrayShape(HGLOBAL* handle, int dimensions, ...);

// Sends the buffer: the caller's count and arguments, with the result
// record when `want_result`.
WORD DispatchWordCommand(WordCommandBuffer* buffer, WORD command, WORD options, bool want_result);

// The ready-made calls; each answers Word's code, 0 = done.
WORD CAPIRegister(WORD addin_id, LPCSTR function_name);
WORD CAPIAddMenuItem(WORD context, LPCSTR menu_name, LPCSTR function_name, LPCSTR item_text, WORD position,
                     WORD menu_type);
// A menu code is menu type * 100 + menu number (224: menu 24 of type 2).
WORD GetWordMenuName(WORD menu_code, LPSTR buffer, WORD buffer_size);

// Word's command numbers and field numbers used by these calls.
enum : WORD {
    kWordCommandRegister = 33142,
    kWordCommandMenuName = 33088,
    kWordCommandAddMenuItem = 433,
    kWordCommandMainWindow = 33249,
};
enum : WORD {
    kMenuFieldFunction = 1,
    kMenuFieldContext = 3,
    kMenuFieldMenuName = 7,
    kMenuFieldItemText = 8,
    kMenuFieldPosition = 43,
    kMenuFieldIsAddin = 152,  // 1: the item runs an add-in function
    kMenuFieldAdd = 328,      // 1: add the item
    kMenuFieldMenuType = 684,
};
