// The toolbar edit table and the position map: the record operations the
// dialog calls and the two passes, against a toolbar that keeps a log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolbar_edits.h"

namespace pixbar6 {
namespace {

// A toolbar of buttons (a command and a picture) and spaces (no command),
// with a clipboard of one picture.
class FakeToolbar : public ToolbarCalls {
public:
    struct Item {
        std::string command;
        std::string picture;
    };
    explicit FakeToolbar(std::vector<Item> items) : items(std::move(items)) {}

    int positions(LPCSTR) override { return static_cast<int>(items.size()); }
    // Positions count from 1, so the item is at position - 1. A position outside the toolbar does
    // nothing here.
    void copy_image(LPCSTR, int position) override {
        if (valid(position)) clipboard = items[position - 1].picture;
    }
    void paste_image(LPCSTR, int position) override {
        if (valid(position)) items[position - 1].picture = clipboard;
    }
    // One position past the end is allowed and appends. The call is logged before the range check,
    // so a wrong position still shows in the log. The new button's picture is "blank", which gives
    // away a button whose picture was never brought over.
    void insert_button(LPCSTR, int position, WORD category, LPCSTR command) override {
        log.push_back("insert " + std::to_string(position) + " " + command);
        if (position >= 1 && position <= static_cast<int>(items.size()) + 1)
            items.insert(items.begin() + (position - 1), Item{command, "blank"});
    }
    void remove_button(LPCSTR, int position) override {
        log.push_back("remove " + std::to_string(position));
        if (valid(position)) items.erase(items.begin() + (position - 1));
    }

    std::vector<std::string> commands() const {
        std::vector<std::string> names;
        for (const Item& item : items) names.push_back(item.command);
        return names;
    }
    std::vector<std::string> pictures() const {
        std::vector<std::string> names;
        for (const Item& item : items) names.push_back(item.picture);
        return names;
    }

    std::vector<Item> items;
    std::string clipboard;
    std::vector<std::string> log;

private:
    bool valid(int position) const { return position >= 1 && position <= static_cast<int>(items.size()); }
};

class ToolbarEditsTest : public ::testing::Test {
protected:
    // Maps the cells to the buttons of the toolbar, as reading it does.
    void read(const FakeToolbar& toolbar) {
        // Clearing first leaves kNoCell behind the last button, which is where map() stops. Cells
        // count from 0 and positions from 1, and a space uses up a position without taking a cell.
        edits.clear();
        int cell = 0;
        for (int p = 1; p <= static_cast<int>(toolbar.items.size()); ++p)
            if (!toolbar.items[p - 1].command.empty()) edits.position(cell++) = static_cast<short>(p);
    }
    std::vector<short> map() {
        std::vector<short> used;
        for (int i = 0; i < kToolbarCells && edits.position(i) != kNoCell; ++i) used.push_back(edits.position(i));
        return used;
    }
    // The two passes around the image transfer, with the cells' pictures
    // (in cell order) written onto the buttons between them.
    void apply(FakeToolbar& toolbar, const std::vector<std::string>& cell_pictures) {
        // The pictures go on between the passes because the first may change which position a cell
        // stands for. Each position is therefore read from the map only when its picture is
        // pasted.
        edits.run_pass(toolbar, "T", Pass::First);
        for (std::size_t j = 0; j < cell_pictures.size(); ++j) {
            // The clipboard is set directly, so the expected pictures do not depend on copy_image.
            toolbar.clipboard = cell_pictures[j];
            toolbar.paste_image("T", edits.position(static_cast<int>(j)));
        }
        edits.run_pass(toolbar, "T", Pass::Second);
    }
    // All records are looked at, not only those of cells in use, so an edit left behind further up
    // the table is found too.
    bool nothing_pending() {
        for (int i = 0; i < kToolbarCells; ++i)
            if (edits.record(i).pending) return false;
        return true;
    }

    // The test owns both arrays and `edits` is given pointers into them. Members are initialised
    // in the order they are declared, so the vectors must stay above `edits` and must not be
    // resized afterwards.
    std::vector<EditRecord> records = std::vector<EditRecord>(kToolbarCells);
    std::vector<short> positions = std::vector<short>(kToolbarCells);
    ToolbarEdits edits{records.data(), positions.data()};
};

FakeToolbar four_buttons() { return FakeToolbar({{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}}); }

TEST_F(ToolbarEditsTest, SpacesHavePositionsButNoCells) {
    FakeToolbar toolbar({{"A", "a"}, {"B", "b"}, {"", ""}, {"D", "d"}, {"E", "e"}});
    read(toolbar);
    EXPECT_EQ(map(), (std::vector<short>{1, 2, 4, 5}));
}

TEST_F(ToolbarEditsTest, DeletingTheFirstOfFourRemovesPositionOne) {
    FakeToolbar toolbar = four_buttons();
    read(toolbar);
    // Cell 0 stands for position 1. The pictures passed to apply() are those of the cells that
    // remain, so each must land on its own button although all three have moved down by one.
    edits.remove(0);
    EXPECT_TRUE(edits.moves_buttons());
    apply(toolbar, {"b", "c", "d"});
    EXPECT_EQ(toolbar.commands(), (std::vector<std::string>{"B", "C", "D"}));
    EXPECT_EQ(toolbar.pictures(), (std::vector<std::string>{"b", "c", "d"}));
    EXPECT_EQ(map(), (std::vector<short>{1, 2, 3}));
    EXPECT_TRUE(nothing_pending());
}

TEST_F(ToolbarEditsTest, TwoDeletionsAreCarriedOutHighestFirst) {
    for (bool five_first : {false, true}) {
        SCOPED_TRACE(five_first ? "5 deleted first" : "2 deleted first");
        FakeToolbar toolbar({{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}, {"E", "e"}, {"F", "f"}});
        read(toolbar);
        if (five_first) {
            edits.remove(4);
            edits.remove(1);
        } else {
            edits.remove(1);
            // After the first deletion the map is 1, 3, 4, 5, 6, so position 5 is now cell 3.
            edits.remove(3);  // the cell of position 5, one place down since the first deletion
        }
        apply(toolbar, {"a", "c", "d", "f"});
        // The order of the edits must not matter. If position 2 went first, E would slide from 5
        // to 4 and "remove 5" would take F instead.
        EXPECT_EQ(toolbar.log, (std::vector<std::string>{"remove 5", "remove 2"}));
        EXPECT_EQ(toolbar.commands(), (std::vector<std::string>{"A", "C", "D", "F"}));
        EXPECT_EQ(map(), (std::vector<short>{1, 2, 3, 4}));
    }
}

TEST_F(ToolbarEditsTest, ACellInsertedBeforePositionThreeGoesThereAndMovesTheRestOn) {
    FakeToolbar toolbar = four_buttons();
    read(toolbar);
    // An insertion has two steps: this one opens the cell, and complete_insert gives it its
    // category and command. The flag is false for a cell placed before an existing one and true
    // for one added at the end.
    edits.begin_insert(2, false);
    edits.complete_insert(2, kBuiltInCategory, "FileSave");
    EXPECT_EQ(map(), (std::vector<short>{1, 2, 3, 3, 4})) << "the new cell shares the position it goes before";
    apply(toolbar, {"a", "b", "new", "c", "d"});
    EXPECT_EQ(toolbar.log, (std::vector<std::string>{"insert 3 FileSave"}));
    EXPECT_EQ(toolbar.commands(), (std::vector<std::string>{"A", "B", "FileSave", "C", "D"}));
    EXPECT_EQ(toolbar.pictures(), (std::vector<std::string>{"a", "b", "new", "c", "d"}));
    // Once the button exists, the shared 3 is resolved: the new cell keeps 3 and the cells behind
    // it go on to 4 and 5.
    EXPECT_EQ(map(), (std::vector<short>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(nothing_pending());
}

TEST_F(ToolbarEditsTest, AnAppendedCellGoesAfterTheLastButton) {
    FakeToolbar toolbar({{"A", "a"}, {"", ""}, {"B", "b"}});
    read(toolbar);
    // The last button is at position 3 because of the space, so the new cell gets 3 + 1 = 4,
    // although it is only the third cell.
    edits.begin_insert(2, true);
    edits.complete_insert(2, kMacroCategory, "MyMacro");
    EXPECT_EQ(map(), (std::vector<short>{1, 3, 4}));
    apply(toolbar, {"a", "b", "mine"});
    EXPECT_EQ(toolbar.commands(), (std::vector<std::string>{"A", "", "B", "MyMacro"}));
    EXPECT_EQ(toolbar.pictures().back(), "mine");
}

TEST_F(ToolbarEditsTest, AReassignedButtonKeepsItsPictureAndItsPlace) {
    FakeToolbar toolbar = four_buttons();
    read(toolbar);
    edits.reassign(1, kFontCategory, "Arial");
    EXPECT_FALSE(edits.moves_buttons()) << "Word need not redraw for it";
    apply(toolbar, {"a", "b", "c", "d"});
    // The new button goes in at 2 and pushes the old one to 3, where it is removed. No other
    // button ends up elsewhere, so the map is unchanged and moves_buttons() is false. The picture
    // "b" must replace the new button's "blank".
    EXPECT_EQ(toolbar.log, (std::vector<std::string>{"insert 2 Arial", "remove 3"}));
    EXPECT_EQ(toolbar.commands(), (std::vector<std::string>{"A", "Arial", "C", "D"}));
    EXPECT_EQ(toolbar.pictures(), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(map(), (std::vector<short>{1, 2, 3, 4}));
}

TEST_F(ToolbarEditsTest, NamesAreCutTo79Characters) {
    const std::string long_name(100, 'x');
    edits.clear();
    edits.assign(0, kMacroCategory, long_name.c_str());
    // Reading the name back as a C string also needs the cut name to end in a zero.
    EXPECT_EQ(std::string(edits.record(0).command), long_name.substr(0, 79));
    // The vector has exactly kToolbarCells records, so this index is the first one past its end.
    edits.assign(kToolbarCells, kMacroCategory, "out of range");  // ignored
}

}  // namespace
}  // namespace pixbar6
