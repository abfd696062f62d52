// The texts of the refusal boxes that name what was refused: the dialogs'
// tests see the boxes' captions and beeps, these see the texts.
#include <gtest/gtest.h>

#include "failure_messages.h"

namespace {

using selbox::Asker;

// Checks the wording of the refusal boxes as plain data, without showing any. Each function
// returns a FailureBox with text, caption and beep, and the Asker selects between the two dialogs'
// wordings. The macro's caption goes in front of the error ending, and paths are quoted exactly as
// given. The spacing and line breaks differ between the dialogs and are compared in full, so
// tidying a text breaks a test.
TEST(FailureMessages, BoxesNameTheRefusedFileAndDirectories) {
    const selbox::FailureBox file = selbox::missing_file_box(Asker::ChooseFile, "", "C:\\DOCS\\GONE.DOC");
    EXPECT_EQ(file.text, "The file:\n\n C:\\DOCS\\GONE.DOC\n\ndoes not exist!");
    EXPECT_EQ(file.caption, "Choose File -  User input error");

    const selbox::FailureBox source = selbox::missing_file_box(Asker::CopyMove, "Copy File", "C:\\DOCS\\GONE.DOC");
    EXPECT_EQ(source.text, "The file:\n C:\\DOCS\\GONE.DOC\ndoes not exist!");
    EXPECT_EQ(source.caption, "Copy File - User input error");

    const selbox::FailureBox same = selbox::same_directories_box("Move File", "C:\\DOCS\\", "c:\\docs\\");
    EXPECT_EQ(same.text, "The Source Directory:\nC:\\DOCS\\\nand the Target Directory:\nc:\\docs\\\n are the same");
    EXPECT_EQ(same.caption, "Move File - User input error");

    const selbox::FailureBox held = selbox::unreadable_file_box("Copy File", "C:\\DOCS\\HELD.DOC");
    EXPECT_EQ(held.text, "The file:\n C:\\DOCS\\HELD.DOC\n cannot be opened for reading! ");
    EXPECT_EQ(held.caption, "Copy File - User input error");

    // A file name with a percent sign is shown as it is.
    EXPECT_EQ(selbox::missing_file_box(Asker::CopyMove, "Copy", "C:\\100%s.DOC").text,
              "The file:\n C:\\100%s.DOC\ndoes not exist!");
}

// Runs the four boxes for both askers, since the beep must depend on the kind of refusal and not
// on the dialog. The texts after the loop pin the wording: "Source File" for copy and move, plain
// "File" for choosing.
TEST(FailureMessages, OnlyTheInvalidPatternBeepsAfterItsBox) {
    for (Asker asker : {Asker::ChooseFile, Asker::CopyMove}) {
        EXPECT_TRUE(selbox::invalid_pattern_box(asker, "Copy").beep);
        EXPECT_FALSE(selbox::leading_blank_box(asker, "Copy").beep);
        EXPECT_FALSE(selbox::blank_name_box(asker, "Copy").beep);
        EXPECT_FALSE(selbox::missing_file_box(asker, "Copy", "X").beep);
    }
    EXPECT_EQ(selbox::invalid_pattern_box(Asker::CopyMove, "Copy").text, "Invalid file specification");
    EXPECT_EQ(selbox::blank_name_box(Asker::CopyMove, "Copy").text, "Source File must not be blank");
    EXPECT_EQ(selbox::leading_blank_box(Asker::ChooseFile, "").text, "File cannot begin with a blank");
}

}  // namespace
