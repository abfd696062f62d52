// The add-in's menu work on menus of the test's own, with the command entry
// point recorded: definitions by text, by identifier and by record, the
// records of the state file, the actions and their two calls, and damaged
// definitions and state files.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "library_state.h"
#include "platform/faults.h"
#include "menu_actions.h"
#include "menu_customiser.h"
#include "pictures.h"
#include "state_records.h"
#include "submenus.h"
#include "takeover.h"
#include "library_lifecycle.h"
#include "testing/desktop_test.h"
#include "win16/win16.h"
#include "window_procedure.h"
#include "word_calls_fake.h"

namespace torvin_test {
namespace {

using namespace torvin;

// Calls the add-in's menu, action and lifetime functions directly, against a plain window of class
// OpusApp and a four-item menu made for each test, without a running Word. A typical test writes a
// definitions text, calls customise_menu as if the menu were dropping down, then reads back the
// menu and the sections of the state file. Both paths live in the shared state(), whose blocks
// must be taken before the paths are copied in. State, files and menu last through a test's loop,
// so several loops first undo what the case before could have left.
constexpr const char* kDefinitions = "C:\\TORVIN.INI";
constexpr const char* kStateFile = "C:\\STATE.TMP";
constexpr UINT kOpenId = 1001;

int g_unloader_closes = 0;

// Answers WM_CLOSE itself: DefWindowProc would destroy the window, and the test that counts the
// closes still has to destroy it by its handle.
LRESULT CALLBACK unloader_like_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_CLOSE) ++g_unloader_closes;
    return message == WM_CLOSE ? 0 : DefWindowProc(window, message, wparam, lparam);
}

LRESULT CALLBACK word_like_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return DefWindowProc(window, message, wparam, lparam);
}

// The menu's items sit at positions 0 to 3: New, Open (1001), a separator and Tools (1027). Tests
// that append an item of their own find it at position 4.
class TorvinMenuLogic : public velm::testing::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        WNDCLASS wc{};
        wc.lpfnWndProc = word_like_procedure;
        wc.lpszClassName = "OpusApp";
        ASSERT_NE(RegisterClass(&wc), 0);
        window = CreateWindow("OpusApp", "Word", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, 0, 0, 0, nullptr);
        ASSERT_NE(window, 0);
        // Starting from a fresh state also restarts the automatic identifiers, which the rebuild
        // test relies on when it expects the first one at its first opening.
        state() = LibraryState{};
        ASSERT_TRUE(take_blocks());
        lstrcpy(state().paths->definitions, kDefinitions);
        lstrcpy(state().paths->state_file, kStateFile);
        for (HBITMAP& picture : state().pictures) picture = CreateBitmap(14, 14, 1, 1, nullptr);
        set_active(window, true);
        menu = CreatePopupMenu();
        AppendMenu(menu, MF_STRING, 1000, "&New...\tCtrl+N");
        AppendMenu(menu, MF_STRING, kOpenId, "&Open...\tCtrl+O");
        AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenu(menu, MF_STRING, 1027, "Tools");
        recorded_calls().clear();
    }
    // The test of the library's exit has already run end_library when it gets here, with
    // state().paths null, so these steps must also work on a state that was given back before.
    void TearDown() override {
        DestroyMenu(menu);
        delete_pictures();
        free_blocks();
        state() = LibraryState{};
        DesktopTest::TearDown();
    }

    // Written in the past, as a definitions file is, so that the settings
    // cache need not read a freshly changed file again at every lookup.
    void definitions(const std::string& text) {
        write_file(drive_c("TORVIN.INI"), text);
        std::filesystem::last_write_time(drive_c("TORVIN.INI"),
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    }
    // The default "(none)" tells a missing key from one with an empty value, which comes back as
    // "". Values are cut at 63 characters.
    std::string record(const char* section, const std::string& key) const {
        char value[64] = "";
        GetPrivateProfileString(section, key.c_str(), "(none)", value, sizeof value, kStateFile);
        return value;
    }
    bool is_grey(UINT position) const { return GetMenuState(menu, position, MF_BYPOSITION) & MF_GRAYED; }
    // The key is one signed decimal number with the item's identifier in the low word and the
    // window in the high word. Identifier 1001 in window 5 gives 5 * 65536 + 1001 = 328681; a
    // window handle of 0x8000 or more makes the key negative.
    std::string picture_record(UINT id) const {
        return record("CleanUp", std::to_string(static_cast<LONG>(MAKELONG(static_cast<WORD>(id), window))));
    }

    HWND window = 0;
    HMENU menu = 0;
};

// An odd number greys the item, and 65 is 1 + 64, grey with picture 1. The text is looked up
// first, and the identifier counts only when the text has no entry: with -1 under the text, the 1
// under 1001 is not applied.
TEST_F(TorvinMenuLogic, AnItemIsFoundByItsTextElseByItsIdentifier) {
    struct Case {
        const char* definitions;
        bool open_grey;
        bool open_picture_recorded;
    };
    const Case cases[] = {
        {"[Torvin]\r\n&Open...=1\r\n", true, false},
        {"[Torvin]\r\n1001=65\r\n", true, true},
        {"[Torvin]\r\n&Open...=-1\r\n1001=1\r\n", false, false},  // the text's -1 wins
        {"[Torvin]\r\n1001=\r\n", false, false},                  // an empty entry leaves it alone
        {"[Torvin]\r\n&Open...\tCtrl+O=1\r\n", false, false},      // the key is the cut text
    };
    for (const Case& c : cases) {
        definitions(c.definitions);
        // Greying stays on the menu item, so each case starts from an enabled one.
        EnableMenuItem(menu, 1, MF_BYPOSITION | MF_ENABLED);
        // A null key deletes the whole section; otherwise the picture recorded for 1001=65 would
        // still be found in the cases after it.
        WritePrivateProfileString("CleanUp", nullptr, nullptr, kStateFile);
        // The 3 is the value the picture record must hold afterwards; the other calls that give a
        // picture check their own number the same way.
        customise_menu(window, menu, 3);
        EXPECT_EQ(is_grey(1), c.open_grey) << c.definitions;
        EXPECT_EQ(picture_record(kOpenId), c.open_picture_recorded ? "3" : "(none)") << c.definitions;
        EXPECT_FALSE(is_grey(0)) << c.definitions;
    }
}

TEST_F(TorvinMenuLogic, SubmenuKeepsTheIdentifierOfTheItemItReplacedAcrossRebuilds) {
    // Only the replaced item's identifier names it: the rebuilt submenu is
    // found through its [CIDs] record.
    definitions("[Torvin]\r\n1027=32,Extra\r\n[Extra]\r\n1=First\r\n");
    HMENU previous = 0;
    for (int opening = 0; opening < 3; ++opening) {
        customise_menu(window, menu, 0);
        const HMENU submenu = GetSubMenu(menu, 3);
        ASSERT_NE(submenu, 0) << opening;
        EXPECT_NE(submenu, previous) << opening;
        EXPECT_EQ(record("CIDs", std::to_string(submenu)), "1027") << opening;
        EXPECT_EQ(record("ByMenuText", std::to_string(submenu)), "Tools") << opening;
        if (previous != 0) {
            EXPECT_EQ(record("CIDs", std::to_string(previous)), "(none)") << opening;
        }
        // Extra has one entry, so each rebuild takes one identifier and the counter runs on:
        // kFirstAutomaticId, then one more, then two more.
        EXPECT_EQ(GetMenuItemID(submenu, 0), static_cast<UINT>(kFirstAutomaticId + opening));
        previous = submenu;
    }
}

// One of Word's own submenus, which has no identifier, turned into the
// add-in's: each rebuild leaves the records of the current submenu alone.
TEST_F(TorvinMenuLogic, RebuildingASubmenuThatHadNoIdentifierKeepsOneRecord) {
    definitions("[Torvin]\r\nMore=32,Extra\r\n[Extra]\r\n1=First\r\n");
    const HMENU words_own = CreatePopupMenu();
    AppendMenu(words_own, MF_STRING, 1100, "Inside");
    AppendMenu(menu, MF_POPUP, words_own, "More");
    for (int opening = 0; opening < 3; ++opening) {
        customise_menu(window, menu, 0);
        const HMENU submenu = GetSubMenu(menu, 4);
        ASSERT_NE(submenu, 0) << opening;
        EXPECT_EQ(record("ByMenuText", std::to_string(submenu)), "More") << opening;
        char keys[256] = "";
        // With a null key the call lists every key of the section, each followed by a zero that
        // the returned length includes. One record for handle 123 therefore reads as the four
        // characters "123" and zero, and a leftover record would make the text longer.
        const DWORD length = GetPrivateProfileString("ByMenuText", nullptr, "", keys, sizeof keys, kStateFile);
        EXPECT_EQ(std::string(keys, length), std::to_string(submenu) + std::string(1, '\0')) << opening;
    }
}

// 96 is 32 + 64, a submenu with picture 1. A submenu has no identifier, so its handle takes the
// low word of the record's key; as each rebuild brings a new handle, the old key has to go or the
// records would pile up.
TEST_F(TorvinMenuLogic, ASubmenuWithAPictureKeepsOnePictureRecordAcrossRebuilds) {
    definitions("[Torvin]\r\nTools=96,Extra\r\n[Extra]\r\n1=First\r\n");
    for (int opening = 0; opening < 3; ++opening) {
        customise_menu(window, menu, 2);
        const HMENU submenu = GetSubMenu(menu, 3);
        ASSERT_NE(submenu, 0) << opening;
        EXPECT_EQ(picture_record(submenu), "2") << opening;
        char keys[256] = "";
        const DWORD length = GetPrivateProfileString("CleanUp", nullptr, "", keys, sizeof keys, kStateFile);
        EXPECT_EQ(std::string(keys, length), std::to_string(static_cast<LONG>(MAKELONG(submenu, window))) + '\0')
            << opening;
    }
}

// Building must not follow the section's own entries: [Extra] names itself, so a recursive build
// would never end. Each customise_menu call turns the plain entry of one level into the next
// submenu.
TEST_F(TorvinMenuLogic, ASectionThatNamesItselfNestsOneLevelPerOpening) {
    definitions("[Torvin]\r\nExtra=32,Extra\r\n[Extra]\r\n1=Extra\r\n");
    AppendMenu(menu, MF_STRING, 1050, "Extra");
    HMENU level = menu;
    for (int depth = 0; depth < 20; ++depth) {
        customise_menu(window, level, 0);
        // In the fixture's menu the appended Extra is at position 4; in every level below, it is
        // the only entry, at position 0.
        const HMENU next = GetSubMenu(level, level == menu ? 4 : 0);
        ASSERT_NE(next, 0) << depth;
        level = next;
    }
    EXPECT_EQ(GetSubMenu(level, 0), 0) << "a level is built only when its parent opens";
}

// The section comes to about 168,000 bytes, more than one 64 KB segment holds, and to far more
// entries than there are automatic identifiers. Neither may cut the submenu short.
TEST_F(TorvinMenuLogic, TenThousandEntriesMakeOneLongSubmenu) {
    std::string text = "[Torvin]\r\nTools=32,Extra\r\n[Extra]\r\n";
    for (int i = 1; i <= 10000; ++i) text += std::to_string(i) + "=Entry " + std::to_string(i) + "\r\n";
    definitions(text);
    customise_menu(window, menu, 0);
    const HMENU submenu = GetSubMenu(menu, 3);
    ASSERT_NE(submenu, 0);
    EXPECT_EQ(GetMenuItemCount(submenu), 10000);
    customise_menu(window, submenu, 3);  // its own opening looks each of them up
    EXPECT_EQ(GetMenuItemCount(submenu), 10000);
}

TEST_F(TorvinMenuLogic, DamagedDefinitionsFilesLeaveTheMenuAsItWas) {
    std::string garbage;
    // The values run from 1 to 251, so the text holds no zero byte but does hold control
    // characters, line ends, brackets and equals signs.
    for (int i = 0; i < 64 * 1024; ++i) garbage += static_cast<char>((i * 7919) % 251 + 1);
    struct Case {
        std::string text;
        bool open_grey;
    };
    const Case cases[] = {
        {garbage, false},
        {"[Torvin]\r\n&Open...", false},  // cut short
        {"[Torv", false},
        {"[Torvin]\r\n&Open...=4096\r\n", false},  // a remainder that is no picture
        {"[Torvin]\r\n&Open...=abc\r\n", false},   // no number: 0
        // A number far too long reads as the largest, an odd one: grey.
        {std::string("[Torvin]\r\n&Open...=") + std::string(5000, '9') + "\r\n", true},
        {"[Torvin]\r\nTools=32,Missing\r\n", false},  // a section that does not exist: an empty submenu
    };
    for (const Case& c : cases) {
        definitions(c.text);
        // The number of 5000 digits greys Open, and the case after it expects an enabled item.
        EnableMenuItem(menu, 1, MF_BYPOSITION | MF_ENABLED);
        customise_menu(window, menu, 0);
        EXPECT_EQ(is_grey(1), c.open_grey) << c.text.substr(0, 40);
        // Turning Tools into a submenu replaces the item in its place, so the count stays 4 in the
        // last case too.
        EXPECT_EQ(GetMenuItemCount(menu), 4);
    }
    // This reads what the last case left in the menu, so the case with the missing section has to
    // stay at the end of the table.
    const HMENU empty = GetSubMenu(menu, 3);
    ASSERT_NE(empty, 0);
    EXPECT_EQ(GetMenuItemCount(empty), 0);
}

// Only the exact value "1" makes the add-in active; "11" and an empty value count as inactive. The
// definitions would both grey Open and build a submenu, so either kind of change would show.
TEST_F(TorvinMenuLogic, NothingChangesWhileTheAddInIsInactive) {
    definitions("[Torvin]\r\n&Open...=1\r\nTools=32,Extra\r\n[Extra]\r\n1=First\r\n");
    for (const char* value : {"0", "", "yes", "11"}) {
        WritePrivateProfileString("OnOff", std::to_string(window).c_str(), value, kStateFile);
        customise_menu(window, menu, 0);
        EXPECT_FALSE(is_grey(1)) << value;
        EXPECT_EQ(GetSubMenu(menu, 3), 0) << value;
    }
}

// An action needs an identifier in the add-in's range and a [MenuSelect] entry for the text of the
// item last highlighted. 16384 to 16883 are the 500 identifiers, so Next at 16884 fails although
// its text has an action, and so does First under 200.
TEST_F(TorvinMenuLogic, TheAddInsOwnItemsSendTheirActionInTwoCalls) {
    definitions("[MenuSelect]\r\nFirst=ToolsMacro\r\nLast=FileNew\r\nNext=FileNew\r\n");
    const HMENU submenu = CreatePopupMenu();
    AppendMenu(submenu, MF_STRING, kFirstAutomaticId, "First");
    AppendMenu(submenu, MF_STRING, 16883, "Last");
    AppendMenu(submenu, MF_STRING, 16884, "Next");
    AppendMenu(submenu, MF_STRING, 200, "First");
    AppendMenu(submenu, MF_STRING, 16385, "No action");
    struct Case {
        UINT highlighted;
        UINT chosen;
        bool carried_out;
    };
    const Case cases[] = {
        {kFirstAutomaticId, kFirstAutomaticId, true},
        {16883, 16883, true},
        {16884, 16884, false},  // past the 500 identifiers
        {200, 200, false},      // Word's own
        {16385, 16385, false},  // no action for its text
    };
    for (const Case& c : cases) {
        recorded_calls().clear();
        // The highlight must come before the choice: carry_out_action gets only the identifier,
        // and the text that names the action comes from the menu remembered here.
        remember_highlighted_item(c.highlighted, 0, submenu);
        EXPECT_EQ(carry_out_action(window, c.chosen), c.carried_out) << c.chosen;
        // An assertion that stops the test, since the lines below index both recorded calls.
        ASSERT_EQ(recorded_calls().size(), c.carried_out ? 2u : 0u) << c.chosen;
        if (!c.carried_out) continue;
        const RecordedCall& context = recorded_calls()[0];
        EXPECT_EQ(context.command, 33015);
        EXPECT_EQ(context.options, 0);
        EXPECT_TRUE(context.wanted_result);
        EXPECT_TRUE(context.numbers.empty() && context.texts.empty());
        const RecordedCall& run = recorded_calls()[1];
        EXPECT_EQ(run.command, 32947);
        EXPECT_EQ(run.options, 0);
        EXPECT_FALSE(run.wanted_result);
        EXPECT_EQ(run.numbers, std::vector<double>{1.0}) << "the number 33015 answered";
        EXPECT_EQ(run.texts, std::vector<std::string>{c.chosen == 16883 ? "FileNew" : "ToolsMacro"});
    }
    // A submenu highlighted, or the menu closing, keeps the last item.
    remember_highlighted_item(kFirstAutomaticId, 0, submenu);
    remember_highlighted_item(submenu, MF_POPUP, menu);
    // Flags of 0xFFFF with no menu are how WM_MENUSELECT reports a closed menu. The command for
    // the chosen item comes after that, so forgetting the item here would lose its action.
    remember_highlighted_item(0, 0xFFFF, 0);
    recorded_calls().clear();
    EXPECT_TRUE(carry_out_action(window, kFirstAutomaticId));
    // Inactive, the add-in runs nothing.
    set_active(window, false);
    EXPECT_FALSE(carry_out_action(window, kFirstAutomaticId));
    DestroyMenu(submenu);
}

// The recorded number is used only if it names a procedure other than the add-in's own, which
// would otherwise pass messages to itself without end. It is read up to the first character that
// is no digit, so "junk" after a good handle does no harm.
TEST_F(TorvinMenuLogic, TamperedProcedureRecordsFallBackToTheClassProcedure) {
    const FARPROC class_procedure = static_cast<FARPROC>(GetClassLong(window, GCL_WNDPROC));
    const FARPROC other = MakeProcInstance(DefWindowProc, 0);
    struct Case {
        std::string value;
        FARPROC expected;
    };
    const Case cases[] = {
        {"", class_procedure},
        {"garbage", class_procedure},
        {"99999999999", class_procedure},
        {"12345", class_procedure},  // no procedure handle
        {std::to_string(own_window_procedure()), class_procedure},  // never its own predecessor
        {std::to_string(other) + "junk", other},
        {std::to_string(other), other},
    };
    for (const Case& c : cases) {
        WritePrivateProfileString("Prop", std::to_string(window).c_str(), c.value.c_str(), kStateFile);
        EXPECT_EQ(previous_procedure(window), c.expected) << c.value;
    }
}

TEST_F(TorvinMenuLogic, RemovalTakesOnlyThisWindowsPicturesWhateverTheRecords) {
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_POPUP, menu, "&File");
    SetMenu(window, bar);
    // Far more records than one pass over the block reads, most of them
    // another window's, and some damaged ones.
    for (int i = 0; i < 400; ++i)
        record_picture(static_cast<HWND>(window + 1), static_cast<UINT>(2000 + i), 0);
    record_picture(window, kOpenId, 0);
    // The bar has only position 0, so the menu this record names does not exist; the record must
    // be removed all the same.
    record_picture(window, 4242, 7);
    WritePrivateProfileString("CleanUp", "rubbish", "x", kStateFile);
    show_picture(menu, 1, 1);
    EXPECT_TRUE(remove_recorded_pictures(window));
    EXPECT_EQ(picture_record(kOpenId), "(none)");
    EXPECT_EQ(picture_record(4242), "(none)");
    EXPECT_EQ(record("CleanUp", std::to_string(MAKELONG(2000, window + 1))), "0") << "another window's stays";
    SetMenu(window, 0);
    // RemoveMenu detaches the popup without destroying it. DestroyMenu on the bar would take an
    // attached popup with it, and TearDown destroys that menu itself.
    RemoveMenu(bar, 0, MF_BYPOSITION);
    DestroyMenu(bar);
}

// Removal is all or nothing: if the list of keys cannot be read whole, it reports failure and
// touches no record, so that a later call can still find every picture.
TEST_F(TorvinMenuLogic, WithoutRoomForEveryRecordRemovalLeavesThePicturesAndTheirRecords) {
    for (int i = 0; i < 400; ++i) record_picture(window, static_cast<UINT>(2000 + i), 0);
    // Guards the setup: were kFirstKeyBlock raised above the size of these keys, the second
    // allocation would not be needed and the failure below would not happen.
    ASSERT_GT(400 * std::to_string(MAKELONG(2000, window)).size(), kFirstKeyBlock) << "more than the first block holds";
    plat::faults().global_alloc_successes = 1;  // the first block, not a larger one
    const bool removed = remove_recorded_pictures(window);
    // Lifted before the checks, so that the second removal and the teardown can allocate again.
    plat::faults().global_alloc_successes.reset();
    EXPECT_FALSE(removed);
    EXPECT_EQ(picture_record(2000), "0");
    EXPECT_EQ(picture_record(2399), "0");
    EXPECT_TRUE(remove_recorded_pictures(window));
    EXPECT_EQ(picture_record(2399), "(none)");
}

// Only a window whose current procedure is still the add-in's gets its old one back. The first
// window does; the second, given another procedure in between, must keep that one.
TEST_F(TorvinMenuLogic, TheLibrarysExitGivesBackEveryWindowStillUsingItsProcedure) {
    const FARPROC class_procedure = static_cast<FARPROC>(GetClassLong(window, GCL_WNDPROC));
    const HWND second = CreateWindow("OpusApp", "Word", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, 0, 0, 0, nullptr);
    ASSERT_TRUE(take_over(window));
    ASSERT_TRUE(take_over(second));
    // By now the window's current procedure is the add-in's. Recording that as the previous one
    // would leave nothing to give back.
    ASSERT_TRUE(take_over(second)) << "taken over twice, it keeps its first record";
    EXPECT_EQ(static_cast<FARPROC>(GetWindowLong(window, GWL_WNDPROC)), own_window_procedure());
    const FARPROC others = MakeProcInstance(DefWindowProc, 0);
    SetWindowLong(second, GWL_WNDPROC, static_cast<LONG>(others));  // someone else's now
    WNDCLASS wc{};
    wc.lpfnWndProc = unloader_like_procedure;
    wc.lpszClassName = "UnLoadTorvinClass";
    ASSERT_NE(RegisterClass(&wc), 0);
    const HWND unloader = CreateWindow("UnLoadTorvinClass", "UnLoad Torvin", 0, 0, 0, 10, 10, 0, 0, 0, nullptr);
    g_unloader_closes = 0;
    end_library(WEP_FREE_DLL);
    pump();
    EXPECT_EQ(g_unloader_closes, 1) << "the unloader is told to end: it has nothing left to hold";
    EXPECT_EQ(static_cast<FARPROC>(GetWindowLong(window, GWL_WNDPROC)), class_procedure);
    EXPECT_EQ(static_cast<FARPROC>(GetWindowLong(second, GWL_WNDPROC)), others) << "not the add-in's to give back";
    UINT attributes = 0;
    // A result other than 0 is an error from the call, here because there is no such file.
    EXPECT_NE(_dos_getfileattr(kStateFile, &attributes), 0u) << "the state file is gone";
    EXPECT_EQ(state().paths, nullptr);
    DestroyWindow(second);
    DestroyWindow(unloader);
}

// The range ends at 16883, the last identifier that can run an action, and the next one taken is
// the first again.
TEST_F(TorvinMenuLogic, AutomaticIdentifiersGoRoundTheAddInsOwnRange) {
    state().next_automatic_id = 16882;
    EXPECT_EQ(take_automatic_id(), 16882);
    EXPECT_EQ(take_automatic_id(), 16883);
    EXPECT_EQ(take_automatic_id(), kFirstAutomaticId);
    EXPECT_EQ(take_automatic_id(), kFirstAutomaticId + 1);
}

// With 501 entries and 500 identifiers one entry must go without. Starting at 16800, indexes 0 to
// 83 take 16800 to 16883, and index 84 begins again at kFirstAutomaticId.
TEST_F(TorvinMenuLogic, ASubmenuNeverGivesTwoOfItsEntriesOneIdentifier) {
    std::string section = "[Long]\r\n";
    for (int i = 1; i <= 501; ++i) section += std::to_string(i) + "=Entry " + std::to_string(i) + "\r\n";
    definitions(section);
    state().next_automatic_id = 16800;
    const HMENU submenu = build_submenu("Long");
    ASSERT_EQ(GetMenuItemCount(submenu), 501);
    std::vector<UINT> ids;
    for (int i = 0; i < 500; ++i) ids.push_back(GetMenuItemID(submenu, i));
    EXPECT_EQ(ids.front(), 16800u);
    EXPECT_EQ(ids[84], kFirstAutomaticId) << "round the range";
    // adjacent_find compares neighbours only, so equal identifiers must first be brought together.
    // The order also puts the ends of the range at front and back.
    std::ranges::sort(ids);
    EXPECT_EQ(std::ranges::adjacent_find(ids), ids.end()) << "the first 500 are all different";
    EXPECT_EQ(ids.front(), kFirstAutomaticId);
    EXPECT_EQ(ids.back(), kLastActionId);
    // An identifier above the range is refused by carry_out_action, whereas a repeated one could
    // not tell two entries apart.
    EXPECT_GT(GetMenuItemID(submenu, 500), kLastActionId) << "the 501st runs nothing";
    DestroyMenu(submenu);
}

}  // namespace
}  // namespace torvin_test
