// The cubbyhole editor and the file type editor on the test desktop, run
// from the File Manager, with every message of their own.
#include "velmfile_desktop.h"

namespace {

using velmfile_test::FileManagerDesktop;
namespace ui = velm::testing::ui;

// Each test begins with the File Manager open in C:\WINWORD\DOCS. The editors are windows of their
// own that share control ids with it, such as IDC_CUBBYHOLE_LIST, so the helpers take the editor's
// handle to say whose control is meant.
class Editors : public FileManagerDesktop {
protected:
    void SetUp() override {
        FileManagerDesktop::SetUp();
        // The settings have to be there before the File Manager opens, as it takes its starting
        // directory from them.
        settings("[VELM File Open]\r\nLastDir=C:\\WINWORD\\DOCS\r\n");
        open_file_manager();
    }
    // EXPECT_NE notes a failure but lets the test run on with a handle of 0, so the callers assert
    // on the result before they use it.
    HWND open_editor(int button, const char* caption) {
        click_button(button);
        const HWND editor = window_called(caption);
        EXPECT_NE(editor, 0) << caption;
        return editor;
    }
    static std::string editor_text(HWND editor, int id) { return text_of(GetDlgItem(editor, id)); }
    static bool enabled(HWND editor, int id) { return IsWindowEnabled(GetDlgItem(editor, id)) != 0; }
};

TEST_F(Editors, CubbyholesAreAddedChangedAndRemovedWithTheirTypes) {
    const HWND editor = open_editor(IDC_SET_CUBBYHOLES, "Please Define Your Cubbyholes");
    ASSERT_NE(editor, 0);
    // SetUp's settings name no cubbyholes, so these three are what the editor offers by itself.
    EXPECT_EQ(ui::list_items(GetDlgItem(editor, IDC_CUBBYHOLE_LIST)),
              (std::vector<std::string>{"Autosave Files", "Documents", "User Templates"}));
    EXPECT_EQ(editor_text(editor, IDC_CUBBYHOLE_NAME), "Autosave Files") << "the first is shown";
    EXPECT_EQ(editor_text(editor, IDC_CURRENT_DIRECTORY), "c:\\winword\\autosave");
    EXPECT_EQ(editor_text(editor, IDC_SAVE_AS_TYPE), "Word Document");
    EXPECT_EQ(editor_text(editor, IDC_SAVE_AS_EXTENSION), "<- Default Ext");
    EXPECT_EQ(ui::combo_items(GetDlgItem(editor, IDC_SAVE_AS_TYPE)).size(), 7u) << "the built-in types";
    // With OK hidden, the test ends this editor with IDCANCEL, and the changes made until then are
    // kept all the same.
    for (int hidden : {IDC_FILE_NAME, IDC_FILE_LIST, IDC_TYPE_LIST, IDOK})
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(editor, hidden))) << hidden;

    // Names are compared without regard to case: DOCUMENTS meets the Documents already listed.
    type_into(IDC_CUBBYHOLE_NAME, "DOCUMENTS", editor);
    click_button(IDC_ADD_CUBBYHOLE, editor);
    EXPECT_EQ(take_message(), "This Cubbyhole already exists. Please type a unique name.");

    // The new cubbyhole takes the directory the editor stands in, so the editor is walked there
    // first: to the root, then down to work. The path saved at the end is therefore C:\WORK.
    click_entry(IDC_DIRECTORY_LIST, "c:\\", true, editor);
    click_entry(IDC_DIRECTORY_LIST, "work", true, editor);
    type_into(IDC_CUBBYHOLE_NAME, "Work", editor);
    choose_in_combo(IDC_SAVE_AS_TYPE, "Text Only", editor);
    choose_in_combo(IDC_SAVE_AS_EXTENSION, "None", editor);
    click_button(IDC_ADD_CUBBYHOLE, editor);
    EXPECT_EQ(ui::list_items(GetDlgItem(editor, IDC_CUBBYHOLE_LIST)),
              (std::vector<std::string>{"Autosave Files", "Documents", "User Templates", "Work"}));

    // A change keeps the names apart as an addition does: of two cubbyholes
    // with one name the second could never be chosen, and the next start
    // would drop it. Its own name, in another case, it may take.
    click_entry(IDC_CUBBYHOLE_LIST, "Work", false, editor);
    // Choosing an entry brings back the type and extension stored with it. It also makes Work the
    // entry that the changes below apply to.
    EXPECT_EQ(editor_text(editor, IDC_SAVE_AS_TYPE), "Text Only");
    EXPECT_EQ(editor_text(editor, IDC_SAVE_AS_EXTENSION), "None");
    // A null message means that the change is accepted without a box; `listed` is the whole list
    // expected after the attempt.
    struct Change {
        const char* name;
        const char* message;
        std::vector<std::string> listed;
    };
    // The rows build on each other, so their order counts. The refused one leaves Work as it was,
    // the next changes its case, and the last starts from WORK. Nothing is clicked again in
    // between, so the changed entry has to stay chosen even as its new name moves it from fourth
    // to third place in the sorted list.
    const Change changes[] = {
        {"documents", "This Cubbyhole already exists. Please type a unique name.",
         {"Autosave Files", "Documents", "User Templates", "Work"}},
        {"WORK", nullptr, {"Autosave Files", "Documents", "User Templates", "WORK"}},
        {"Projects", nullptr, {"Autosave Files", "Documents", "Projects", "User Templates"}},
    };
    for (const Change& c : changes) {
        type_into(IDC_CUBBYHOLE_NAME, c.name, editor);
        click_button(IDC_CHANGE_CUBBYHOLE, editor);
        if (c.message) {
            EXPECT_EQ(take_message(), c.message) << c.name;
        }
        EXPECT_EQ(ui::list_items(GetDlgItem(editor, IDC_CUBBYHOLE_LIST)), c.listed) << c.name;
    }
    click_entry(IDC_CUBBYHOLE_LIST, "User Templates", false, editor);
    click_button(IDC_REMOVE_CUBBYHOLE, editor);
    EXPECT_EQ(ui::list_items(GetDlgItem(editor, IDC_CUBBYHOLE_LIST)).size(), 3u);

    click_button(IDCANCEL, editor);
    EXPECT_FALSE(IsWindow(editor));
    // The editor was walked to c:\work in the meantime, so the directory has to be put back when
    // it closes.
    EXPECT_EQ(current_directory(), "c:\\winword\\docs") << "the File Manager's place comes back";
    EXPECT_EQ(list(IDC_CUBBYHOLE_LIST), (std::vector<std::string>{"Autosave Files", "Documents", "Projects"}));
    // The File Manager and then Word are closed before the settings are read, so the text is what
    // a whole run leaves behind.
    close_file_manager();
    close_word();
    const std::string saved = settings_text();
    // The five lines are looked for as one piece, so their order and line ends count as well as
    // their values. Projects keeps number 4 though it is now listed third: the numbers do not
    // follow the sorted list.
    EXPECT_NE(saved.find("CubbieName4=Projects\r\nCubbiePath4=C:\\WORK\r\nCubbieFilter4=0\r\nCubbieSaveAsExtension4=-2\r\n"
                         "CubbieSaveAsConverter4=Text Only\r\n"),
              std::string::npos)
        << saved;
}

TEST_F(Editors, FileTypesAndExtensionsWithTheirLimits) {
    const HWND editor = open_editor(IDC_SET_TYPES, "Please Define Your File Types");
    ASSERT_NE(editor, 0);
    const HWND types = GetDlgItem(editor, IDC_TYPES);
    const HWND extensions = GetDlgItem(editor, IDC_EXTENSIONS);
    EXPECT_EQ(ui::list_items(types), (std::vector<std::string>{"All Files"}));
    EXPECT_EQ(ui::list_items(extensions), (std::vector<std::string>{"*"}));
    // "All Files" can be neither removed nor renamed, nor its extensions edited.
    for (int id : {IDC_ADD_EXTENSION, IDC_REMOVE_EXTENSION, IDC_RENAME_EXTENSION, IDC_REMOVE_TYPE, IDC_RENAME_TYPE,
                   IDC_EXTENSION})
        EXPECT_FALSE(enabled(editor, id)) << id;

    type_into(IDC_TYPE_NAME, "Letters", editor);
    click_button(IDC_ADD_TYPE, editor);
    EXPECT_EQ(ui::list_items(types), (std::vector<std::string>{"All Files", "Letters"}));
    // The type just added becomes the chosen one, and with it the extension buttons come to life.
    EXPECT_EQ(SendMessage(types, LB_GETCURSEL, 0, 0), 1);
    EXPECT_TRUE(enabled(editor, IDC_ADD_EXTENSION));
    type_into(IDC_TYPE_NAME, "letters", editor);
    click_button(IDC_ADD_TYPE, editor);
    EXPECT_EQ(take_message(), "This Filter is already installed");
    type_into(IDC_TYPE_NAME, "All Files", editor);
    click_button(IDC_RENAME_TYPE, editor);
    EXPECT_EQ(take_message(), "Cannot rename Filter to an already installed filter");

    // The type name is typed anew in each round because the extension goes to the type named in
    // the box, where the refused rename has left "All Files". An accepted extension empties its
    // own box.
    for (int n = 1; n <= 12; ++n) {
        type_into(IDC_TYPE_NAME, "Letters", editor);
        type_into(IDC_EXTENSION, "l" + std::to_string(n), editor);
        click_button(IDC_ADD_EXTENSION, editor);
        EXPECT_EQ(editor_text(editor, IDC_EXTENSION), "") << n;
    }
    EXPECT_EQ(ui::list_items(extensions).size(), 12u);
    // l1 is a duplicate as well, but the limit is tested first, so the message is about the
    // number.
    type_into(IDC_EXTENSION, "l1", editor);
    click_button(IDC_ADD_EXTENSION, editor);
    EXPECT_EQ(take_message(), "The maximum number of Extensions (12) is already presnt.");

    // An extension for a type that is only typed makes the type first.
    type_into(IDC_TYPE_NAME, "Memos", editor);
    type_into(IDC_EXTENSION, "mem", editor);
    click_button(IDC_ADD_EXTENSION, editor);
    EXPECT_EQ(ui::list_items(types), (std::vector<std::string>{"All Files", "Letters", "Memos"}));
    EXPECT_EQ(ui::list_items(extensions), (std::vector<std::string>{"mem"}));
    // Extensions too are compared without regard to case.
    type_into(IDC_EXTENSION, "MEM", editor);
    click_button(IDC_ADD_EXTENSION, editor);
    EXPECT_EQ(take_message(), "This Extension is already installed");
    // Removing the last extension empties the box.
    click_entry(IDC_EXTENSIONS, "mem", false, editor);
    EXPECT_EQ(editor_text(editor, IDC_EXTENSION), "mem");
    click_button(IDC_REMOVE_EXTENSION, editor);
    EXPECT_TRUE(ui::list_items(extensions).empty());
    EXPECT_EQ(editor_text(editor, IDC_EXTENSION), "");

    // All Files, Letters and Memos are there already; Type 4 to Type 31 add 28 more, which makes
    // 31.
    for (int n = 4; n <= 31; ++n) {
        type_into(IDC_TYPE_NAME, "Type " + std::to_string(n), editor);
        click_button(IDC_ADD_TYPE, editor);
    }
    EXPECT_EQ(ui::list_items(types).size(), 31u);
    type_into(IDC_TYPE_NAME, "Type 32", editor);
    click_button(IDC_ADD_TYPE, editor);
    EXPECT_EQ(take_message(), "The maximum number of Filters (32) is already presnt.");

    click_button(IDOK, editor);
    EXPECT_FALSE(IsWindow(editor));
    // Memos lost its one extension and Type 4 to Type 31 never had any, so the File Manager's list
    // leaves them out.
    EXPECT_EQ(combo(IDC_TYPE_LIST), (std::vector<std::string>{"All Files", "Letters"}))
        << "the types with extensions, at once";
}

}  // namespace
