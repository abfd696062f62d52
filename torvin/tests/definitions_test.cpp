// The definitions file's values read as the add-in reads them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "definitions.h"
#include "pictures.h"
#include "win16/user/menus.h"

namespace {

using namespace torvin;

// The code is the leading number, read up to the first character that cannot belong to it, so
// 12abc gives 12 and Tools gives 0. Values beyond 32 bits stop at the nearest limit instead of
// wrapping. The name starts after the first comma, and an apostrophe cuts it off only when a blank
// stands before it, which is why 'Quoted' name survives whole.
TEST(Definitions, CodeAndNameOfAValue) {
    struct Case {
        const char* value;
        std::int32_t code;
        const char* name;
    };
    const Case cases[] = {
        {"1", 1, ""},
        {"96,Extra", 96, "Extra"},
        {"32,Extra 'a remark", 32, "Extra"},     // the remark and the blank before it go
        {"32,Extra  'a remark", 32, "Extra "},   // only one blank goes
        {"32,'Quoted' name", 32, "'Quoted' name"},
        {"32,Extra,More", 32, "Extra,More"},     // the first comma counts
        {",Extra", 0, ""},                       // no character before the comma: no name
        {"  -5,x", -5, "x"},
        {"+8", 8, ""},
        {"Tools", 0, ""},
        {"", 0, ""},
        {"12abc,Name", 12, "Name"},
        {"99999999999", INT32_MAX, ""},
        {"-99999999999", INT32_MIN, ""},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the streamed
    // value tells which row failed.
    for (const Case& c : cases) {
        const Definition definition = read_definition(c.value);
        EXPECT_EQ(definition.code, c.code) << c.value;
        EXPECT_EQ(std::string(definition.name), c.name) << c.value;
    }
}

// Parts that apply are taken out of the code, and what remains must equal a picture's code
// exactly. 96 is 32 + 64: the submenu part goes and 64 remains, which is picture 1. With 65 on an
// item that is already grey, the 1 does not apply and stays, and 65 names no picture. 64 + 128
// fails in the same way, since two picture codes together match neither.
TEST(Definitions, EachPartOfACodeAppliesOnlyWhenItChangesTheItem) {
    struct Case {
        std::int32_t code;
        UINT flags;  // the item's state before
        bool submenu, grey, enable, check, uncheck;
        // 0 brings back the system's check mark, as show_picture does for 0; 1 to 5 pick a
        // picture.
        int picture;
    };
    // Expected wherever the remainder is neither 0 nor the code of a single picture.
    constexpr int kSame = kPictureUnchanged;
    const Case cases[] = {
        {0, 0, false, false, false, false, false, 0},
        {1, 0, false, true, false, false, false, 0},
        {1, MF_GRAYED, false, false, false, false, false, kSame},  // 1 stays in the remainder
        {2, MF_GRAYED, false, false, true, false, false, 0},
        {2, 0, false, false, false, false, false, kSame},
        {3, 0, false, true, false, false, false, kSame},  // the state is read once: not grey, so no enable
        {8, 0, false, false, false, true, false, 0},
        {8, MF_CHECKED, false, false, false, false, false, kSame},
        {16, MF_CHECKED, false, false, false, false, true, 0},
        {96, 0, true, false, false, false, false, 1},
        {65, MF_GRAYED, false, false, false, false, false, kSame},
        {65, 0, false, true, false, false, false, 1},
        {128 + 8, MF_CHECKED | MF_GRAYED, false, false, false, false, false, kSame},
        {256, 0, false, false, false, false, false, 3},
        {512 + 16, MF_CHECKED, false, false, false, false, true, 4},
        {1024 + 32 + 1, 0, true, true, false, false, false, 5},
        {2048, 0, false, false, false, false, false, kSame},
        {64 + 128, 0, false, false, false, false, false, kSame},
        {INT32_MIN, 0, false, false, false, false, false, kSame},
        {INT32_MAX, 0, true, true, false, true, false, kSame},
        {-64, 0, false, false, false, false, false, kSame},
    };
    for (const Case& c : cases) {
        // Failures print only the code, so rows that share one, such as 1 with and without
        // MF_GRAYED, must be told apart by the expected values.
        const ItemChanges changes = plan_changes(c.code, c.flags);
        EXPECT_EQ(changes.make_submenu, c.submenu) << c.code;
        EXPECT_EQ(changes.grey, c.grey) << c.code;
        EXPECT_EQ(changes.enable, c.enable) << c.code;
        EXPECT_EQ(changes.check, c.check) << c.code;
        EXPECT_EQ(changes.uncheck, c.uncheck) << c.code;
        EXPECT_EQ(changes.picture, c.picture) << c.code;
    }
}

// The text runs to the first comma and the identifier is the number after it, so Third, 7,8 gives
// 7. Identifiers keep their low 16 bits: 70000 becomes 4464. Separator and column break words
// count even inside a longer text, and such entries get kMarkerId whatever number follows. An
// empty text ends the submenu even when an identifier comes after the comma.
TEST(Definitions, SubmenuEntries) {
    struct Case {
        const char* value;
        EntryKind kind;
        const char* text;
        // True when the value has no comma; append_entry then picks the identifier through
        // take_automatic_id or falls back to kNoActionId.
        bool automatic;
        UINT id;
    };
    const Case cases[] = {
        {"First", EntryKind::Command, "First", true, 0},
        {"Second,200", EntryKind::Command, "Second", false, 200},
        {"Third, 7,8", EntryKind::Command, "Third", false, 7},
        {"Odd,abc", EntryKind::Command, "Odd", false, 0},
        {"Big,70000", EntryKind::Command, "Big", false, 70000 & 0xFFFF},
        {"---", EntryKind::Separator, "---", false, kMarkerId},
        {"a MF_SEPARATOR b", EntryKind::Separator, "a MF_SEPARATOR b", false, kMarkerId},
        {"----,5", EntryKind::Separator, "----", false, kMarkerId},
        {"MF_MENUBARBREAK", EntryKind::ColumnBreakWithLine, "MF_MENUBARBREAK", false, kMarkerId},
        {"MF_MENUBREAK", EntryKind::ColumnBreak, "MF_MENUBREAK", false, kMarkerId},
        {"", EntryKind::End, "", true, 0},
        {",200", EntryKind::End, "", false, 200},
    };
    for (const Case& c : cases) {
        const SubmenuEntry entry = read_entry(c.value);
        EXPECT_EQ(entry.kind, c.kind) << c.value;
        EXPECT_EQ(std::string(entry.text), c.text) << c.value;
        EXPECT_EQ(entry.automatic_id, c.automatic) << c.value;
        // For automatic entries the id column is only a filler, so it is not compared.
        if (!c.automatic) {
            EXPECT_EQ(entry.id, c.id) << c.value;
        }
    }
}

// Whichever of the two characters comes first ends the text, and a text that starts with a tab
// becomes empty.
TEST(Definitions, ItemTextsAreCutAtTheBackspaceThenAtTheTab) {
    struct Case {
        const char* text;
        const char* key;
    };
    const Case cases[] = {
        {"&Open...\tCtrl+O", "&Open..."},
        {"Help\bF1", "Help"},
        {"A\bB\tC", "A"},
        {"A\tB\bC", "A"},
        {"Plain", "Plain"},
        {"\tOnly an accelerator", ""},
    };
    for (const Case& c : cases) {
        // cut_item_text shortens the text in place, so each literal is copied into a writable
        // buffer first.
        char text[64];
        std::snprintf(text, sizeof text, "%s", c.text);
        cut_item_text(text);
        EXPECT_STREQ(text, c.key) << c.text;
    }
}

// 13 and 14 pin the boundary between the two sets, and a width of 0 still gets the small one. The
// result is the number of the set's first bitmap; load_pictures adds 0 to 4 to it.
TEST(Definitions, PictureSetFollowsTheCheckMarkWidth) {
    EXPECT_EQ(first_picture_for(14), 100);
    EXPECT_EQ(first_picture_for(16), 100);
    EXPECT_EQ(first_picture_for(13), 200);
    EXPECT_EQ(first_picture_for(0), 200);
}

}  // namespace
