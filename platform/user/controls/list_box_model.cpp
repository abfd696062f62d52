/*
 * Keeps a list's items together with four indices into them: current, caret, anchor and top.
 * Insertion and removal go through a shift step that moves the first three with their items, so
 * none is left pointing at the wrong row. Sorted adding finds a place by binary search and then
 * shares the plain insertion path.
 */
#include "list_box_model.h"

#include <algorithm>

namespace plat::controls {

int ListModel::add(ListItem item, const Compare& compare) {
    if (count() >= kMaxItems) return static_cast<int>(LB_ERRSPACE);
    if (!compare) return insert(-1, std::move(item));
    // Binary search relies on the items already being in `compare` order; items inserted elsewhere
    // by index can break that. With a, c, c in the list, another c gets index 3.
    auto at = std::upper_bound(items_.begin(), items_.end(), item,
                               [&](const ListItem& a, const ListItem& b) { return compare(a, b) < 0; });
    return insert(static_cast<int>(at - items_.begin()), std::move(item));
}

int ListModel::insert(int index, ListItem item) {
    if (count() >= kMaxItems) return static_cast<int>(LB_ERRSPACE);
    if (index == -1) index = count();
    if (index < 0 || index > count()) return static_cast<int>(LB_ERR);
    items_.insert(items_.begin() + index, std::move(item));
    shift_after_insert(index);
    return index;
}

bool ListModel::remove(int index) {
    if (!valid(index)) return false;
    items_.erase(items_.begin() + index);
    shift_after_remove(index);
    return true;
}

void ListModel::clear() {
    items_.clear();
    current_ = caret_ = anchor_ = -1;
    top_ = 0;
}

// An index of -1 stays put because `index` is at least 0. The caret is the exception: the first
// item added takes it from -1 to 0. `top_` isn't shifted, so the rows shown may change.
void ListModel::shift_after_insert(int index) {
    if (current_ >= index) ++current_;
    if (caret_ >= index) ++caret_;
    if (anchor_ >= index) ++anchor_;
    if (caret_ < 0) caret_ = 0;
}

void ListModel::shift_after_remove(int index) {
    auto follow = [&](int& at) {
        if (at == index) at = -1;
        else if (at > index) --at;
    };
    follow(current_);
    follow(anchor_);
    // `count()` is already the new, smaller number. Removing the caret item leaves the caret on
    // the item that moved up; with three items and the caret on 2, removing 2 puts it on 1.
    if (caret_ > index || caret_ >= count()) --caret_;
    if (caret_ < 0 && count() > 0) caret_ = 0;
    top_ = std::clamp(top_, 0, std::max(count() - 1, 0));
}

int ListModel::find(int start, const Match& match) const {
    const int n = count();
    if (n == 0) return static_cast<int>(LB_ERR);
    // The search begins after `start`, so that item is tried last: with four items and start 1 the
    // order is 2, 3, 0, 1.
    const int first = (start < 0 || start >= n) ? 0 : start + 1;
    for (int step = 0; step < n; ++step) {
        const int index = (first + step) % n;
        if (match(item(index))) return index;
    }
    return static_cast<int>(LB_ERR);
}

void ListModel::set_current(int index) {
    current_ = valid(index) ? index : -1;
    // An invalid index clears the selection but leaves the caret where it was.
    if (current_ >= 0) caret_ = current_;
}

int ListModel::selected_count() const {
    return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](const ListItem& i) { return i.selected; }));
}

void ListModel::select_range(int first, int last, bool selected) {
    if (first > last) std::swap(first, last);
    // Clipping makes ranges that overrun the list harmless, and an empty list gives last = -1, so
    // the loop doesn't run. Flags outside the range keep their values.
    first = std::max(first, 0);
    last = std::min(last, count() - 1);
    for (int i = first; i <= last; ++i) item(i).selected = selected;
}

void ListModel::set_top(int index) { top_ = std::clamp(index, 0, std::max(count() - 1, 0)); }

}  // namespace plat::controls
