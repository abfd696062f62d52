/*
 * Keeps the pending changes to a toolbar in two parallel tables, edit records and Word positions,
 * and carries them out through ToolbarCalls. The editing methods only change the tables; Word is
 * touched in run_pass. The first pass makes insertions and deletions and corrects the map as it
 * goes, so that cells and Word positions agree again. The second pass replaces reassigned buttons
 * and must come after it. Cell indexes count from 0 and Word positions from 1.
 */
#include "toolbar_edits.h"

#include <algorithm>
#include <cstring>

#include "win16/kernel/strings.h"

namespace pixbar6 {

void ToolbarEdits::clear() {
    std::memset(records_, 0, sizeof(EditRecord) * kToolbarCells);
    std::fill(map_, map_ + kToolbarCells, kNoCell);
}

int ToolbarEdits::used_cells() const {
    return static_cast<int>(std::count_if(map_, map_ + kToolbarCells, [](short p) { return p != kNoCell; }));
}

void ToolbarEdits::begin_insert(int index, bool appended) {
    if (index < 0 || index >= kToolbarCells) return;
    EditRecord& r = records_[index];
    r.insert = 1;
    r.done = 0;
    r.appended = 0;
    if (!appended) return;
    // One past the button before it: if cell 4 stands for position 6, the appended cell 5 gets 7.
    // On an empty toolbar it gets 1.
    map_[index] = static_cast<short>(index > 0 ? map_[index - 1] + 1 : 1);
    r.appended = 1;
}

void ToolbarEdits::complete_insert(int index, WORD category, LPCSTR command) {
    if (index < 0 || index >= kToolbarCells) return;
    if (!records_[index].appended) {
        // The new cell shares the position of the button it goes before.
        for (int k = kToolbarCells - 1; k > index; --k) {
            // Goes from the top down so that no entry is overwritten before it is copied.
            // Inserting at cell 1 turns the map 1, 2, 3 into 1, 2, 2, 3.
            records_[k] = records_[k - 1];
            map_[k] = map_[k - 1];
        }
    }
    assign(index, category, command);
}

void ToolbarEdits::assign(int index, WORD category, LPCSTR command) {
    if (index < 0 || index >= kToolbarCells) return;
    EditRecord& r = records_[index];
    lstrcpyn(r.command, command, kCommandNameRoom);
    r.done = 0;
    r.pending = 1;
    r.category = category;
}

void ToolbarEdits::reassign(int index, WORD category, LPCSTR command) {
    assign(index, category, command);
    if (index >= 0 && index < kToolbarCells) records_[index].reassigned = 1;
}

void ToolbarEdits::remove(int index) {
    if (index < 0 || index >= kToolbarCells) return;
    const short removed = map_[index];
    // Moving the later records down frees the last one for this deletion; earlier deletion records
    // move down with the rest.
    for (int k = index; k + 1 < kToolbarCells; ++k) records_[k] = records_[k + 1];
    EditRecord& last = records_[kToolbarCells - 1];
    last.pending = 1;
    last.delete_position = static_cast<WORD>(removed);
    for (int k = index; k + 1 < kToolbarCells; ++k) map_[k] = map_[k + 1];
    sort_deletions();
}

// The deletion records sit at the end of the table: ascending by position,
// so that the passes, which go down the table, remove the highest first.
void ToolbarEdits::sort_deletions() {
    int first = kToolbarCells - 1;
    while (first >= 0 && records_[first].pending) --first;
    ++first;
    for (int end = kToolbarCells - 1; end > first; --end)
        for (int k = first; k < end; ++k)
            if (records_[k].delete_position > records_[k + 1].delete_position)
                std::swap(records_[k].delete_position, records_[k + 1].delete_position);
}

bool ToolbarEdits::moves_buttons() const {
    return std::any_of(records_, records_ + kToolbarCells,
                       [](const EditRecord& r) { return r.insert != 0 || r.delete_position != 0; });
}

void ToolbarEdits::run_pass(ToolbarCalls& word, LPCSTR toolbar, Pass pass) {
    // Appended cells go upwards: after 5 positions, the one for 6 is inserted first, and 7 is then
    // just past the end.
    for (int i = 0; i < kToolbarCells; ++i)
        if (records_[i].appended) carry_out(word, toolbar, i, pass);
    // The rest go downwards, so a change at position 3 leaves position 2 valid for the record
    // handled next.
    for (int i = kToolbarCells - 1; i >= 0; --i)
        if (!records_[i].appended) carry_out(word, toolbar, i, pass);
}

void ToolbarEdits::shift_positions_after(int index, int by) {
    for (int k = index + 1; k < kToolbarCells; ++k)
        if (map_[k] != kNoCell) map_[k] = static_cast<short>(map_[k] + by);
}

void ToolbarEdits::shift_positions_above(int position, int by) {
    for (int k = 0; k < kToolbarCells; ++k)
        if (map_[k] != kNoCell && map_[k] > position) map_[k] = static_cast<short>(map_[k] + by);
}

void ToolbarEdits::carry_out(ToolbarCalls& word, LPCSTR toolbar, int index, Pass pass) {
    EditRecord& r = records_[index];
    if (!r.pending) return;
    const bool second = pass == Pass::Second;
    const int positions = word.positions(toolbar);
    // Saves the picture of the button about to be replaced; it is pasted back at the end of the
    // pass.
    if (second) word.copy_image(toolbar, map_[index]);
    if (second || r.insert) {
        if (!r.done) {
            word.insert_button(toolbar, std::min<int>(map_[index], positions + 1), r.category, r.command);
            // A reassigned button stays undone here, so that the removal below still takes away
            // the old button.
            if (!r.reassigned) r.done = 1;
        }
        if (r.insert && !r.appended && map_[index] <= positions + 1) {
            r.insert = 0;
            // Separates the shared position: 1, 2, 2, 3 with the new button at cell 1 becomes 1,
            // 2, 3, 4.
            shift_positions_after(index, 1);
        }
    }
    if (second || r.delete_position) {
        if (!r.done) {
            // For a reassignment the new button took the old one's position and pushed it up by
            // one, hence the + 1.
            word.remove_button(toolbar, r.delete_position != 0 ? r.delete_position : map_[index] + 1);
            r.done = 1;
        }
        if (r.delete_position) {
            // Closes the gap: after position 2 is removed, a map of 1, 3, 4 becomes 1, 2, 3.
            shift_positions_above(r.delete_position, -1);
            r.delete_position = 0;
            r.pending = 0;
        }
    }
    if (second) {
        word.paste_image(toolbar, map_[index]);
        r.pending = 0;
    }
}

}  // namespace pixbar6
