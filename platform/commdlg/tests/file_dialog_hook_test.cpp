// Custom templates and hook procedures: the hook sees WM_INITDIALOG with
// the record after the lists are filled, every message before the dialog,
// the registered messages for a selection and an accepted name, and the
// owner hears of the Help button.
#include <cstring>
#include <filesystem>

#include "cdtest/cdtest_ids.h"
#include "file_dialog_test_support.h"

namespace velm::commdlg_tests {
namespace {

// A copy of one hook call. The file text is copied too, because the buffer changes as the dialog
// goes on and a pointer would show its later contents.
struct HookNotice {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    std::string file;  // the record's file buffer at that moment
};

// Gives the tests a module with custom templates and a hook that records what it sees. Tests steer
// the hook through swallow_ok_ and refusals_, and read the record back with notices_of.
class HookTest : public FileDialogTest {
protected:
    void SetUp() override {
        FileDialogTest::SetUp();
        // This folder tells tree order from sorted order. "c:\", "docs", "new", "old" is
        // alphabetical already, while a sorted list would put "archive" first.
        std::filesystem::create_directories(drive_c("DOCS/ARCHIVE"));
        // The hook is a plain callback with no object passed to it, so it finds the running test
        // through this pointer.
        current_ = this;
        file_ok_ = RegisterWindowMessage(FILEOKSTRING);
        selection_ = RegisterWindowMessage(LBSELCHSTRING);
        const std::filesystem::path library = VELM_COMMDLG_TEST_MODULE;
        // Skipping returns from SetUp at once, and the test body does not run; TearDown still
        // does, with module_ left at 0.
        if (!std::filesystem::exists(library)) GTEST_SKIP() << "the file dialog test library is not built: " << library;
        install_module("CDTEST.DLL", "TEST", library.parent_path());
        module_ = LoadLibrary("C:\\TEST\\CDTEST.DLL");
        // LoadLibrary reports failure as a value below 32, so a test against 0 would miss most
        // errors.
        ASSERT_GE(module_, 32);
    }
    void TearDown() override {
        FileDialogTest::TearDown();
        // Cleared after the base has cleaned up, so a hook call during that cleanup still finds
        // the test, and a later one returns 0 instead of using a dead object.
        current_ = nullptr;
    }

    // Records first and answers afterwards, so a message that is swallowed or refused still shows
    // up in the notices. TRUE keeps the message from the dialog, FALSE lets it through.
    static UINT CALLBACK hook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
        HookTest* test = current_;
        if (!test) return 0;
        if (message == WM_INITDIALOG) {
            // Asked at this very moment, since a count taken after start_open could not show that
            // the lists were filled before the hook was called.
            test->lists_filled_at_init_ = SendDlgItemMessage(dialog, lst1, LB_GETCOUNT, 0, 0) > 0;
            test->extra_at_init_ = GetDlgItem(dialog, IDC_EXTRA) != 0;
        }
        const bool registered = message == test->file_ok_ || message == test->selection_;
        if (message == WM_INITDIALOG || registered || message == WM_COMMAND || message == WM_DRAWITEM)
            test->notices_.push_back({message, wParam, lParam, test->file_});
        if (message == WM_COMMAND && wParam == IDOK && test->swallow_ok_) return TRUE;
        // Counts down, so with refusals_ at 1 the first accepted name is turned away and the
        // second goes through.
        if (message == test->file_ok_ && test->refusals_ > 0) {
            --test->refusals_;
            return TRUE;
        }
        return FALSE;
    }

    // Returns copies in order of arrival, so back() is the latest.
    std::vector<HookNotice> notices_of(UINT message) const {
        std::vector<HookNotice> found;
        for (const HookNotice& n : notices_)
            if (n.message == message) found.push_back(n);
        return found;
    }

    static HookTest* current_;
    HINSTANCE module_ = 0;
    UINT file_ok_ = 0;
    UINT selection_ = 0;
    std::vector<HookNotice> notices_;
    bool lists_filled_at_init_ = false;
    bool extra_at_init_ = false;
    bool swallow_ok_ = false;
    int refusals_ = 0;
};

HookTest* HookTest::current_ = nullptr;

// Follows one dialog through its whole exchange with the hook: setup, a selection, an OK the hook
// swallows, a name it refuses and one it lets pass.
TEST_F(HookTest, TheOpenDialogOnACustomTemplateReportsToItsHook) {
    prepare(OFN_ENABLETEMPLATE | OFN_ENABLEHOOK | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST);
    ofn_.hInstance = module_;
    ofn_.lpTemplateName = "CUSTOMOPEN";
    ofn_.lCustData = 42;
    // A procedure handle stands for the hook as well.
    const FARPROC handle = MakeProcInstance(hook, module_);
    ofn_.lpfnHook = ProcPointerAs<UINT CALLBACK(HWND, UINT, WPARAM, LPARAM)>(handle);
    // The swallowed OK further down does not use this up, because it stops before the file name
    // message is sent.
    refusals_ = 1;
    ASSERT_NE(start_open("Custom Open"), 0);

    const auto init = notices_of(WM_INITDIALOG);
    ASSERT_EQ(init.size(), 1u);
    // The hook gets the caller's own record, not a copy, which is how lCustData reaches it.
    EXPECT_EQ(init[0].lParam, reinterpret_cast<LPARAM>(&ofn_));
    EXPECT_EQ(reinterpret_cast<OPENFILENAME*>(init[0].lParam)->lCustData, 42);
    EXPECT_TRUE(lists_filled_at_init_);
    EXPECT_TRUE(extra_at_init_);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog_, IDC_READ_ONLY)));
    // The template's directory list sorts, yet shows the tree in its order.
    EXPECT_THAT(list_items(lst2), ::testing::ElementsAre("c:\\", "docs", "archive", "new", "old"));
    // The file list is the template's owner-drawn one; the dialog draws
    // what the hook leaves.
    EXPECT_FALSE(notices_of(WM_DRAWITEM).empty());

    click_item(lst1, 1);
    const auto selections = notices_of(selection_);
    ASSERT_FALSE(selections.empty());
    // The message names the list in wParam and packs two values in lParam: the item's index in the
    // low word, here 1 for notes.txt after letter.txt, and the kind of change in the high word.
    EXPECT_EQ(selections.back().wParam, lst1);
    EXPECT_EQ(LOWORD(static_cast<DWORD>(selections.back().lParam)), 1);
    EXPECT_EQ(HIWORD(static_cast<DWORD>(selections.back().lParam)), CD_LBSELCHANGE);
    EXPECT_EQ(item_text(edt1), "notes.txt");

    // The hook sees OK first and may keep it from the dialog.
    swallow_ok_ = true;
    enter_name("notes.txt");
    EXPECT_FALSE(finished());
    // With OK swallowed, the dialog never gets to check the name, so no acceptance is announced.
    EXPECT_TRUE(notices_of(file_ok_).empty());
    swallow_ok_ = false;

    // A refused name keeps the dialog open, with the result already written.
    enter_name("notes.txt");
    EXPECT_FALSE(finished());
    ASSERT_EQ(notices_of(file_ok_).size(), 1u);
    EXPECT_EQ(notices_of(file_ok_)[0].lParam, reinterpret_cast<LPARAM>(&ofn_));
    EXPECT_EQ(notices_of(file_ok_)[0].file, "c:\\docs\\notes.txt");

    enter_name("letter.txt");
    ASSERT_TRUE(finished());
    EXPECT_TRUE(*result_);
    EXPECT_STREQ(file_, "c:\\docs\\letter.txt");
    // One notice for the refused notes.txt and one for letter.txt.
    EXPECT_EQ(notices_of(file_ok_).size(), 2u);
    // Freed after the dialog has ended, as the dialog calls the hook through this handle until
    // then.
    FreeProcInstance(handle);
}

TEST_F(HookTest, TheSaveDialogRunsOnATemplateInMemoryWithoutLists) {
    const HRSRC found = FindResource(module_, "SMALLSAVE", RT_DIALOG);
    ASSERT_NE(found, 0);
    const HGLOBAL block = LoadResource(module_, found);
    ASSERT_NE(block, 0);
    prepare(OFN_ENABLETEMPLATEHANDLE | OFN_ENABLEHOOK | OFN_OVERWRITEPROMPT);
    // With OFN_ENABLETEMPLATEHANDLE this field carries the memory block of the template, not a
    // module.
    ofn_.hInstance = block;
    ofn_.lpfnHook = hook;
    ofn_.lpstrDefExt = "txt";
    // The default extension turns "notes" into notes.txt, which exists, and so brings up the
    // overwrite question answered below. The edit box still shows the name without the extension.
    std::strcpy(file_, "notes");
    ASSERT_NE(start_save("Small Save"), 0);
    ASSERT_EQ(notices_of(WM_INITDIALOG).size(), 1u);
    EXPECT_EQ(notices_of(WM_INITDIALOG)[0].lParam, reinterpret_cast<LPARAM>(&ofn_));
    EXPECT_EQ(item_text(edt1), "notes");
    ui::press(VK_RETURN);
    pump();
    answer_box("Small Save", 'Y');
    ASSERT_TRUE(finished());
    EXPECT_TRUE(*result_);
    EXPECT_STREQ(file_, "c:\\docs\\notes.txt");
    EXPECT_EQ(notices_of(file_ok_).size(), 1u);
    // The test loaded the block and frees it once the dialog is over.
    FreeResource(block);
}

// Calls GetOpenFileName directly: it fails before there is a dialog to drive, so it returns at
// once.
TEST_F(HookTest, AMissingTemplateFailsBeforeAnythingIsShown) {
    prepare(OFN_ENABLETEMPLATE);
    ofn_.hInstance = module_;
    ofn_.lpTemplateName = "NOSUCHDIALOG";
    EXPECT_FALSE(GetOpenFileName(&ofn_));
    EXPECT_EQ(CommDlgExtendedError(), CDERR_FINDRESFAILURE);
}

// The members are static because a window procedure has no object to keep them in.
struct HelpOwner {
    static LRESULT CALLBACK proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        // Registering the same string again gives the same id, so it can be looked up at each
        // message.
        if (message == RegisterWindowMessage(HELPMSGSTRING)) {
            heard_dialog = wParam;
            heard_record = lParam;
            return 0;
        }
        return DefWindowProc(window, message, wParam, lParam);
    }
    static inline WPARAM heard_dialog = 0;
    static inline LPARAM heard_record = 0;
};

TEST_F(HookTest, HelpTellsTheOwner) {
    WNDCLASS wc{};
    wc.lpfnWndProc = HelpOwner::proc;
    wc.hInstance = module_;
    wc.lpszClassName = "CdHelpOwner";
    ASSERT_NE(RegisterClass(&wc), 0);
    const HWND owner = CreateWindow("CdHelpOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, 0, 0,
                                    module_, nullptr);
    ASSERT_NE(owner, 0);
    prepare(OFN_SHOWHELP);
    ofn_.hwndOwner = owner;
    ASSERT_NE(start_open(), 0);
    const HWND help = GetDlgItem(dialog_, pshHelp);
    ASSERT_TRUE(IsWindowVisible(help));
    ui::click(help, {4, 4});
    pump();
    EXPECT_EQ(HelpOwner::heard_dialog, dialog_);
    EXPECT_EQ(HelpOwner::heard_record, reinterpret_cast<LPARAM>(&ofn_));
    // Help is a notice to the owner and does not end the dialog.
    EXPECT_FALSE(finished());
    ui::press(VK_ESCAPE);
    // The owner lives on the test task, so the dialog's going asks it
    // for answers one pump at a time.
    pump_until_finished();
    EXPECT_TRUE(finished());
    // Destroyed last, because destroying an owner takes the windows it owns with it.
    DestroyWindow(owner);
}

}  // namespace
}  // namespace velm::commdlg_tests
