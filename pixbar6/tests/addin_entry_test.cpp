// The add-in's entry points against the stand-in's command table: the shared
// table and its open count, the command and its three menu items, and the
// paths beside the library.
#include <gtest/gtest.h>

#include "addin_entry.h"
#include "addin_state.h"
#include "control_fixture.h"
#include "platform/faults.h"
#include "settings.h"
#include "word_stand_in.h"

namespace pixbar6::testing {
namespace {

// Gives each test its own session, reached by the code under test through g_word_session. The
// pointer is cleared before the session is destroyed, so it does not outlast the object, and the
// base fixture is set up first and torn down last.
class AddinEntryTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        session = std::make_unique<winword::Session>();
        g_word_session = session.get();
    }
    void TearDown() override {
        g_word_session = nullptr;
        session.reset();
        ControlTest::TearDown();
    }
    // Counts the items that match in both command and text, so that a doubled entry shows as 2
    // instead of passing as present. The menu must exist, because the result of find is used
    // directly.
    int items_running(winword::MenuType type, int menu, const char* command) {
        int found = 0;
        for (const winword::MenuItem& item : session->menus().find(type, menu)->items)
            if (item.command == command && item.text == kMenuItemText) ++found;
        return found;
    }
    std::unique_ptr<winword::Session> session;
};

// Follows the open count through 1, 2, 1, 0 and a further removal that leaves it at 0. The table
// has to appear with the first load, keep its handle through the second and go with the removal
// that brings the count to 0.
TEST_F(AddinEntryTest, EachLoadRegistersTheCommandOnThreeMenusAndTheLastRemovalFreesTheTable) {
    const WORD first = session->add_addin();
    ASSERT_EQ(open_addin(first), 1);
    ASSERT_NE(state().edit_table, 0);
    EXPECT_EQ(GlobalSize(state().edit_table), kEditTableBytes);
    EXPECT_NE(GlobalFlags(state().edit_table) & GMEM_SHARE, 0u);
    EXPECT_EQ(GlobalFlags(state().edit_table) & GMEM_LOCKCOUNT, 1u) << "locked for the library's life";
    const auto* bytes = static_cast<const BYTE*>(state().edit_table_bytes);
    EXPECT_TRUE(std::all_of(bytes, bytes + kEditTableBytes, [](BYTE b) { return b == 0; })) << "zero-filled";
    EXPECT_NE(session->find_function(kCommandName), nullptr);
    EXPECT_EQ(items_running(winword::MenuType::WithDocument, 6, kCommandName), 1);
    EXPECT_EQ(items_running(winword::MenuType::Shortcut, 24, kCommandName), 1);
    EXPECT_EQ(items_running(winword::MenuType::Shortcut, 23, kCommandName), 1);
    WNDCLASS wc{};
    for (const char* name : {"ButtonArray", "BMEditor", "Colors", "Tools", "PicButton"})
        EXPECT_TRUE(GetClassInfo(resources, name, &wc)) << name;

    // The handle is kept here because the state's copy becomes 0 on the last removal, and the
    // freed block can then still be asked about.
    const HGLOBAL table = state().edit_table;
    const WORD second = session->add_addin();
    ASSERT_EQ(open_addin(second), 1);
    EXPECT_EQ(state().open_count, 2);
    EXPECT_EQ(state().edit_table, table) << "one table for every load";
    remove_addin();
    EXPECT_EQ(state().edit_table, table) << "one removal of two keeps the table";
    remove_addin();
    EXPECT_EQ(state().edit_table, 0);
    EXPECT_EQ(GlobalFlags(table), GMEM_INVALID_HANDLE) << "freed";
    remove_addin();
    EXPECT_EQ(state().open_count, 0) << "a removal too many changes nothing";
}

TEST_F(AddinEntryTest, NoTableMeansNoStartAndNothingRegistered) {
    struct Case {
        const char* what;
        int allocations, locks;
    };
    // Each case lets one call fail at once with 0 successes and gives the other 100, more than
    // enough. In the second case the allocation succeeds and the lock does not, so the table
    // handle must still end as 0 and nothing may stay registered.
    const Case cases[] = {{"the allocation fails", 0, 100}, {"the lock fails", 100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::faults().global_alloc_successes = c.allocations;
        plat::faults().global_lock_successes = c.locks;
        EXPECT_EQ(open_addin(session->add_addin()), 0);
        // The limits are lifted before the checks, so they affect neither those nor the next case.
        plat::faults().global_alloc_successes.reset();
        plat::faults().global_lock_successes.reset();
        EXPECT_EQ(state().open_count, 0);
        EXPECT_EQ(state().edit_table, 0);
        EXPECT_EQ(session->find_function(kCommandName), nullptr);
        EXPECT_EQ(items_running(winword::MenuType::WithDocument, 6, kCommandName), 0);
    }
}

TEST(PathBeside, TheLastThreeCharactersGiveWayToTheExtension) {
    struct Case {
        const char* module;
        const char* extension;
        const char* plain;
        const char* expected;
    };
    // A.WLL, with exactly five characters, is the shortest path that is still rewritten: two
    // characters are kept and INI is added. A.WL has four and gives the plain name.
    const Case cases[] = {
        {"C:\\WORD\\PIXBAR6.WLL", "INI", "PIXBAR6.INI", "C:\\WORD\\PIXBAR6.INI"},
        {"C:\\WORD\\PIXBAR6.WLL", "HLP", "PIXBAR6.HLP", "C:\\WORD\\PIXBAR6.HLP"},
        {"C:\\WINWORD\\STARTUP\\PIXBAR6.HLP", "DAT", "PIXBAR6.DAT", "C:\\WINWORD\\STARTUP\\PIXBAR6.DAT"},
        {"A.WLL", "INI", "PIXBAR6.INI", "A.INI"},
        {"A.WL", "INI", "PIXBAR6.INI", "PIXBAR6.INI"},  // shorter than five characters
        {"", "HLP", "PIXBAR6.HLP", "PIXBAR6.HLP"},
    };
    for (const Case& c : cases) {
        char out[kPathRoom] = "?";
        path_beside(c.module, c.extension, c.plain, out, sizeof out);
        EXPECT_STREQ(out, c.expected) << c.module;
    }
    // Eight bytes hold seven characters and the terminator. The kept part of the path fills them
    // all, so nothing of the extension is written.
    char small[8] = "";
    path_beside("C:\\WORD\\PIXBAR6.WLL", "INI", "PIXBAR6.INI", small, sizeof small);
    EXPECT_STREQ(small, "C:\\WORD") << "bounded by the buffer";
}

}  // namespace
}  // namespace pixbar6::testing
