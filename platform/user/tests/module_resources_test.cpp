// What the window system takes from a loaded module: its icons and
// cursors, and the hooks that go when the module goes.
#include <filesystem>

#include "window_test_support.h"

namespace velm::user_tests {
namespace {

// The resource test library the kernel's tests build beside the modules.
std::filesystem::path test_library() {
    // The library lies in a sibling of the module directory: build/modules leads to
    // build/test_modules/RESTEST.DLL.
    return std::filesystem::path(VELM_MODULE_DIR).parent_path() / "test_modules" / "RESTEST.DLL";
}

LRESULT CALLBACK pass_on(int code, WPARAM wParam, LPARAM lParam) { return CallNextHookEx(0, code, wParam, lParam); }

class ModuleResourcesTest : public WindowTest {
protected:
    // Skips when the library is absent, so a partial build does not count as a failure. Otherwise
    // the file is copied onto the test's C: drive, where LoadLibrary can find it by its DOS path.
    void SetUp() override {
        WindowTest::SetUp();
        if (!std::filesystem::exists(test_library()))
            GTEST_SKIP() << "the resource test library is not built: " << test_library();
        std::filesystem::create_directories(drive_c("TEST"));
        std::filesystem::copy_file(test_library(), drive_c("TEST/RESTEST.DLL"));
        library_ = LoadLibrary("C:\\TEST\\RESTEST.DLL");
        // LoadLibrary reports failure as a value below 32, so checking for nonzero would not be
        // enough.
        ASSERT_GE(library_, 32);
    }
    // Loaded by SetUp and freed by each test itself, at the point that suits what it checks.
    HINSTANCE library_ = 0;
};

TEST_F(ModuleResourcesTest, IconsAndCursorsLoadOnceFromTheModule) {
    const HICON icon = LoadIcon(library_, "TOOLS");
    ASSERT_NE(icon, 0);
    // Resource names ignore case, and a second load returns the handle already made.
    EXPECT_EQ(LoadIcon(library_, "tools"), icon);
    EXPECT_NE(LoadCursor(library_, "CPENCIL"), 0);
    EXPECT_EQ(LoadIcon(library_, "MISSING"), 0);
    EXPECT_EQ(LoadCursor(library_, MAKEINTRESOURCE(999)), 0);
    EXPECT_NE(LoadCursor(0, IDC_IBEAM), 0);
    EXPECT_EQ(LoadCursor(0, "NOT A SYSTEM CURSOR"), 0);
    FreeLibrary(library_);
}

TEST_F(ModuleResourcesTest, IconsAreReadFromAModuleFileWithoutLoadingIt) {
    // Unloaded first, so the icons have to come from the file on disk.
    FreeLibrary(library_);
    const HICON first = ExtractIcon(0, "C:\\TEST\\RESTEST.DLL", 0);
    // 0 means there is no such icon and 1 that the file is not a module that can be read, so only
    // a larger value is a handle.
    ASSERT_GT(first, 1);
    // Each call hands the caller an icon of its own, drawn as the loaded one is.
    const HICON again = ExtractIcon(0, "c:\\test\\restest.dll", 0);
    EXPECT_NE(again, first);
    EXPECT_EQ(ExtractIcon(0, "C:\\TEST\\RESTEST.DLL", 99), 0) << "no such icon";
    write_file(drive_c("TEST/NOTES.TXT"), "not a module");
    EXPECT_EQ(ExtractIcon(0, "C:\\TEST\\NOTES.TXT", 0), 1);
    EXPECT_EQ(ExtractIcon(0, "C:\\TEST\\MISSING.DLL", 0), 1);
    EXPECT_EQ(ExtractIcon(0, nullptr, 0), 1);
    DestroyIcon(first);
    DestroyIcon(again);
}

TEST_F(ModuleResourcesTest, EachBitmapLoadMakesANewBitmapOfTheResource) {
    const HBITMAP first = LoadBitmap(library_, MAKEINTRESOURCE(60));
    const HBITMAP second = LoadBitmap(library_, MAKEINTRESOURCE(60));
    ASSERT_NE(first, 0);
    EXPECT_NE(second, first) << "the caller owns and deletes each one";
    BITMAP info{};
    ASSERT_EQ(GetObject(first, sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, 5);
    EXPECT_EQ(info.bmHeight, 2);
    HDC memory = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(memory, first);
    EXPECT_EQ(GetPixel(memory, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(memory, 1, 0), RGB(255, 255, 0));
    EXPECT_EQ(GetPixel(memory, 0, 1), RGB(255, 255, 0));
    // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
    // back before the DeleteObject calls below.
    SelectObject(memory, old);
    DeleteDC(memory);
    EXPECT_TRUE(DeleteObject(first));
    EXPECT_TRUE(DeleteObject(second));
    EXPECT_EQ(LoadBitmap(library_, MAKEINTRESOURCE(61)), 0);
    // The bitmap belongs to the library; asking with no module looks among the system's own and
    // finds nothing under 60.
    EXPECT_EQ(LoadBitmap(0, MAKEINTRESOURCE(60)), 0);
    FreeLibrary(library_);
}

TEST_F(ModuleResourcesTest, HooksOfAModuleGoWhenItIsUnloaded) {
    // Both hooks use the same procedure and differ only in the module they are registered for.
    // Unloading has to remove this one, so unhooking it later fails, and leave the other
    // installed.
    const HHOOK hook = SetWindowsHookEx(WH_KEYBOARD, pass_on, library_, 0);
    const HHOOK other = SetWindowsHookEx(WH_KEYBOARD, pass_on, 0, 0);
    ASSERT_NE(hook, 0u);
    FreeLibrary(library_);
    EXPECT_FALSE(UnhookWindowsHookEx(hook));
    EXPECT_TRUE(UnhookWindowsHookEx(other));
}

}  // namespace
}  // namespace velm::user_tests
