// The "File Giblets" panel for each kind of file: Word documents, programs,
// other files, device names, and files that are missing or will not open.
#include <gtest/gtest.h>

#include <string>

#include "dialog/dialog_ids.h"
#include "formats/document_files.h"
#include "documents/information_panel.h"
#include "velmfile_test_support.h"

namespace {

using namespace velmfile;

// Sets up a small window with the controls the information panel writes to, then calls
// FillInformationPanel with different paths and checks what the controls hold. Every check goes
// through fill(), which first puts known old values in the controls, makes the call and copies the
// outcome into a Shown. The fixture owns the window for one test, so a test can fill the same
// panel several times. The text below is the mark that tells an untouched status line from a
// rewritten one.
constexpr char kStatus[] = "Status before";

class InformationPanel : public velmfile_test::VelmfileTest {
protected:
    void SetUp() override {
        VelmfileTest::SetUp();
        std::filesystem::create_directories(drive_c("FILES"));
        // The parent must be visible itself: IsWindowVisible answers false for a child whose
        // parent is hidden, and the label would then never count as shown.
        panel_ = CreateWindow("STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, 0, 0, 0, nullptr);
        ASSERT_NE(panel_, 0);
        const struct {
            int id;
            const char* kind;
            DWORD style;
        } controls[] = {
            {IDC_SUMMARY_LINE, "STATIC", 0},
            {IDC_DOCUMENT_TEXT, "EDIT", ES_MULTILINE | ES_READONLY | WS_VSCROLL},
            {IDC_GIBLETS_LABEL, "STATIC", 0},
            {IDC_STATUS_LINE, "STATIC", 0},
        };
        // The controls are stacked 60 apart, at 0, 60, 120 and 180, so the last ends at 240 inside
        // the panel's 300.
        int y = 0;
        for (const auto& c : controls) {
            // For a child window the menu argument carries the control's id, which is how
            // GetDlgItem finds it later.
            CreateWindow(c.kind, "", WS_CHILD | WS_VISIBLE | c.style, 0, y, 400, 60, panel_,
                         static_cast<HMENU>(c.id), 0, nullptr);
            y += 60;
        }
    }
    void TearDown() override {
        // Destroying the panel destroys its child controls too, so they need no calls of their
        // own.
        DestroyWindow(panel_);
        VelmfileTest::TearDown();
    }

    struct Shown {
        std::string summary, text, status;
        bool label = false;
    };
    // The old values make an empty result mean something: "" shows that the call cleared the
    // control, not that it was empty all along. The label is hidden first for the same reason.
    Shown fill(const std::string& path) {
        SetDlgItemText(panel_, IDC_STATUS_LINE, kStatus);
        SetDlgItemText(panel_, IDC_SUMMARY_LINE, "old summary");
        SetDlgItemText(panel_, IDC_DOCUMENT_TEXT, "old text");
        ShowWindow(GetDlgItem(panel_, IDC_GIBLETS_LABEL), SW_HIDE);
        FillInformationPanel(panel_, path.c_str());
        return {text_of(IDC_SUMMARY_LINE), text_of(IDC_DOCUMENT_TEXT), text_of(IDC_STATUS_LINE),
                IsWindowVisible(GetDlgItem(panel_, IDC_GIBLETS_LABEL)) != 0};
    }
    std::string text_of(int id) const {
        // One more than the length, because GetDlgItemText counts the closing zero in the size it
        // is given. "old text" takes a buffer of 9 and is cut back to 8 below; an empty control
        // gives "".
        std::string text(static_cast<std::size_t>(GetWindowTextLength(GetDlgItem(panel_, id))) + 1, '\0');
        GetDlgItemText(panel_, id, text.data(), static_cast<int>(text.size()));
        text.resize(text.size() - 1);
        return text;
    }

    HWND panel_ = 0;
};

TEST_F(InformationPanel, EachKindOfFileShowsWhatCanBeLearnt) {
    winword::formats::DocumentContent memo;
    memo.paragraphs = {{"Dear Sir,"}, {"Yours faithfully"}};
    memo.summary.title = "Report";
    memo.summary.author = "Smith";
    ASSERT_TRUE(winword::formats::write_document("C:\\FILES\\MEMO.DOC", winword::formats::Format::Word6, memo).ok());
    write_file(drive_c("FILES/NOTES.TXT"), "first line\r\nsecond line\r\n");
    // The length is given because a plain literal would end at its zero byte: 6 letters, the zero
    // and 5 letters make 12.
    write_file(drive_c("FILES/ZERO.BIN"), std::string("before\0after", 12));
    write_file(drive_c("FILES/LONG.TXT"), std::string(9000, 'x'));

    Shown doc = fill("C:\\FILES\\MEMO.DOC");
    EXPECT_EQ(doc.summary, "(Word 6.0) Report, Smith");
    EXPECT_EQ(doc.text, "Dear Sir,\r\nYours faithfully");
    EXPECT_TRUE(doc.label) << "the label is shown for Word documents";
    EXPECT_EQ(doc.status, kStatus);

    Shown text = fill("C:\\FILES\\NOTES.TXT");
    EXPECT_EQ(text.summary, "");
    EXPECT_EQ(text.text, "first line\r\nsecond line\r\n");
    EXPECT_FALSE(text.label);
    EXPECT_EQ(fill("C:\\FILES\\ZERO.BIN").text, "before") << "up to the first zero byte";
    EXPECT_EQ(fill("C:\\FILES\\LONG.TXT").text.size(), 8192u) << "the first 8192 bytes";

    Shown missing = fill("C:\\FILES\\GONE.TXT");
    EXPECT_EQ(missing.summary, "");
    EXPECT_EQ(missing.text, "");
    EXPECT_EQ(missing.status, "File may be in use by Word or another application.");

    // Case and extension make no difference to a device name. Unlike the missing file above, the
    // status line keeps its old text, though the other two controls are cleared.
    Shown device = fill("C:\\FILES\\con.txt");
    EXPECT_EQ(device.summary, "");
    EXPECT_EQ(device.text, "");
    EXPECT_EQ(device.status, kStatus) << "a device name is no file, silently";
}

// A document that a program holds open for writing is not read (the
// storage is opened denying others writing); one that is only read is.
TEST_F(InformationPanel, ADocumentOpenForWritingElsewhereIsInUse) {
    winword::formats::DocumentContent memo;
    memo.paragraphs = {{"Dear Sir,"}};
    memo.summary.title = "Report";
    ASSERT_TRUE(winword::formats::write_document("C:\\FILES\\MEMO.DOC", winword::formats::Format::Word6, memo).ok());
    const HFILE writer = _lopen("C:\\FILES\\MEMO.DOC", READ_WRITE | OF_SHARE_EXCLUSIVE);
    ASSERT_NE(writer, HFILE_ERROR);
    Shown busy = fill("C:\\FILES\\MEMO.DOC");
    EXPECT_EQ(busy.summary, "");
    EXPECT_EQ(busy.text, "");
    EXPECT_EQ(busy.status, "File may be in use by Word or another application.");
    // The exclusive handle has to be closed before the next open, which it would otherwise refuse.
    _lclose(writer);

    const HFILE reader = _lopen("C:\\FILES\\MEMO.DOC", READ | OF_SHARE_DENY_NONE);
    ASSERT_NE(reader, HFILE_ERROR);
    // Without an author the title stands alone, with no comma after it.
    EXPECT_EQ(fill("C:\\FILES\\MEMO.DOC").summary, "(Word 6.0) Report");
    _lclose(reader);
}

TEST_F(InformationPanel, ProgramsShowTheirDescription) {
    VELM_NEED_FIXTURE(fixtures() / "programs");
    // The copies have names in small letters and are asked for in capitals below, so the paths
    // must be found in any case.
    for (const char* file : {"anim8.exe", "unzip.exe"})
        std::filesystem::copy_file(fixtures() / "programs" / file, drive_c("FILES") / file);
    Shown windows = fill("C:\\FILES\\ANIM8.EXE");
    EXPECT_EQ(windows.summary, "ANIM8");
    EXPECT_EQ(windows.text, "");
    Shown dos = fill("C:\\FILES\\UNZIP.EXE");
    // A DOS program has no description to show, so its path stands in, followed by the note.
    EXPECT_EQ(dos.summary, "C:\\FILES\\UNZIP.EXE (Non-Windows App)");
    EXPECT_EQ(dos.text, "");
    EXPECT_FALSE(dos.label);
}

}  // namespace
