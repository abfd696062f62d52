// The changes the user makes to a toolbar between two updates of Word: the
// toolbar edit table (one record per cell of the toolbar array, in the
// library's shared block) and the position map (the Word position of the
// button each cell stands for), with the record operations the editor
// dialog calls and the two passes that carry the records out.
#pragma once

#include "win16/types.h"

namespace pixbar6 {

constexpr int kToolbarCells = 256;
constexpr int kCommandNameRoom = 80;  // at most 79 characters and the zero
constexpr short kNoCell = -1;

// Categories of a button's command, as Word takes them.
enum ButtonCategory : WORD {
    kBuiltInCategory = 1,
    kMacroCategory = 2,  // a macro or an add-in command
    kFontCategory = 3,
    kAutoTextCategory = 4,
    kStyleCategory = 5,
};

struct EditRecord {
    WORD pending;          // work for the next update
    WORD insert;           // a new button not yet in Word
    WORD done;             // inserted (or deleted) in Word
    WORD delete_position;  // of a deletion record: the Word position removed
    WORD appended;         // the new cell came after the last button
    char command[kCommandNameRoom];
    WORD category;
    WORD reassigned;       // an existing button gets another command
};
static_assert(sizeof(EditRecord) == 94);
static_assert(sizeof(EditRecord) * kToolbarCells <= 24252);

// What the passes ask of Word's toolbar (named by its text).
class ToolbarCalls {
public:
    virtual ~ToolbarCalls() = default;
    virtual int positions(LPCSTR toolbar) = 0;
    virtual void copy_image(LPCSTR toolbar, int position) = 0;   // onto the clipboard
    virtual void paste_image(LPCSTR toolbar, int position) = 0;  // from the clipboard
    virtual void insert_button(LPCSTR toolbar, int position, WORD category, LPCSTR command) = 0;
    virtual void remove_button(LPCSTR toolbar, int position) = 0;
};

enum class Pass { First, Second };

class ToolbarEdits {
public:
    ToolbarEdits(EditRecord* records, short* map) : records_(records), map_(map) {}

    // Every record empty and no cell mapped.
    void clear();
    EditRecord& record(int index) { return records_[index]; }
    short& position(int index) { return map_[index]; }
    int used_cells() const;

    // A new cell at `index` (appended: after the last one); the command
    // comes with complete_insert, or the user cancels and nothing follows.
    void begin_insert(int index, bool appended);
    void complete_insert(int index, WORD category, LPCSTR command);
    void assign(int index, WORD category, LPCSTR command);
    void reassign(int index, WORD category, LPCSTR command);
    void remove(int index);

    // True when a record has an insert flag or a delete position: Word's
    // window must redraw while such a pass runs.
    bool moves_buttons() const;
    // Carries the pending records out in the order of a pass.
    void run_pass(ToolbarCalls& word, LPCSTR toolbar, Pass pass);

private:
    void carry_out(ToolbarCalls& word, LPCSTR toolbar, int index, Pass pass);
    void shift_positions_after(int index, int by);
    void shift_positions_above(int position, int by);
    void sort_deletions();

    EditRecord* records_;
    short* map_;
};

}  // namespace pixbar6
