// The outside 3-D library METZX, installed as a recording stand-in: each
// dialog registers the library, subclasses itself and unregisters when it
// is destroyed.
#include "metzx_calls.h"
#include "selbox_dialog_support.h"

namespace selbox_test {
namespace {

using metzx_test::Entry;

constexpr WORD kEveryControl = 0xFFFF;

class MetzxLookTest : public SelboxDialogTest {
protected:
    void SetUp() override {
        SelboxDialogTest::SetUp();
        load_selbox(true);
        const HINSTANCE metzx = GetModuleHandle("METZX");
        // A module that is not loaded gives 0, so this stops the test before the handle is used.
        ASSERT_GT(metzx, 32) << "SELBOX did not load METZX.DLL";
        auto* calls = ProcPointerAs<decltype(METZXCALLS)>(GetProcAddress(metzx, "METZXCALLS"));
        ASSERT_NE(calls, nullptr);
        // Points at the list inside METZX itself, so new calls show up without asking again. It
        // must not be used once the library is unloaded.
        calls_ = calls();
        calls_->clear();
    }
    metzx_test::Calls* calls_ = nullptr;
};

TEST_F(MetzxLookTest, EveryDialogRegistersSubclassesAndUnregisters) {
    MacroText text = macro_text("C:\\DOCS\\"), out = macro_text(), shown = macro_text(), none = macro_text();
    MacroText caption = macro_text("Three D"), extension = macro_text(".DOC");
    auto* choose_dir = export_at<ChooseDirCall>(kChooseDirBox);
    auto* choose_file = export_at<ChooseFileCall>(kChooseFileBox);
    auto* copy_move = export_at<ChooseFileCall>(kCopyMoveFileBox);
    const std::function<short()> calls[] = {
        [&] { return choose_dir(0, text.data(), out.data(), shown.data(), none.data(), none.data(), caption.data()); },
        [&] {
            return choose_file(0, text.data(), 1, none.data(), none.data(), out.data(), shown.data(), extension.data(),
                               caption.data());
        },
        [&] {
            return copy_move(0, text.data(), 1, none.data(), out.data(), shown.data(), none.data(), extension.data(),
                             caption.data());
        },
    };
    // The list is cleared for each dialog, so the sizes below count only its own calls: two while
    // it is open and a third after Escape.
    for (const auto& call : calls) {
        calls_->clear();
        const HWND dialog = start(call, "Three D");
        ASSERT_NE(dialog, 0);
        ASSERT_EQ(calls_->size(), 2u);
        EXPECT_EQ((*calls_)[0].entry, Entry::Register);
        // The library is registered for SELBOX's own instance, and the same handle must come back
        // when it is unregistered.
        EXPECT_EQ((*calls_)[0].first, selbox_);
        EXPECT_EQ((*calls_)[1].entry, Entry::SubclassDlgEx);
        EXPECT_EQ((*calls_)[1].first, dialog);
        EXPECT_EQ((*calls_)[1].second, 0);
        EXPECT_EQ((*calls_)[1].third, kEveryControl);

        ui::press(VK_ESCAPE);
        pump();
        ASSERT_TRUE(finished());
        ASSERT_EQ(calls_->size(), 3u);
        EXPECT_EQ((*calls_)[2].entry, Entry::Unregister);
        EXPECT_EQ((*calls_)[2].first, selbox_);
    }
}

TEST_F(MetzxLookTest, TheLibraryIsFreedWithSelbox) {
    FreeLibrary(selbox_);
    // The handle is no longer valid after FreeLibrary, so it is cleared to keep it from being used
    // again.
    selbox_ = 0;
    EXPECT_EQ(GetModuleHandle("METZX"), 0);
}

TEST_F(MetzxLookTest, AtTheSystemsEndSelboxLeavesTheLibraryToTheSystem) {
    // What the system's end calls first: SELBOX frees nothing then.
    auto* exit_procedure = ProcPointerAs<int(int)>(GetProcAddress(selbox_, "WEP"));
    ASSERT_NE(exit_procedure, nullptr);
    // Calls the exit procedure directly, so SELBOX itself stays loaded and only the procedure's
    // own effect on METZX is seen.
    EXPECT_EQ(exit_procedure(WEP_SYSTEM_EXIT), 1);
    EXPECT_GT(GetModuleHandle("METZX"), 32);
    selbox_ = 0;  // both stay loaded: the system's end unloads them
}

}  // namespace
}  // namespace selbox_test
