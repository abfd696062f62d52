// What the File Manager has Word do: open the chosen file, and print a
// file in the background with the feedback box only when Word prints in
// the background.
#include <filesystem>

#include "velmfile_desktop.h"
#include "wordaddin/word_command_buffer.h"

namespace {

using velmfile_test::FileManagerDesktop;
namespace ui = velm::testing::ui;

// Runs the File Manager against a live Word and checks what reaches Word from it. SetUp puts one
// document in the folder that LastDir names and only then starts Word, so the add-in finds both.
// The tests then go two ways: through the dialog's buttons, and through command buffers sent
// straight to Word to set its options or save a document. Results are read from Word's windows,
// the file list and the PDF files on the drive.
class WordCommands : public FileManagerDesktop {
protected:
    void SetUp() override {
        FileManagerDesktop::SetUp();
        document("C:\\WINWORD\\DOCS\\MEMO.DOC", "Memo", "Smith", "Dear Sir,");
        settings("[VELM File Open]\r\nLastDir=C:\\WINWORD\\DOCS\r\n");
        start_word();
    }

    // Sends a command to Word as an add-in would.
    static WORD send(WORD command, WordCommandBuffer& buffer) { return send_to_word(command, buffer); }
    // Field 424 of Word's print options.
    void set_background_printing(short on) {
        // The buffer has to be initialised before a field is added to it. The setting is kept by
        // the running Word, so call this after start_word.
        WordCommandBuffer buffer;
        InitWordCommand(&buffer, kWordTypeNone, nullptr, 0);
        AddShortField(&buffer, on, 424, kWordModeGive);
        ASSERT_EQ(send(208, buffer), 0);
    }
    // The print feedback box: a dialog without caption that holds the feedback text.
    HWND feedback_box() const {
        for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
            char name[32] = "";
            GetClassName(w, name, sizeof name);
            if (IsWindowVisible(w) && std::string(name) == "#32770" && text_of(w).empty() && GetDlgItem(w, IDC_FEEDBACK_TEXT))
                return w;
        }
        return 0;
    }
    // Counts PDF files anywhere on drive C, so the number grows over a test and is not reset
    // between prints. If the drive cannot be opened, the count is 0.
    std::size_t printed_files() const {
        std::size_t count = 0;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(drive_c(), ignored))
            if (entry.path().extension() == ".PDF" || entry.path().extension() == ".pdf") ++count;
        return count;
    }
};

TEST_F(WordCommands, TheChosenFileOpensInWord) {
    open_file_manager();
    select_file("memo.doc");
    click_button(IDOK);
    EXPECT_FALSE(IsWindow(dialog));
    // OK has already closed the dialog, so the handle is dropped here instead of through
    // close_file_manager, which would look for a Cancel button.
    dialog = 0;
    char title[64] = "";
    GetWindowText(word, title, sizeof title);
    EXPECT_STREQ(title, "Word - memo.doc");
    char text[64] = "";
    GetWindowText(ui::find_by_class("OpusDoc"), text, sizeof text);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // text begins with the words SetUp wrote.
    EXPECT_EQ(std::string(text).rfind("Dear Sir,", 0), 0u) << text;
}

// A document Word itself saves, with the title given to Word, shows that title.
TEST_F(WordCommands, ADocumentWordSavedShowsItsTitle) {
    char title[] = "Saved by Word";
    char author[] = "The stand-in";
    WordCommandBuffer summary;
    InitWordCommand(&summary, kWordTypeNone, nullptr, 0);
    AddStringField(&summary, title, 98, kWordModeGive, 0);
    AddStringField(&summary, author, 100, kWordModeGive, 0);
    // The title and author go to Word before the save, so that they are in the document when it is
    // written.
    ASSERT_EQ(send(86, summary), 0);
    char path[] = "C:\\WINWORD\\DOCS\\SAVED.DOC";
    WordCommandBuffer save;
    InitWordCommand(&save, kWordTypeShort, nullptr, 0);
    AddStringField(&save, path, 1, kWordModeGive, 255);
    AddShortField(&save, 0, 203, kWordModeGive);
    AddShortField(&save, 1, 597, kWordModeGive);
    ASSERT_EQ(send(84, save), 0);

    // The add-in writes its settings when Word ends, so Word is closed before the new ones are
    // written. open_file_manager then starts another Word, which reads them.
    close_word();
    settings("[VELM File Open]\r\nLastDir=C:\\WINWORD\\DOCS\r\nShowTitles=1\r\n");
    open_file_manager();
    // The title in the cache entry begins with a space, which the summary line below does not
    // repeat.
    EXPECT_EQ(shown_title("saved.doc"), " Saved by Word");
    select_file("saved.doc");
    EXPECT_EQ(text(IDC_SUMMARY_LINE), "(Word 6.0) Saved by Word, The stand-in");
}

TEST_F(WordCommands, PrintingShowsItsFeedbackOnlyInTheBackground) {
    set_background_printing(0);
    open_file_manager();
    select_file("memo.doc");
    click_button(IDC_PRINT);
    EXPECT_EQ(feedback_box(), 0) << "no feedback box";
    EXPECT_EQ(printed_files(), 1u);

    // The option is changed with the File Manager closed, and the same Word goes on running, so
    // the first PDF still counts below.
    close_file_manager();
    set_background_printing(1);
    open_file_manager();
    select_file("memo.doc");
    click_button(IDC_PRINT);
    const HWND feedback = feedback_box();
    ASSERT_NE(feedback, 0) << "the feedback box";
    EXPECT_EQ(text_of(GetDlgItem(feedback, IDC_FEEDBACK_TEXT)), "Preparing to background print memo.doc...");
    // Still the 1 from the foreground print; the background print adds its own file only after the
    // time advanced below, which makes 2.
    EXPECT_EQ(printed_files(), 1u) << "Word prints after the box";
    advance(1000);
    EXPECT_FALSE(IsWindow(feedback)) << "a second later the box is gone";
    EXPECT_EQ(printed_files(), 2u);
    // IsChild is false for the dialog itself, so focus on the dialog and focus on one of its
    // controls are tested separately.
    EXPECT_TRUE(GetFocus() == dialog || IsChild(dialog, GetFocus())) << "the File Manager has the focus again";
}

}  // namespace
