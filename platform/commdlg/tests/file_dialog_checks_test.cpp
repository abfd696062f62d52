// The checks a typed name passes before the dialog takes it: missing files
// and directories, the create and overwrite questions, read-only files,
// names no file can have, and files another program holds.
#include <filesystem>

#include "file_dialog_test_support.h"

namespace velm::commdlg_tests {
namespace {

using ChecksTest = FileDialogTest;

enum class Kind { Open, Save };

struct CheckCase {
    const char* name;
    Kind kind;
    DWORD flags;
    const char* typed;
    // Empty means that no box may come up: one left unanswered would keep the dialog open, and a
    // row that expects the name to be taken would fail.
    std::vector<BYTE> answers;  // keys for the message boxes, in turn
    bool taken;                 // the dialog ended with the name
};

// Runs one dialog per row: it types the name, answers the expected boxes and compares whether the
// dialog ended. A flag appears both with and without its effect, so notes.txt saved with
// OFN_OVERWRITEPROMPT asks, while without the flag it is taken at once.
TEST_F(ChecksTest, EachFlagAsksOrRefusesAsItSays) {
    // Set once for the whole table. The two plan.dot rows depend on it: the same read-only file is
    // refused under OFN_NOREADONLYRETURN and taken with no flags.
    _dos_setfileattr("C:\\DOCS\\PLAN.DOT", _A_RDONLY);
    const CheckCase cases[] = {
        {"a missing file is refused", Kind::Open, OFN_FILEMUSTEXIST, "missing.txt", {VK_RETURN}, false},
        {"an existing file is taken", Kind::Open, OFN_FILEMUSTEXIST, "notes.txt", {}, true},
        {"without the flag a missing file is taken", Kind::Open, 0, "missing.txt", {}, true},
        {"a missing directory is refused", Kind::Open, OFN_PATHMUSTEXIST, "nowhere\\a.txt", {VK_RETURN}, false},
        {"saving into a missing directory cannot create", Kind::Save, 0, "nowhere\\a.txt", {VK_RETURN}, false},
        {"create prompt answered no", Kind::Open, OFN_CREATEPROMPT, "new.txt", {'N'}, false},
        {"create prompt answered yes", Kind::Open, OFN_CREATEPROMPT, "new.txt", {'Y'}, true},
        {"overwrite answered no", Kind::Save, OFN_OVERWRITEPROMPT, "notes.txt", {'N'}, false},
        {"overwrite is the default no", Kind::Save, OFN_OVERWRITEPROMPT, "notes.txt", {VK_RETURN}, false},
        {"overwrite answered yes", Kind::Save, OFN_OVERWRITEPROMPT, "notes.txt", {'Y'}, true},
        {"no prompt for a new name", Kind::Save, OFN_OVERWRITEPROMPT, "fresh.txt", {}, true},
        {"saving over without the flag", Kind::Save, 0, "notes.txt", {}, true},
        {"read-only refused", Kind::Open, OFN_NOREADONLYRETURN, "plan.dot", {VK_RETURN}, false},
        {"read-only taken without the flag", Kind::Open, 0, "plan.dot", {}, true},
        {"a name no file can have", Kind::Save, 0, "a+b.txt", {VK_RETURN}, false},
        {"no validation takes it", Kind::Save, OFN_NOVALIDATE, "a+b.txt", {}, true},
        {"no validation skips the existence check", Kind::Open, OFN_FILEMUSTEXIST | OFN_NOVALIDATE, "missing.txt", {}, true},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        prepare(c.flags);
        const char* caption = c.kind == Kind::Save ? "Save As" : "Open";
        ASSERT_NE(c.kind == Kind::Save ? start_save() : start_open(), 0);
        enter_name(c.typed);
        for (BYTE key : c.answers) answer_box(caption, key);
        EXPECT_EQ(finished(), c.taken);
        // After a refusal the box must be gone and the dialog still usable, so Escape can end it
        // before the next row prepares a new one. Cancelling gives FALSE with error 0, which tells
        // it apart from a failure.
        if (!finished()) {
            EXPECT_EQ(message_box(caption), 0);
            ui::press(VK_ESCAPE);
            pump();
            ASSERT_TRUE(finished());
            EXPECT_FALSE(*result_);
            EXPECT_EQ(error_, 0u);
        } else {
            EXPECT_TRUE(*result_);
        }
    }
    // The test of creating a file leaves nothing behind.
    EXPECT_FALSE(std::filesystem::exists(drive_c("DOCS/NEW.TXT")));
    // The save dialog accepted fresh.txt without a question, but it hands back a name and leaves
    // making the file to its caller.
    EXPECT_FALSE(std::filesystem::exists(drive_c("DOCS/FRESH.TXT")));
}

// Walks through the three answers a hook can give about a file in use, then two runs without a
// hook. OFN_SHAREWARN shows the warning and refuses, OFN_SHARENOWARN refuses silently, and
// OFN_SHAREFALLTHROUGH takes the name. OFN_SHAREAWARE takes it without asking, and with no flags
// the warning is the default.
TEST_F(ChecksTest, AFileHeldByAnotherProgramAsksTheHook) {
    // These are static because the hook is a static member of a local class and cannot reach the
    // test's automatic variables.
    static UINT share_answer = OFN_SHAREWARN;
    static std::string shared_path;
    static UINT share_message = 0;
    // The id is given out at run time, so it has to be fetched before the first dialog can call
    // the hook.
    share_message = RegisterWindowMessage(SHAREVISTRING);
    struct Hook {
        static UINT CALLBACK proc(HWND, UINT message, WPARAM, LPARAM lParam) {
            // Returning 0 leaves other messages to the dialog.
            if (message != share_message) return 0;
            shared_path = reinterpret_cast<LPCSTR>(lParam);
            return share_answer;
        }
    };
    // The exclusive open is what makes the dialog's own attempt collide, so the handle has to stay
    // open until the last case is done.
    const HFILE held = _lopen("C:\\DOCS\\NOTES.TXT", READ | OF_SHARE_EXCLUSIVE);
    ASSERT_NE(held, HFILE_ERROR);
    struct Case {
        DWORD flags;
        UINT answer;
        bool warned;
        bool taken;
    };
    const Case cases[] = {
        {OFN_ENABLEHOOK, OFN_SHAREWARN, true, false},
        {OFN_ENABLEHOOK, OFN_SHARENOWARN, false, false},
        {OFN_ENABLEHOOK, OFN_SHAREFALLTHROUGH, false, true},
        {OFN_SHAREAWARE, OFN_SHAREWARN, false, true},
        {0, OFN_SHAREWARN, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "flags " << c.flags << " answer " << c.answer);
        share_answer = c.answer;
        shared_path.clear();
        prepare(c.flags);
        // Set in every case, even without OFN_ENABLEHOOK: the flag, not the pointer, decides
        // whether the hook is called.
        ofn_.lpfnHook = Hook::proc;
        ASSERT_NE(start_open(), 0);
        enter_name("notes.txt");
        if (c.flags & OFN_ENABLEHOOK) {
            EXPECT_EQ(shared_path, "c:\\docs\\notes.txt");
        }
        if (c.warned) answer_box("Open", VK_RETURN);
        EXPECT_EQ(finished(), c.taken);
        // A refused name leaves the dialog open, so it is cancelled here. Otherwise the next case
        // would start on top of it.
        if (!finished()) {
            ui::press(VK_ESCAPE);
            pump();
        }
        ASSERT_TRUE(finished());
    }
    _lclose(held);
}

}  // namespace
}  // namespace velm::commdlg_tests
