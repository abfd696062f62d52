// The Save As dialog in the word-processor stand-in on the test desktop: a
// root with file types, cubbyholes and three converters, documents opened
// in Word through the File Manager, and "VELM File Save As..." chosen from
// Word's File menu.
#pragma once

#include <string>

#include "saveas/extension_list.h"
#include "saveas/save_as_ids.h"
#include "tests/velmfile_desktop.h"

namespace velmfile_test {

inline constexpr const char* kConverters =
    "[MSWord Text Converters]\r\nWord6=Word for Windows 6.0, C:\\WINWORD\\WORD6.CNV, doc\r\n"
    "WordPerfect=WordPerfect 5.1, C:\\WINWORD\\WPFT5.CNV, doc\r\nWrite=Windows Write, C:\\WINWORD\\WRITE.CNV, wri\r\n";

// Four file types and four cubbyholes: Letters keeps documents and saves
// RTF; Reports keeps documents and saves Word documents; Notes keeps text
// and saves Write files without an extension; Anything keeps every file
// (its type lists "*" before "doc") and saves RTF with the extension doc.
inline constexpr const char* kFileTypes =
    "NumFilters=4\r\nFilter1=All Files\r\nFilter2=Documents\r\nFilter3=Texts\r\nFilter4=Mixed\r\n"
    "[All Files]\r\nNumExtensions=1\r\nExtension1=*\r\n[Documents]\r\nNumExtensions=1\r\nExtension1=doc\r\n"
    "[Texts]\r\nNumExtensions=2\r\nExtension1=txt\r\nExtension2=asc\r\n"
    "[Mixed]\r\nNumExtensions=2\r\nExtension1=*\r\nExtension2=doc\r\n";
inline constexpr int kCubbyholes = 4;
inline constexpr const char* kCubbyholeEntries =
    "CubbieName1=Letters\r\nCubbiePath1=C:\\WINWORD\\DOCS\r\nCubbieFilter1=1\r\n"
    "CubbieSaveAsConverter1=Rich Text Format\r\nCubbieSaveAsExtension1=-1\r\n"
    "CubbieName2=Reports\r\nCubbiePath2=C:\\REPORTS\r\nCubbieFilter2=1\r\n"
    "CubbieSaveAsConverter2=Word Document\r\nCubbieSaveAsExtension2=-1\r\n"
    "CubbieName3=Notes\r\nCubbiePath3=C:\\NOTES\r\nCubbieFilter3=2\r\n"
    "CubbieSaveAsConverter3=Windows Write\r\nCubbieSaveAsExtension3=-2\r\n"
    "CubbieName4=Anything\r\nCubbiePath4=C:\\ANY\r\nCubbieFilter4=3\r\n"
    "CubbieSaveAsConverter4=Rich Text Format\r\nCubbieSaveAsExtension4=1\r\n";

class SaveAsDesktop : public FileManagerDesktop {
protected:
    void SetUp() override {
        FileManagerDesktop::SetUp();
        write_file(drive_c("WINDOWS/WINWORD6.INI"), std::string(kWordSettings) + kConverters);
        for (const char* folder : {"REPORTS", "NOTES", "ANY"}) std::filesystem::create_directories(drive_c(folder));
        settings_with();
    }
    // The settings file: LastDir C:\WORK, `keys` more of the main section,
    // the file types, the four cubbyholes and `more` entries of cubbyholes
    // numbered from 5.
    void settings_with(const std::string& keys = "", const std::string& more = "", int more_count = 0) {
        settings("[VELM File Open]\r\nLastDir=C:\\WORK\r\n" + keys + kFileTypes + "[Cubbyholes]\r\nNumCubbies=" +
                 std::to_string(kCubbyholes + more_count) + "\r\n" + kCubbyholeEntries + more);
    }

    void open_save_as() {
        if (!word) start_word();
        choose_in_file_menu(word, "VELM File Save As...");
        dialog = ui::find_by_caption("VELM File Save As");
        ASSERT_NE(dialog, 0) << "the Save As dialog is open";
    }
    // "&Save File": the dialog ends when the name is taken.
    void save() {
        click_button(IDOK);
        if (!IsWindow(dialog)) dialog = 0;
    }
    // Opens a file in Word with the File Manager, as a user would.
    void open_in_word(const std::string& directory, const std::string& file) {
        if (!word) start_word();
        open_file_manager();
        type_into(IDC_FILE_NAME, directory + "\\" + file);
        click_button(IDOK);
        ASSERT_FALSE(IsWindow(dialog)) << "the file is opened";
        dialog = 0;
    }
    std::string word_title() const { return text_of(word); }

    std::string name() const { return text(IDC_FILE_NAME); }
    std::string chosen_type() const { return text(IDC_TYPE_LIST); }
    std::string chosen_extension() const { return text(IDC_SAVE_AS_EXTENSION); }
    std::vector<std::string> types() const { return combo(IDC_TYPE_LIST); }
    std::vector<std::string> extensions() const { return combo(IDC_SAVE_AS_EXTENSION); }
    std::string cubbyhole() const {
        const HWND list = item(IDC_CUBBYHOLE_LIST);
        const LRESULT selected = SendMessage(list, LB_GETCURSEL, 0, 0);
        return selected < 0 ? "" : ui::list_items(list)[static_cast<std::size_t>(selected)];
    }
};

// The ten types in their order: the built-in ones, then the converters.
inline const std::vector<std::string> kEveryType = {
    "Word Document",    "Document Template",           "Text Only",        "Text Only with Line Breaks",
    "MS-DOS Text",      "MS-DOS Text with Line Breaks", "Rich Text Format", "Word for Windows 6.0",
    "WordPerfect 5.1", "Windows Write"};

}  // namespace velmfile_test
