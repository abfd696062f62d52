// The Save As dialog on the test desktop: where it starts and the name it
// proposes, the controls it shows, the type list that follows the
// cubbyhole, the extension choice that rewrites the name, "Show All
// Types", directory changes, the About box and help.
#include "platform/help_requests.h"
#include "save_as_desktop.h"

namespace {

using velmfile_test::kEveryType;
using velmfile_test::SaveAsDesktop;
namespace ui = velm::testing::ui;

using Texts = std::vector<std::string>;
// The extension list opens with these two entries in each state checked here. A cubbyhole's own
// extensions follow them, so the expected lists below start from this pair.
const Texts kFixedExtensions = {velmfile::kDefaultExtensionEntry, velmfile::kNoExtensionEntry};

class SaveAsDialog : public SaveAsDesktop {};

TEST_F(SaveAsDialog, ANamedDocumentStartsInItsDirectoryWithItsNameAndSummary) {
    std::filesystem::create_directories(drive_c("OLD"));
    document("C:\\OLD\\MEMO.TXT", "Memo", "Smith");
    open_in_word("C:\\OLD", "MEMO.TXT");
    open_save_as();
    EXPECT_EQ(current_directory(), "c:\\old") << "not LastDir";
    // The file on disk is MEMO.TXT, yet the proposal is memo.doc: the first type listed is Word
    // Document, and its extension replaces the one the document had.
    EXPECT_EQ(name(), "memo.doc") << "the name, with the extension of the first type";
    EXPECT_EQ(text(IDC_TITLE), "Memo");
    EXPECT_EQ(text(IDC_AUTHOR), "Smith");
    // No subject was given to document() above, so the field must come up empty rather than hold
    // some default.
    EXPECT_EQ(text(IDC_SUBJECT), "");
    EXPECT_EQ(cubbyhole(), "") << "C:\\OLD is no cubbyhole";
    EXPECT_EQ(types(), kEveryType);
    EXPECT_EQ(chosen_type(), "Word Document");
    EXPECT_EQ(extensions(), kFixedExtensions);

    // These controls must be hidden in this dialog and those of the next loop visible. The id is
    // streamed because one line checks them all, and a failure would not otherwise say which
    // control it met.
    for (int id : {IDC_STATUS_LINE, IDC_GIBLETS_LABEL, IDC_SUMMARY_LINE, IDC_DOCUMENT_TEXT, IDC_SHOW_TITLES,
                   IDC_KEEP_IT_SIMPLE, IDC_ATTRIBUTES, IDC_COPY, IDC_MOVE, IDC_DELETE, IDC_RENAME, IDC_PRINT,
                   IDC_SET_TYPES, IDC_SHOW_GIBLETS, IDC_SYSTEM_HELP, IDC_READ_ONLY})
        EXPECT_FALSE(shown(id)) << id;
    for (int id : {IDC_TITLE, IDC_SUBJECT, IDC_AUTHOR, IDC_KEYWORDS, IDC_COMMENTS, IDC_SAVE_AS_EXTENSION,
                   IDC_SHOW_ALL_TYPES, IDC_SET_CUBBYHOLES, IDC_ABOUT, IDC_NEW_DIRECTORY, IDC_HELP, IDC_FILE_LIST,
                   IDC_DIRECTORY_LIST, IDC_CUBBYHOLE_LIST, IDC_TYPE_LIST, IDC_DRIVE_LIST})
        EXPECT_TRUE(shown(id)) << id;
    EXPECT_EQ(text_of(item(IDOK)), "&Save File");
    EXPECT_EQ(text_of(item(IDC_TYPE_LABEL)), "Save As T&ype:");
}

// The cubbyhole of the last run does not choose the types of a run that
// starts in no cubbyhole.
TEST_F(SaveAsDialog, ARunOutsideTheCubbyholesListsEveryType) {
    // The first run cuts the list down through Reports and then saves to a full path outside it.
    // The document now lives in C:\WORK, so the second run starts there and in no cubbyhole.
    open_save_as();
    click_entry(IDC_CUBBYHOLE_LIST, "Reports");
    // Makes sure the list really was cut down to the three doc types; without this the last check
    // could pass even if the cubbyhole had no effect.
    ASSERT_EQ(types().size(), 3u);
    type_into(IDC_FILE_NAME, "C:\\WORK\\OTHER.DOC");
    save();
    ASSERT_EQ(dialog, 0);
    open_save_as();
    EXPECT_EQ(current_directory(), "c:\\work");
    EXPECT_EQ(cubbyhole(), "");
    EXPECT_EQ(types(), kEveryType);
}

TEST_F(SaveAsDialog, AnUnsavedDocumentProposesDocAndItsNumberInLastDir) {
    // Word starts with Document1, so two new documents make Document3 the active one, and the
    // proposed name must carry that 3.
    start_word();
    choose_in_file_menu(word, "&New...\tCtrl+N");
    choose_in_file_menu(word, "&New...\tCtrl+N");
    ASSERT_EQ(word_title(), "Word - Document3");
    open_save_as();
    EXPECT_EQ(current_directory(), "c:\\work");
    EXPECT_EQ(name(), "Doc3.doc");
}

// Each cubbyhole in turn: its directory, its types (with its converter
// first where its extension is not the file type's), its converter chosen,
// its extension chosen, and the name's extension rewritten.
TEST_F(SaveAsDialog, ACubbyholeChoosesTheDirectoryTypesAndExtension) {
    // One row is one click in the cubbyhole list and the full state expected after it. The last
    // field is the result of the others: the proposed name with its extension rewritten by the
    // chosen type and extension.
    struct Case {
        const char* cubbyhole;
        const char* directory;
        Texts types;
        const char* type;
        Texts extensions;
        const char* extension;
        const char* name;
    };
    // The rows share one dialog, so their order matters: each starts from the name the row before
    // it left. Letters makes Doc1.rtf, Reports turns that into Doc1.doc, and Notes leaves "Doc1."
    // with its dot. That dot is what lets Anything put doc back, since a name without a dot is not
    // rewritten.
    const Case cases[] = {
        {"Letters", "c:\\winword\\docs",
         {"Rich Text Format", "Word Document", "Word for Windows 6.0", "WordPerfect 5.1"}, "Rich Text Format",
         {kFixedExtensions[0], kFixedExtensions[1], "doc"}, velmfile::kDefaultExtensionEntry, "Doc1.rtf"},
        {"Reports", "c:\\reports", {"Word Document", "Word for Windows 6.0", "WordPerfect 5.1"}, "Word Document",
         {kFixedExtensions[0], kFixedExtensions[1], "doc"}, velmfile::kDefaultExtensionEntry, "Doc1.doc"},
        {"Notes", "c:\\notes",
         {"Windows Write", "Text Only", "Text Only with Line Breaks", "MS-DOS Text", "MS-DOS Text with Line Breaks"},
         "Windows Write", {kFixedExtensions[0], kFixedExtensions[1], "txt", "asc"}, velmfile::kNoExtensionEntry,
         "Doc1."},
        // The extension "*" has no entry: the cubbyhole's extension 1 is "doc".
        {"Anything", "c:\\any", kEveryType, "Rich Text Format", {kFixedExtensions[0], kFixedExtensions[1], "doc"}, "doc",
         "Doc1.doc"},
    };
    open_save_as();
    EXPECT_EQ(name(), "Doc1.doc");
    for (const Case& c : cases) {
        click_entry(IDC_CUBBYHOLE_LIST, c.cubbyhole);
        EXPECT_EQ(current_directory(), c.directory) << c.cubbyhole;
        EXPECT_EQ(types(), c.types) << c.cubbyhole;
        EXPECT_EQ(chosen_type(), c.type) << c.cubbyhole;
        EXPECT_EQ(extensions(), c.extensions) << c.cubbyhole;
        EXPECT_EQ(chosen_extension(), c.extension) << c.cubbyhole;
        EXPECT_EQ(name(), c.name) << c.cubbyhole;
    }
    // Taken after the loop, so the picture shows the dialog with the last row, Anything, chosen.
    std::filesystem::create_directories(screenshot_folder());
    plat::gdi::save_screen_png(screenshot_folder() / "velmfile_save_as.png");
}

TEST_F(SaveAsDialog, TheTypeAndTheExtensionChoiceRewriteTheName) {
    write_file(drive_c("NOTES/LETTER.TXT"), "Dear Sir,\r\n");
    open_in_word("C:\\NOTES", "LETTER.TXT");
    open_save_as();
    EXPECT_EQ(cubbyhole(), "Notes") << "the cubbyhole of the document's directory";
    EXPECT_EQ(chosen_extension(), velmfile::kNoExtensionEntry);
    EXPECT_EQ(name(), "letter.") << "None leaves the trailing dot";
    choose_in_combo(IDC_TYPE_LIST, "MS-DOS Text");
    // The type now has the extension txt, but None is still chosen and outranks it, so the name
    // does not change.
    EXPECT_EQ(name(), "letter.");
    choose_in_combo(IDC_SAVE_AS_EXTENSION, "asc");
    EXPECT_EQ(name(), "letter.asc");
    choose_in_combo(IDC_SAVE_AS_EXTENSION, velmfile::kDefaultExtensionEntry);
    // With the default entry chosen the name follows the type again: MS-DOS Text gives txt here,
    // and Windows Write gives wri below.
    EXPECT_EQ(name(), "letter.txt") << "the type's own";
    choose_in_combo(IDC_TYPE_LIST, "Windows Write");
    EXPECT_EQ(name(), "letter.wri");
    // Rewriting replaces what follows the last dot. This name has none, so a change of type must
    // neither add an extension nor touch the path.
    type_into(IDC_FILE_NAME, "C:\\NOTES\\PLAIN");
    choose_in_combo(IDC_TYPE_LIST, "Text Only");
    EXPECT_EQ(name(), "C:\\NOTES\\PLAIN") << "a name without an extension stays";

    // Out of the cubbyholes "None" still means no extension.
    type_into(IDC_FILE_NAME, "LETTER.TXT");
    click_entry(IDC_DIRECTORY_LIST, "c:\\", true);
    EXPECT_EQ(cubbyhole(), "");
    EXPECT_EQ(extensions(), kFixedExtensions);
    choose_in_combo(IDC_SAVE_AS_EXTENSION, velmfile::kNoExtensionEntry);
    EXPECT_EQ(name(), "LETTER.");
}

TEST_F(SaveAsDialog, ShowAllTypesAndLeavingTheCubbyholesBringBackEveryType) {
    open_save_as();
    click_entry(IDC_CUBBYHOLE_LIST, "Notes");
    ASSERT_EQ(types().size(), 5u);
    click_button(IDC_SHOW_ALL_TYPES);
    EXPECT_EQ(types(), kEveryType);
    // Windows Write stands first among the five types of Notes but behind the built-in types in
    // the full list. The choice must therefore be found again by name; keeping the old position
    // would select another type.
    EXPECT_EQ(chosen_type(), "Windows Write") << "the type chosen stays chosen";
    EXPECT_EQ(name(), "Doc1.") << "and so does None";

    // Into the directory of a cubbyhole, then out of every cubbyhole.
    click_entry(IDC_DIRECTORY_LIST, "c:\\", true);
    // Entering a directory that belongs to a cubbyhole chooses that cubbyhole. The earlier Show
    // All Types does not carry over: the list is cut down again, and the None of Notes gives way
    // to the default extension, so "Doc1." becomes Doc1.doc.
    click_entry(IDC_DIRECTORY_LIST, "reports", true);
    EXPECT_EQ(cubbyhole(), "Reports");
    EXPECT_EQ(types(), (Texts{"Word Document", "Word for Windows 6.0", "WordPerfect 5.1"}));
    EXPECT_EQ(name(), "Doc1.doc");
    click_entry(IDC_DIRECTORY_LIST, "c:\\", true);
    EXPECT_EQ(cubbyhole(), "");
    EXPECT_EQ(types(), kEveryType);
    EXPECT_EQ(extensions(), kFixedExtensions);
    EXPECT_EQ(chosen_extension(), velmfile::kDefaultExtensionEntry);
}

TEST_F(SaveAsDialog, TheCubbyholeEditorAndNewDirKeepTheNameAndChooseAgain) {
    open_save_as();
    type_into(IDC_FILE_NAME, "Kept.doc");
    click_button(IDC_NEW_DIRECTORY);
    // The new window has controls whose ids also occur in the Save As dialog, such as IDOK, so the
    // helpers below are given its handle.
    const HWND make = window_called("Create Directory");
    ASSERT_NE(make, 0);
    type_into(IDC_NEW_DIRECTORY_NAME, "DRAFTS", make);
    click_button(IDOK, make);
    // DRAFTS was typed without a path, so it is made under the dialog's current directory,
    // C:\WORK.
    EXPECT_TRUE(std::filesystem::is_directory(drive_c("WORK/DRAFTS")));
    EXPECT_EQ(name(), "Kept.doc") << "the name being saved stays";
    // A start index of -1 searches the whole list box, and LB_ERR means no entry matched. The list
    // must have been read again after the directory was made.
    EXPECT_NE(SendMessage(item(IDC_DIRECTORY_LIST), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                          reinterpret_cast<LPARAM>("drafts")),
              LB_ERR);

    // A cubbyhole made for this directory is chosen when the editor closes.
    click_button(IDC_SET_CUBBYHOLES);
    const HWND editor = window_called("Please Define Your Cubbyholes");
    ASSERT_NE(editor, 0);
    // The editor has a directory list of its own under the same id. Going up to the root and down
    // into work makes C:\WORK the directory of the cubbyhole added below.
    click_entry(IDC_DIRECTORY_LIST, "c:\\", true, editor);
    click_entry(IDC_DIRECTORY_LIST, "work", true, editor);
    type_into(IDC_CUBBYHOLE_NAME, "Work", editor);
    choose_in_combo(IDC_CUBBYHOLE_TYPE, "Documents", editor);
    choose_in_combo(IDC_SAVE_AS_TYPE, "WordPerfect 5.1", editor);
    click_button(IDC_ADD_CUBBYHOLE, editor);
    // The cubbyhole was taken by the Add button already; Cancel closes the editor without undoing
    // that, as the checks below show.
    click_button(IDCANCEL, editor);
    EXPECT_EQ(current_directory(), "c:\\work");
    EXPECT_EQ(cubbyhole(), "Work");
    EXPECT_EQ(types(), (Texts{"Word Document", "Word for Windows 6.0", "WordPerfect 5.1"}));
    // The converter is a doc type, so it keeps its third place in the list and is selected there
    // instead of being moved to the front.
    EXPECT_EQ(chosen_type(), "WordPerfect 5.1");
    EXPECT_EQ(name(), "Kept.doc");
}

TEST_F(SaveAsDialog, AboutAndHelp) {
    open_save_as();
    click_button(IDC_ABOUT);
    const HWND about = window_called("About VELM File Manager");
    ASSERT_NE(about, 0);
    std::vector<std::string> texts;
    // Collects the texts of all direct children, so the checks depend on what the box says and not
    // on its control ids.
    for (HWND child = GetWindow(about, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        texts.push_back(text_of(child));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "VELMFile 6.0"), texts.end());
    // The blank after \xAE also ends the hexadecimal escape; a digit or a letter from A to F
    // directly after it would be read as part of the character.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "The Word for Windows\xAE 6.0 File Manager"), texts.end());
    click_button(IDOK, about);
    EXPECT_FALSE(IsWindow(about));

    // Forgets earlier requests so that the count of one below belongs to this click.
    plat::user::clear_help_requests();
    click_button(IDC_HELP);
    ASSERT_EQ(plat::user::help_requests().size(), 1u);
    EXPECT_EQ(plat::user::help_requests()[0].command, HELP_CONTEXT);
    EXPECT_EQ(plat::user::help_requests()[0].data, 5);
}

}  // namespace
