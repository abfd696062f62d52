// FindResource, LoadResource, LockResource, SizeofResource, FreeResource and
// LoadString on a loaded library built from a resource script.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/resource_formats.h"
#include "testing/test_system.h"
#include "win16/kernel.h"

namespace {

using velm::testing::SystemTest;
namespace res = plat::res;

// Checks the resource calls against a real library: set-up copies RESTEST.DLL onto the emulated C:
// drive and loads it, and the tests go from FindResource to LoadResource to LockResource, either
// step by step or through locked(). library_ is the state they share. Teardown frees it only while
// it holds a valid handle, so a test that unloads the library must zero or replace it. Loaded data
// belongs to the module, so pointers and handles taken from it are good only until the library
// goes.
class ResourcesApiTest : public SystemTest {
protected:
    void SetUp() override {
        // The base goes first, as the lines below already use its drive and its loader.
        SystemTest::SetUp();
        std::filesystem::create_directories(drive_c("TEST"));
        std::filesystem::copy_file(std::filesystem::path(VELM_TEST_MODULE_DIR) / "RESTEST.DLL",
                                   drive_c("TEST/RESTEST.DLL"));
        library_ = LoadLibrary("C:\\TEST\\RESTEST.DLL");
        // LoadLibrary reports errors as small values, so only a handle above 32 is a module. A
        // failure here skips the test body but still runs TearDown.
        ASSERT_GT(library_, 32);
    }
    void TearDown() override {
        // The library has to go while the system is still up, hence before the base teardown.
        if (library_ > 32) FreeLibrary(library_);
        SystemTest::TearDown();
    }

    // Returns a view of the locked data, not a copy, and leaves it loaded and locked. The checks
    // are EXPECTs because ASSERT cannot be used in a function that returns a value, so the later
    // calls run even after a failed look-up.
    std::span<const BYTE> locked(LPCSTR name, LPCSTR type) {
        HRSRC found = FindResource(library_, name, type);
        EXPECT_NE(found, 0) << "resource not found";
        HGLOBAL loaded = LoadResource(library_, found);
        EXPECT_NE(loaded, 0);
        const auto* bytes = static_cast<const BYTE*>(LockResource(loaded));
        EXPECT_NE(bytes, nullptr);
        return {bytes, SizeofResource(library_, found)};
    }

    HINSTANCE library_ = 0;
};

TEST_F(ResourcesApiTest, NamesAndTypesAreFoundInEveryForm) {
    struct Case {
        LPCSTR name;
        LPCSTR type;
        bool found;
    };
    // "#101" is the decimal text form of the integer id 101, for names and types alike, so "#5"
    // means RT_DIALOG. A bare "#", trailing letters or an empty string name nothing.
    const Case cases[] = {
        {MAKEINTRESOURCE(101), RT_DIALOG, true},
        {"#101", RT_DIALOG, true},
        {MAKEINTRESOURCE(101), "#5", true},
        {"#101", MAKEINTRESOURCE(4), false},  // wrong type
        {"TOOLS", RT_ICON, true},
        {"tools", RT_ICON, true},  // names without regard to case
        {"CPencil", RT_CURSOR, true},
        {MAKEINTRESOURCE(60), RT_BITMAP, true},
        {MAKEINTRESOURCE(1000), MAKEINTRESOURCE(300), true},
        {"#1000", "#300", true},
        {"EMPTY", MAKEINTRESOURCE(300), true},
        {MAKEINTRESOURCE(1), MAKEINTRESOURCE(16), true},
        {MAKEINTRESOURCE(102), RT_DIALOG, false},
        {"NOSUCH", RT_ICON, false},
        {"#", RT_DIALOG, false},
        {"#12x", RT_DIALOG, false},
        {"", RT_DIALOG, false},
    };
    for (const auto& c : cases) {
        // An integer id is carried in the pointer value itself, so it must be turned into a number
        // here; reading it as text would follow a meaningless address.
        SCOPED_TRACE(IS_INTRESOURCE(c.name) ? "#" + std::to_string(reinterpret_cast<std::uintptr_t>(c.name)) : c.name);
        EXPECT_EQ(FindResource(library_, c.name, c.type) != 0, c.found);
    }
    // The same resource keeps its handle, so that repeated look-ups cost no handles.
    EXPECT_EQ(FindResource(library_, "TOOLS", RT_ICON), FindResource(library_, "tools", RT_ICON));
}

TEST_F(ResourcesApiTest, LoadedBytesAreTheCompiledResource) {
    auto custom = locked(MAKEINTRESOURCE(1000), MAKEINTRESOURCE(300));
    // Seven letters of "carried" plus the word 0x1234, low byte first.
    ASSERT_EQ(custom.size(), 9u);
    EXPECT_EQ(std::memcmp(custom.data(), "carried\x34\x12", 9), 0);

    auto dialog = res::parse_dialog_template(locked(MAKEINTRESOURCE(101), RT_DIALOG));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->caption, "Options");
    ASSERT_EQ(dialog->items.size(), 4u);
    EXPECT_EQ(dialog->items[1].id, 1014);
    EXPECT_EQ(dialog->items[1].class_name, "EDIT");

    auto menu = res::parse_menu_template(locked(MAKEINTRESOURCE(2), RT_MENU));
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->size(), 1u);
    EXPECT_EQ((*menu)[0].children.size(), 3u);
    EXPECT_TRUE((*menu)[0].children[1].is_separator());

    auto bitmap = res::parse_dib(locked(MAKEINTRESOURCE(60), RT_BITMAP));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->bit_count, 1);
    // Colours hold red in the low byte, then green, then blue, so full red and green give
    // 0x00FFFF.
    EXPECT_EQ(bitmap->pixel(1, 0), 0x00FFFFu);  // yellow

    auto cursor = res::parse_cursor(locked("CPENCIL", RT_CURSOR));
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->hot_x, 2);
    EXPECT_EQ(cursor->hot_y, 1);
    EXPECT_TRUE(cursor->transparent(1, 1));

    // A resource of no bytes still loads and locks to a real pointer; only its size tells that it
    // is empty.
    auto empty = locked("EMPTY", MAKEINTRESOURCE(300));
    EXPECT_EQ(empty.size(), 0u);
    EXPECT_NE(empty.data(), nullptr);
}

TEST_F(ResourcesApiTest, UsageCountsAndStaleHandlesFailCleanly) {
    HRSRC found = FindResource(library_, MAKEINTRESOURCE(1000), MAKEINTRESOURCE(300));
    ASSERT_NE(found, 0);
    HGLOBAL first = LoadResource(library_, found);
    HGLOBAL second = LoadResource(library_, found);
    ASSERT_NE(first, 0);
    EXPECT_EQ(first, second);  // one copy, used twice
    void* bytes = LockResource(first);
    EXPECT_NE(bytes, nullptr);
    // FALSE means that no lock is left.
    EXPECT_TRUE(UnlockResource(first) == FALSE);
    // FALSE is success here. The first call only lowers the count from 2 to 1, the second frees
    // the data, and a third fails with a nonzero result.
    EXPECT_EQ(FreeResource(first), FALSE);
    EXPECT_NE(LockResource(first), nullptr);  // still used once
    UnlockResource(first);
    EXPECT_EQ(FreeResource(first), FALSE);
    EXPECT_EQ(LockResource(first), nullptr);  // freed
    EXPECT_NE(FreeResource(first), FALSE);

    // Handles of the wrong kind or from nowhere.
    EXPECT_EQ(LoadResource(library_, 0), 0);
    EXPECT_EQ(LoadResource(library_, library_), 0);
    EXPECT_EQ(LockResource(found), nullptr);  // an HRSRC is not loaded data
    EXPECT_EQ(SizeofResource(library_, 0xFFF0), 0u);
    EXPECT_EQ(FindResource(0, MAKEINTRESOURCE(1000), MAKEINTRESOURCE(300)), 0);

    // After the library is gone its resource handles find nothing.
    const HINSTANCE gone = library_;
    FreeLibrary(library_);
    // Zeroed so that TearDown does not free the library a second time.
    library_ = 0;
    EXPECT_EQ(LoadResource(gone, found), 0);
    EXPECT_EQ(SizeofResource(gone, found), 0u);
    EXPECT_EQ(LoadString(gone, 1, reinterpret_cast<char*>(&found), 1), 0);
}

TEST_F(ResourcesApiTest, ResourcesGoWithTheirModule) {
    HRSRC found = FindResource(library_, MAKEINTRESOURCE(1000), MAKEINTRESOURCE(300));
    HGLOBAL loaded = LoadResource(library_, found);
    ASSERT_NE(LockResource(loaded), nullptr);
    // The resource is still loaded and locked at this point; unloading the module must release it
    // all the same.
    FreeLibrary(library_);

    // Loaded again, the library's resources work as before; the old handles are gone.
    library_ = LoadLibrary("C:\\TEST\\RESTEST.DLL");
    ASSERT_GT(library_, 32);
    HRSRC again = FindResource(library_, MAKEINTRESOURCE(1000), MAKEINTRESOURCE(300));
    ASSERT_NE(again, 0);
    EXPECT_EQ(SizeofResource(library_, again), 9u);
    EXPECT_EQ(LockResource(loaded), nullptr);
    // The old handle must not reach the reloaded copy of the same resource, whose new handle gives
    // 9.
    EXPECT_EQ(SizeofResource(library_, found), 0u);
}

TEST_F(ResourcesApiTest, LoadStringCopiesAtMostSizeMinusOneCharacters) {
    const std::string thirty_two = "A string of exactly thirty-two!!";
    ASSERT_EQ(thirty_two.size(), 32u);
    struct Case {
        UINT id;
        int size;
        int count;
        std::string text;
    };
    // The size counts the terminator: "Hello" fits whole in 6, becomes "Hell" in 5, and in 1
    // leaves room for the terminator alone.
    const Case cases[] = {
        {1, 64, 5, "Hello"},
        {1, 6, 5, "Hello"},
        {1, 5, 4, "Hell"},
        {1, 2, 1, "H"},
        {1, 1, 0, ""},
        {2, 33, 32, thirty_two},
        {2, 32, 31, thirty_two.substr(0, 31)},
        {1000, 256, 64, "Large Button File (*.TBL)|*.TBL|Small Button File (*.TBS)|*.TBS|"},
        {3, 64, 0, ""},      // not in the table, same block
        {999, 64, 0, ""},    // a block that does not exist
        {0xFFFF, 64, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " into " + std::to_string(c.size));
        char buffer[300];
        // The fill shows up a missing terminator or an overrun. The buffer is larger than the
        // biggest size in the table, 256, so the byte at c.size can be checked each time.
        std::memset(buffer, 'X', sizeof buffer);
        EXPECT_EQ(LoadString(library_, c.id, buffer, c.size), c.count);
        EXPECT_EQ(std::string(buffer), c.text);
        EXPECT_EQ(buffer[c.size], 'X');  // nothing past the size given
    }
    // With size 0 not even a terminator may be written.
    char untouched = 'X';
    EXPECT_EQ(LoadString(library_, 1, &untouched, 0), 0);
    EXPECT_EQ(untouched, 'X');
    EXPECT_EQ(LoadString(library_, 1, nullptr, 10), 0);
    // A look-up that fails but has room still ends the buffer, so the caller does not see the old
    // text.
    char buffer[8] = "old";
    EXPECT_EQ(LoadString(0xFFF0, 1, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
}

}  // namespace
