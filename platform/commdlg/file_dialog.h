// One run of the Open or Save As dialog: the caller's record, what the
// dialog shows, and the dialog procedure that hands every message to the
// caller's hook first.
#pragma once

#include <string>
#include <vector>

#include "standard_template.h"
#include "win16/commdlg.h"
#include "win16/win16.h"

namespace plat::commdlg {

class FileDialog {
public:
    FileDialog(OPENFILENAME& record, DialogKind kind);
    ~FileDialog();
    FileDialog(const FileDialog&) = delete;
    FileDialog& operator=(const FileDialog&) = delete;

    static BOOL CALLBACK procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

    bool accepted() const { return accepted_; }
    DWORD error() const { return error_; }

private:
    static FileDialog* of(HWND dialog);

    // Messages (file_dialog_proc.cpp).
    BOOL handle(UINT message, WPARAM wParam, LPARAM lParam);
    BOOL initialize(HWND dialog, WPARAM focus);
    BOOL command(WORD id, WORD code);
    bool call_hook(UINT message, WPARAM wParam, LPARAM lParam, UINT* answer) const;
    void show_help();
    void end(bool accepted, DWORD error);

    // The lists (file_lists.cpp).
    void fill_type_list();
    void fill_file_list();
    void fill_directory_list();
    void fill_drive_list();
    void show_directory();
    void refresh_places();
    void file_selection_changed();
    void open_directory_entry(int index);
    void type_changed();
    void drive_changed();
    void notify_selection(int list_id, int index, WORD code) const;

    // The name box (name_box.cpp).
    void press_ok();
    bool go_to(const std::string& place);
    // The era's box for a drive without a disk; true when the user chose Retry.
    bool retry_drive_not_ready(const std::string& place);
    // The patterns in the name box, selected so that typing replaces them.
    void show_pattern();
    bool apply_pattern(const std::string& typed);
    void accept_one(const std::string& typed);
    void accept_many(const std::string& typed);
    std::string with_default_extension(const std::string& name) const;
    std::string default_extension() const;

    // Checks before a name is taken (file_checks.cpp).
    bool checks_pass(const std::string& full);
    bool share_allows(const std::string& full);
    int tell(const std::string& text, UINT type);
    void refocus_name_box();

    // The caller's buffers (results.cpp).
    void finish(const std::string& result, std::size_t name_at, bool single);
    bool store_results(const std::string& result, std::size_t name_at, bool single);
    DWORD chosen_filter_number() const;

    HWND item(int id) const { return GetDlgItem(dialog_, id); }
    std::string item_text(int id) const;
    void set_item_text(int id, const std::string& text) const;
    bool flag(DWORD f) const { return (record_.Flags & f) != 0; }

    OPENFILENAME& record_;
    DialogKind kind_;
    HWND dialog_ = 0;
    std::string pattern_;  // the patterns the file list shows, ";" between
    bool accepted_ = false;
    DWORD error_ = 0;
    UINT file_ok_message_;
    UINT selection_message_;
    UINT share_message_;
    UINT help_message_;
};

}  // namespace plat::commdlg
