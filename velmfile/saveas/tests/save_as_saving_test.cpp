// What the Save As dialog has Word do: the summary given before the save
// with Word's own summary prompt held off, the document saved in the
// format of the chosen type's name, the File Manager showing the title of
// a document saved this way; and the runs that save nothing.
#include <cctype>

#include "platform/beeps.h"
#include "save_as_desktop.h"

namespace {

using velmfile_test::SaveAsDesktop;
namespace formats = winword::formats;
namespace ui = velm::testing::ui;

// Both helpers of the fixture send this command; the mode of the field and the flag passed to
// send_to_word decide whether the option is read or set.
constexpr WORD kSaveOptions = 209;
constexpr WORD kSummaryPromptField = 55;

class SaveAsSaving : public SaveAsDesktop {
protected:
    // Field 55 of Word's save options: Word asks for the summary at a first save.
    short summary_prompt() {
        // The field is added in read-back mode, so Word writes the current setting into the first
        // argument of the buffer, and the read-only flag keeps the command from changing any
        // option.
        WordCommandBuffer buffer;
        InitWordCommand(&buffer, kWordTypeNone, nullptr, 0);
        AddShortField(&buffer, 0, kSummaryPromptField, kWordModeReadBack);
        // EXPECT and not ASSERT, because a fatal GoogleTest assertion can stand only in a function
        // that returns void.
        EXPECT_EQ(send_to_word(kSaveOptions, buffer, kWordOptionsReadOnly), 0);
        return buffer.arguments[0].value.short_value;
    }
    void set_summary_prompt(short on) {
        WordCommandBuffer buffer;
        InitWordCommand(&buffer, kWordTypeNone, nullptr, 0);
        AddShortField(&buffer, on, kSummaryPromptField, kWordModeGive);
        ASSERT_EQ(send_to_word(kSaveOptions, buffer), 0);
    }
    // Clicks into the document window first so that the typed keys go there. A failed ASSERT
    // leaves this helper but not the test that called it, which goes on with its next line.
    void type_in_document(const std::string& typed) {
        const HWND document = ui::find_by_class("OpusDoc");
        ASSERT_NE(document, 0);
        ui::click(document, POINT{30, 14});
        ui::type(typed);
        pump();
    }
    static std::string lower(std::string text) {
        // The cast to unsigned char is needed because std::tolower is undefined for a negative
        // char, which any character above 127 can be.
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }
    static formats::ReadResult saved(const std::string& dos_path) { return formats::read_document(dos_path.c_str()); }
};

TEST_F(SaveAsSaving, TheSummaryReachesWordBeforeTheDocumentIsSaved) {
    start_word();
    // With the prompt off, Word would not ask in any case and the test would prove nothing. It
    // must be on before the save, and it must read 1 again at the end.
    set_summary_prompt(1);
    type_in_document("Minutes");
    open_save_as();
    click_entry(IDC_CUBBYHOLE_LIST, "Reports");
    type_into(IDC_TITLE, "Minutes of the meeting");
    type_into(IDC_SUBJECT, "The budget");
    type_into(IDC_AUTHOR, "Jones");
    type_into(IDC_KEYWORDS, "money");
    type_into(IDC_COMMENTS, "Draft");
    save();
    ASSERT_EQ(dialog, 0) << "the name is taken";
    EXPECT_EQ(window_called("Summary Info"), 0) << "Word does not ask for the summary it was given";
    const formats::ReadResult file = saved("C:\\REPORTS\\DOC1.DOC");
    ASSERT_TRUE(file.ok()) << file.message;
    EXPECT_EQ(file.format, formats::Format::Word6);
    // The five strings stand in the order title, subject, author, keywords, comments, the order in
    // which the fields were filled in above.
    EXPECT_EQ(file.content.summary, (formats::Summary{"Minutes of the meeting", "The budget", "Jones", "money", "Draft"}));
    EXPECT_EQ(lower(word_title()), "word - doc1.doc");
    EXPECT_EQ(summary_prompt(), 1) << "Word's summary prompt is as it was";
}

// The round trip: a document saved through VELMFILE with a title is listed
// by that title in the File Manager, and its Giblets show it.
TEST_F(SaveAsSaving, TheFileManagerShowsTheTitleOfADocumentSavedThroughVelmfile) {
    settings_with("ShowTitles=1\r\n");
    open_save_as();
    type_into(IDC_TITLE, "Quarterly figures");
    type_into(IDC_AUTHOR, "Smith");
    save();
    ASSERT_EQ(dialog, 0);
    open_file_manager();
    EXPECT_EQ(current_directory(), "c:\\work");
    // The leading blank is part of the text compared, not a slip.
    EXPECT_EQ(shown_title("doc1.doc"), " Quarterly figures");
    select_file("doc1.doc");
    // The line joins the format in brackets, the title and the author. The fields left empty in
    // the dialog add nothing to it.
    EXPECT_EQ(text(IDC_SUMMARY_LINE), "(Word 6.0) Quarterly figures, Smith");
}

// The format number comes from the chosen type's name, not from its place
// in a list that a cubbyhole cut down.
TEST_F(SaveAsSaving, TheFormatIsTheChosenTypesWhereverItStandsInTheList) {
    struct Case {
        const char* cubbyhole;
        const char* type;
        const char* extension;
        const char* file;
        formats::Format format;
    };
    // Positions and format numbers differ on purpose. In Notes, Text Only has index 1 while its
    // built-in number is 2. In Letters, Word for Windows 6.0 has index 2, which would mean Text
    // Only if the index were sent, and Rich Text Format has index 0 but number 6.
    const Case cases[] = {
        {"Notes", "Text Only", "txt", "C:\\NOTES\\DOC1.TXT", formats::Format::Text},
        {"Letters", "Word for Windows 6.0", velmfile::kDefaultExtensionEntry, "C:\\WINWORD\\DOCS\\DOC1.DOC",
         formats::Format::Word6},
        {"Letters", "Rich Text Format", velmfile::kDefaultExtensionEntry, "C:\\WINWORD\\DOCS\\DOC1.RTF",
         formats::Format::Rtf},
    };
    start_word();
    type_in_document("Hello");
    // The same document is saved three times, so each run starts in the directory and with the
    // name the last one left. Notes starts on None, which is why its row has to choose txt to get
    // DOC1.TXT.
    for (const Case& c : cases) {
        open_save_as();
        click_entry(IDC_CUBBYHOLE_LIST, c.cubbyhole);
        choose_in_combo(IDC_TYPE_LIST, c.type);
        choose_in_combo(IDC_SAVE_AS_EXTENSION, c.extension);
        save();
        ASSERT_EQ(dialog, 0) << c.type;
        const formats::ReadResult file = saved(c.file);
        ASSERT_TRUE(file.ok()) << c.type << ": " << file.message;
        EXPECT_EQ(file.format, c.format) << c.type;
        ASSERT_FALSE(file.content.paragraphs.empty()) << c.type;
        EXPECT_EQ(file.content.paragraphs[0].text, "Hello") << c.type;
    }

    // A converter Word cannot write: Word says so, and the file it would
    // have replaced is left as it was.
    open_save_as();
    choose_in_combo(IDC_TYPE_LIST, "WordPerfect 5.1");
    EXPECT_EQ(name(), "doc1.doc");
    save();
    take_message(IDYES, "VELM File Save As");
    EXPECT_EQ(take_message(IDOK, "Save As"), "The stand-in cannot save in the format WordPerfect 5.1.");
    // Still the Word 6 file of the second row: agreeing to replace it must not destroy it when
    // Word then fails to write.
    EXPECT_EQ(saved("C:\\WINWORD\\DOCS\\DOC1.DOC").format, formats::Format::Word6);
}

TEST_F(SaveAsSaving, ATypeWordDoesNotKnowIsRefusedWithAMessage) {
    // The cubbyhole points at C:\WORK, where an unsaved document starts, so it is chosen as the
    // dialog opens and no click is needed.
    settings_with("", "CubbieName5=Old\r\nCubbiePath5=C:\\WORK\r\nCubbieFilter5=1\r\nCubbieSaveAsConverter5=Ami Pro 3.0\r\n", 1);
    open_save_as();
    EXPECT_EQ(cubbyhole(), "Old");
    EXPECT_EQ(chosen_type(), "Ami Pro 3.0") << "a converter no list has comes first";
    // A converter found in no list has no known extension, so the name ends in its dot. That dot
    // lets Word Document make it DOC1.DOC further down.
    EXPECT_EQ(name(), "Doc1.");
    save();
    EXPECT_EQ(take_message(), "Word does not know the file type \"Ami Pro 3.0\". Please choose another type to save as.");
    EXPECT_NE(dialog, 0) << "the dialog stays";
    choose_in_combo(IDC_TYPE_LIST, "Word Document");
    save();
    EXPECT_EQ(dialog, 0);
    EXPECT_EQ(saved("C:\\WORK\\DOC1.DOC").format, formats::Format::Word6);
}

TEST_F(SaveAsSaving, ReplacingAFileIsAskedFirst) {
    // Plain text that is no Word document, so finding the Word 6 format at the end proves the file
    // was really replaced.
    write_file(drive_c("REPORTS/DOC1.DOC"), "the old file");
    open_save_as();
    click_entry(IDC_CUBBYHOLE_LIST, "Reports");
    save();
    // Answering No must leave both the dialog and the old file as they are, so that the same save
    // can be tried again below.
    EXPECT_EQ(take_message(IDNO, "VELM File Save As"), "c:\\reports\\doc1.doc already exists.\nDo you want to replace it?");
    EXPECT_NE(dialog, 0);
    EXPECT_EQ(read_file(drive_c("REPORTS/DOC1.DOC")), "the old file");
    save();
    take_message(IDYES, "VELM File Save As");
    EXPECT_FALSE(IsWindow(dialog));
    // The dialog closes only once the question is answered, after save() has returned, so the test
    // clears the handle itself.
    dialog = 0;
    EXPECT_EQ(saved("C:\\REPORTS\\DOC1.DOC").format, formats::Format::Word6);
}

TEST_F(SaveAsSaving, CancelSendsNothingToWordAndLastDirIsTheDirectoryShownLast) {
    open_save_as();
    type_into(IDC_TITLE, "Never given");
    click_entry(IDC_CUBBYHOLE_LIST, "Reports");
    click_button(IDCANCEL);
    EXPECT_FALSE(IsWindow(dialog));
    dialog = 0;
    // Cancel must leave no trace in three places: no file in the directory shown, no change to
    // Word's title, and no summary handed to Word. The directory alone is remembered.
    EXPECT_TRUE(std::filesystem::is_empty(drive_c("REPORTS")));
    EXPECT_EQ(word_title(), "Word - Document1");
    open_save_as();
    EXPECT_EQ(text(IDC_TITLE), "") << "Word's summary is as it was";
    EXPECT_EQ(current_directory(), "c:\\reports") << "the next run starts in LastDir";
    click_button(IDCANCEL);
    dialog = 0;
    // The settings are checked once Word is closed. The dialog shows the directory as c:\reports,
    // while the file holds it in capitals.
    close_word();
    EXPECT_NE(settings_text().find("LastDir=C:\\REPORTS\r\n"), std::string::npos) << settings_text();
}

TEST_F(SaveAsSaving, ACubbyholeWhoseDirectoryIsGoneIsNeverSavedTo) {
    settings_with("", "CubbieName5=Gone\r\nCubbiePath5=C:\\GONE\r\n", 1);
    open_save_as();
    // Clicking is enough to test this: the directory must not be created, the dialog must stay
    // open, and both the name and the directory must return to what they were before the click.
    click_entry(IDC_CUBBYHOLE_LIST, "Gone");
    EXPECT_TRUE(IsWindow(dialog));
    EXPECT_FALSE(std::filesystem::exists(drive_c("GONE")));
    EXPECT_EQ(name(), "Doc1.doc") << "the name being saved is back";
    EXPECT_EQ(current_directory(), "c:\\work");
}

TEST_F(SaveAsSaving, ASecondWordIsTurnedAwayAndWithoutADocumentThereIsABeep) {
    start_word();
    const HWND second = start_word();
    open_save_as();
    // The first Word still has its Save As dialog open, and that one dialog blocks both commands
    // of the second Word.
    choose_in_file_menu(second, "VELM File Save As...");
    EXPECT_EQ(take_message(), "Another Instance of Word is currently using the VELM File Manager");
    choose_file_manager(second);
    EXPECT_EQ(take_message(), "Another Instance of Word is currently using the VELM File Manager");
    click_button(IDCANCEL);
    dialog = 0;

    // Closes the document of each Word started, so the command below finds nothing to save.
    for (HWND w : words) choose_in_file_menu(w, "&Close");
    plat::user::clear_beeps();
    // The command is called through the function VELMFILE exports, not through a menu.
    const auto command = ProcPointerAs<short()>(GetProcAddress(GetModuleHandle("VELMFILE"), "VELMFILESAVEAS"));
    ASSERT_NE(command, nullptr);
    command();
    pump();
    ASSERT_EQ(plat::user::beeps().size(), 1u) << "nothing to save";
    EXPECT_EQ(plat::user::beeps()[0].type, 0u);
    EXPECT_EQ(ui::find_by_caption("VELM File Save As"), 0);
    // The File Manager opening in the second Word shows that neither the cancelled dialog nor the
    // beep left VELMFILE marked as in use.
    choose_in_file_menu(second, "VELM File Manager");
    EXPECT_NE(ui::find_by_caption("VELM File Manager"), 0) << "VELMFILE is free";
}

}  // namespace
