// The items of a list box and what is selected, apart from the window:
// sorted insertion, prefix and exact search, single and multiple
// selection, the caret (focus) item and the top item.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "win16/user.h"

namespace plat::controls {

struct ListItem {
    std::string text;
    ITEMDATA data = 0;
    bool selected = false;
};

class ListModel {
public:
    // Most items a list box holds; more answers LB_ERRSPACE.
    static constexpr int kMaxItems = 0x7FFF;

    // Below zero when `a` sorts before `b`.
    using Compare = std::function<int(const ListItem& a, const ListItem& b)>;
    // Whether an item matches what is searched for (prefix or exact).
    using Match = std::function<bool(const ListItem& item)>;

    int count() const { return static_cast<int>(items_.size()); }
    bool valid(int index) const { return index >= 0 && index < count(); }
    const ListItem& item(int index) const { return items_[static_cast<std::size_t>(index)]; }
    ListItem& item(int index) { return items_[static_cast<std::size_t>(index)]; }

    // After the equal items already there, when `compare` is given; else at the end.
    int add(ListItem item, const Compare& compare);
    // -1 adds at the end; LB_ERR for an index past the end.
    int insert(int index, ListItem item);
    bool remove(int index);
    void clear();

    // The first match after `start`, wrapping round; -1 starts at the top.
    // LB_ERR when none matches.
    int find(int start, const Match& match) const;

    // --- Single selection: one current item or none. ---------------------
    int current() const { return current_; }
    void set_current(int index);
    // --- Multiple selection: the items' flags. -----------------------------
    int selected_count() const;
    void select_range(int first, int last, bool selected);
    void select_all(bool selected) { select_range(0, count() - 1, selected); }

    int caret() const { return caret_; }
    void set_caret(int index) { caret_ = valid(index) ? index : (count() ? 0 : -1); }
    int anchor() const { return anchor_; }
    void set_anchor(int index) { anchor_ = index; }
    int top() const { return top_; }
    void set_top(int index);

private:
    void shift_after_insert(int index);
    void shift_after_remove(int index);

    std::vector<ListItem> items_;
    int current_ = -1;
    int caret_ = -1;
    int anchor_ = -1;
    int top_ = 0;
};

}  // namespace plat::controls
