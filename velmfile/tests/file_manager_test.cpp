// The File Manager dialog on the test desktop: cubbyholes, types, titles,
// the status line and information panel, "Keep It Simple", floppy drives,
// and the way it starts and ends.
#include "velmfile_desktop.h"

namespace {

using velmfile_test::FileManagerDesktop;

TEST_F(FileManagerDesktop, Smoke) {
    document("C:\\WINWORD\\DOCS\\MEMO.DOC", "Memo", "Smith");
    document("C:\\WINWORD\\DOCS\\REPORT.DOC", "The quarterly report of the year", "Jones");
    write_file(drive_c("WINWORD/DOCS/NOTES.TXT"), "Some notes\r\n");
    settings("[VELM File Open]\r\nShowTitles=1\r\nLastDir=C:\\WINWORD\\DOCS\r\n");
    open_file_manager();
    pump();
    std::filesystem::create_directories(screenshot_folder());
    plat::gdi::save_screen_png(screenshot_folder() / "velmfile_smoke.png");
    printf("dir [%s]\n", current_directory().c_str());
    for (auto& s : list(IDC_FILE_LIST)) printf("file [%s] title [%s]\n", s.c_str(), shown_title(s).c_str());
    for (auto& s : list(IDC_CUBBYHOLE_LIST)) printf("cubby [%s]\n", s.c_str());
    for (auto& s : combo(IDC_TYPE_LIST)) printf("type [%s]\n", s.c_str());
    select_file("memo.doc");
    printf("status [%s]\nsummary [%s]\ntext [%s]\n", text(IDC_STATUS_LINE).c_str(), text(IDC_SUMMARY_LINE).c_str(), text(IDC_DOCUMENT_TEXT).c_str());
    plat::gdi::save_screen_png(screenshot_folder() / "velmfile_smoke2.png");
}

}  // namespace
