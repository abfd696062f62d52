// What the dialogs hand back: the path, title and offsets, the default
// extension, the flags they set, buffers that are too small, and the
// errors of records that cannot be shown.
#include <cstring>

#include "file_dialog_test_support.h"

namespace velm::commdlg_tests {
namespace {

using ResultsTest = FileDialogTest;

// One typed name with the path and offsets expected for it. The paths all lie in c:\docs\, 8
// characters long, so the file name starts at offset 8 throughout.
struct ExtensionCase {
    const char* name;
    const char* default_extension;
    const char* typed;
    const char* path;
    // Offset of the first character after the dot: 8 + 5 for "draft" puts the dot at 13 and the
    // extension at 14. Without a dot it is the terminating null at 13, and after a trailing dot it
    // is 0.
    UINT extension_at;
    bool different;
};

// A default extension is added if the name has no dot, and is cut to three characters, so "text"
// gives draft.tex. A trailing dot counts as a deliberate lack of extension and keeps the default
// away.
TEST_F(ResultsTest, TheDefaultExtensionIsAddedToANameWithoutOne) {
    const ExtensionCase cases[] = {
        {"appended", "txt", "draft", "c:\\docs\\draft.txt", 14, false},
        {"typed extension kept", "txt", "draft.doc", "c:\\docs\\draft.doc", 14, true},
        {"trailing dot", "txt", "draft.", "c:\\docs\\draft.", 0, true},
        {"no default", nullptr, "draft", "c:\\docs\\draft", 13, false},
        {"a pattern is no extension", "*", "draft", "c:\\docs\\draft", 13, false},
        {"longer than three", "text", "draft", "c:\\docs\\draft.tex", 14, false},
    };
    for (const ExtensionCase& c : cases) {
        SCOPED_TRACE(c.name);
        prepare();
        ofn_.lpstrDefExt = c.default_extension;
        ASSERT_NE(start_save(), 0);
        enter_name(c.typed);
        ASSERT_TRUE(finished());
        EXPECT_TRUE(*result_);
        EXPECT_STREQ(file_, c.path);
        EXPECT_EQ(ofn_.nFileOffset, 8u);
        EXPECT_EQ(ofn_.nFileExtension, c.extension_at);
        // Set if there is a usable default and the typed name does not carry it: "draft.doc" and
        // "draft." against "txt". With no default, or with "*", there is nothing to differ from.
        EXPECT_EQ((ofn_.Flags & OFN_EXTENSIONDIFFERENT) != 0, c.different);
        EXPECT_STREQ(title_, c.path + 8);
    }
}

// A name that exists as typed wins over the default extension: readme is found and left alone. No
// file is called plain "notes", so there the extension is added and notes.txt is found.
TEST_F(ResultsTest, TheOpenDialogFindsAFileWithoutExtensionDespiteTheDefault) {
    prepare(OFN_FILEMUSTEXIST);
    ofn_.lpstrDefExt = "TXT";
    ASSERT_NE(start_open(), 0);
    enter_name("readme");
    ASSERT_TRUE(finished());
    EXPECT_STREQ(file_, "c:\\docs\\readme");
    // There is no extension, so this is the offset of the terminating null: 8 + 6 for "readme".
    EXPECT_EQ(ofn_.nFileExtension, 14u);
    prepare(OFN_FILEMUSTEXIST);
    ofn_.lpstrDefExt = "TXT";
    ASSERT_NE(start_open(), 0);
    enter_name("notes");
    ASSERT_TRUE(finished());
    EXPECT_STREQ(file_, "c:\\docs\\notes.txt");
}

TEST_F(ResultsTest, TheReadOnlyBoxSetsOrClearsTheFlag) {
    prepare(OFN_READONLY);
    ASSERT_NE(start_open(), 0);
    // The flag going in sets the box, and the box as it stands at OK sets the flag coming out.
    EXPECT_EQ(IsDlgButtonChecked(dialog_, chx1), 1u);
    ui::click(GetDlgItem(dialog_, chx1), {4, 4});
    pump();
    enter_name("notes.txt");
    ASSERT_TRUE(finished());
    EXPECT_EQ(ofn_.Flags & OFN_READONLY, 0u);

    prepare(OFN_HIDEREADONLY);
    ASSERT_NE(start_open(), 0);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog_, chx1)));
    ui::press(VK_ESCAPE);
    pump();
}

// Tries each buffer one byte short and then both at the exact size. The sizes include the
// terminating null, so 17 characters need 18 bytes and 9 need 10.
TEST_F(ResultsTest, BuffersTooSmallEndTheDialogWithTheSizeNeeded) {
    prepare();
    ofn_.nMaxFile = 17;  // "c:\docs\notes.txt" needs 18
    ASSERT_NE(start_open(), 0);
    enter_name("notes.txt");
    ASSERT_TRUE(finished());
    EXPECT_FALSE(*result_);
    // The dialog ended as it does for a good name, so the error code is what tells this FALSE from
    // a cancelled dialog.
    EXPECT_EQ(error_, FNERR_BUFFERTOOSMALL);
    // The size comes back as a 16-bit number in the first two bytes of the file buffer. It is
    // copied out because a char array need not be aligned for a WORD.
    WORD needed = 0;
    std::memcpy(&needed, file_, sizeof needed);
    EXPECT_EQ(needed, 18);
    EXPECT_EQ(file_[2], '\0');  // nothing else written

    prepare();
    std::strcpy(title_, "untouched");
    ofn_.nMaxFileTitle = 9;  // "notes.txt" needs 10
    ASSERT_NE(start_open(), 0);
    enter_name("notes.txt");
    ASSERT_TRUE(finished());
    EXPECT_FALSE(*result_);
    EXPECT_EQ(error_, FNERR_BUFFERTOOSMALL);
    // The title is left as it was, not filled with as much as would fit.
    EXPECT_STREQ(title_, "untouched");

    prepare();
    ofn_.nMaxFile = 18;
    ofn_.nMaxFileTitle = 10;
    ASSERT_NE(start_open(), 0);
    enter_name("notes.txt");
    ASSERT_TRUE(finished());
    EXPECT_TRUE(*result_);
    EXPECT_STREQ(file_, "c:\\docs\\notes.txt");
    EXPECT_STREQ(title_, "notes.txt");
}

struct RecordCase {
    const char* name;
    // Spoils one thing in a record that prepare has just made valid, so the error can be put down
    // to that change.
    std::function<void(OPENFILENAME&)> change;
    DWORD error;
};

TEST_F(ResultsTest, RecordsThatCannotBeShownFailWithTheirError) {
    // Four characters and no null, with nMaxFile at 4: the search for the end has to stop at the
    // buffer's size.
    char unterminated[4] = {'a', 'b', 'c', 'd'};
    char bad_name[16] = "a|b.txt";
    const RecordCase cases[] = {
        {"size", [](OPENFILENAME& o) { o.lStructSize = 20; }, CDERR_STRUCTSIZE},
        {"hook flag without hook", [](OPENFILENAME& o) { o.Flags |= OFN_ENABLEHOOK; }, CDERR_NOHOOK},
        {"no file buffer", [](OPENFILENAME& o) { o.lpstrFile = nullptr; }, CDERR_INITIALIZATION},
        {"template without instance", [](OPENFILENAME& o) {
             o.Flags |= OFN_ENABLETEMPLATE;
             o.lpTemplateName = "CUSTOMOPEN";
         }, CDERR_NOHINSTANCE},
        {"template handle missing", [](OPENFILENAME& o) { o.Flags |= OFN_ENABLETEMPLATEHANDLE; }, CDERR_NOTEMPLATE},
        {"unterminated name", [&](OPENFILENAME& o) {
             o.lpstrFile = unterminated;
             o.nMaxFile = sizeof unterminated;
         }, FNERR_INVALIDFILENAME},
        {"invalid name", [&](OPENFILENAME& o) { o.lpstrFile = bad_name; }, FNERR_INVALIDFILENAME},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        prepare();
        c.change(ofn_);
        EXPECT_FALSE(GetOpenFileName(&ofn_));
        EXPECT_EQ(CommDlgExtendedError(), c.error);
        // The same record goes to the save call, which must refuse it with the same error. Both
        // calls return at once, as no dialog is shown.
        EXPECT_FALSE(GetSaveFileName(&ofn_));
        EXPECT_EQ(CommDlgExtendedError(), c.error);
    }
    EXPECT_FALSE(GetOpenFileName(nullptr));
    EXPECT_EQ(CommDlgExtendedError(), CDERR_INITIALIZATION);
}

struct TitleCase {
    const char* path;
    UINT size;
    // 0 when the title was written, a positive number for the buffer size needed, and a negative
    // one for a path that names no single file.
    int answer;
    const char* title;
};

TEST_F(ResultsTest, GetFileTitleGivesTheNamePart) {
    const TitleCase cases[] = {
        {"c:\\docs\\notes.txt", 16, 0, "notes.txt"},
        {"notes.txt", 16, 0, "notes.txt"},
        {"a:readme", 16, 0, "readme"},
        {"c:\\docs\\notes.txt", 9, 10, ""},
        {"c:\\docs\\", 16, -1, ""},
        {"c:\\docs\\*.txt", 16, -1, ""},
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.path);
        // Zeroed, so an expected "" on failure shows that no title was written. The array is
        // larger than the size passed in the 9-byte case, where "notes.txt" and its null would
        // need 10.
        char title[16] = {};
        EXPECT_EQ(GetFileTitle(c.path, title, c.size), c.answer);
        EXPECT_STREQ(title, c.title);
    }
    EXPECT_EQ(GetFileTitle(nullptr, nullptr, 0), -1);
}

}  // namespace
}  // namespace velm::commdlg_tests
