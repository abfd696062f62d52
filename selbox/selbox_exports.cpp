// SELBOX's exports, its start routine and its exit procedure.
#include "current_place.h"
#include "dialog_buffers.h"
#include "dialogs.h"
#include "metzx_look.h"
#include "path_argument.h"
#include "path_parts.h"
#include "path_tests.h"
#include "selbox/selbox.h"
#include "trimming.h"
#include "win16/kernel.h"

namespace {

constexpr short kDone = 1;

// The library's one instance, kept for the dialogs' templates.
HINSTANCE g_instance = 0;

// "*" and the macro's extension, within the filter's 80 bytes.
void set_filter(selbox::DialogBuffers& buffers, const char* extension) {
    selbox::ExchangeBuffer given;
    given.assign(extension);
    buffers.filter.assign(selbox::filter_for(given.view()));
}

// Every dialog export remembers the caller's drive and directory, runs its
// dialog, hands the results out and then puts drive and directory back.
template <typename Dialog>
short run_keeping_place(HWND owner, Dialog run) {
    // This must stay a named object: a temporary would end, and put the place back, before the
    // dialog had run.
    const selbox::CurrentPlaceKeeper keeper;
    return static_cast<short>(run(g_instance, owner));
}

short macro_truth(bool value) { return value ? SELBOX_MACRO_TRUE : 0; }

// A null or overlong path counts as Missing, so ISFILE and ISDIRECTORY both answer 0 for it.
selbox::PathKind kind_of_argument(const char* path) {
    const auto name = selbox::file_name_argument(path);
    return name ? selbox::path_kind(name->data()) : selbox::PathKind::Missing;
}

}  // namespace

extern "C" {

// Windows calls this when it loads the library, and an answer of 0 would make that load fail. A
// missing METZX does not count as a failure, since load reports nothing.
int LibMain(HINSTANCE instance, WORD data_segment, WORD heap_size, LPSTR command_line) {
    g_instance = instance;
    selbox::metzx_look().load(instance);
    return 1;
}

// Windows calls this before the library goes away; the free here is the counterpart of the load in
// LibMain.
int WEP(int exit_type) {
    // At system exit every module is unloaded anyway; freeing METZX from
    // here would only race the system's own unloading.
    if (exit_type == WEP_FREE_DLL) selbox::metzx_look().free();
    g_instance = 0;
    return 1;
}

// A null text is skipped and the macro still gets 1, here as in LTRIM and RTRIM.
short TRIM(LPSTR text) {
    if (text != nullptr) selbox::trim(text);
    return kDone;
}

short LTRIM(LPSTR text) {
    if (text != nullptr) selbox::trim_left(text);
    return kDone;
}

short RTRIM(LPSTR text) {
    if (text != nullptr) selbox::trim_right(text);
    return kDone;
}

// A null name or one of more than 79 characters answers 0 before a probe file could be created.
short ISVALIDFILENAME(LPSTR name) {
    const auto converted = selbox::file_name_argument(name);
    return converted && selbox::is_valid_file_name(converted->data()) ? 1 : 0;
}

short ISFILE(LPSTR path) { return macro_truth(kind_of_argument(path) == selbox::PathKind::File); }

short ISDIRECTORY(LPSTR path) { return macro_truth(kind_of_argument(path) == selbox::PathKind::Directory); }

// The text does not pass through file_name_argument; check_drive makes its own null and length
// tests.
short CHECKDRIVE(LPSTR drive) { return selbox::check_drive(drive); }

}  // extern "C"

extern "C" {

// shown_path goes both ways: it can choose where the dialog opens and then receives the path shown
// at the end. A macro that passes the same buffer again therefore reopens where the last call
// ended. Both outputs are copied whatever the dialog answers.
short CHOOSEDIRBOX(HWND owner, LPSTR start_directory, LPSTR chosen_directory, LPSTR shown_path, LPSTR first_line,
                   LPSTR second_line, LPSTR caption) {
    selbox::DialogBuffers buffers;
    return run_keeping_place(owner, [&](HINSTANCE library, HWND window) {
        buffers.shown_path.assign(shown_path);
        // The copy made just above is what gets tested, so shown_path has to be assigned first.
        // With "C:\DATA" as the start and "c:\docs\old" as the shown path, the dialog opens in
        // c:\docs\old.
        buffers.start_directory.assign(buffers.shown_path.empty() ? start_directory : shown_path);
        buffers.first_text.assign(first_line);
        buffers.second_text.assign(second_line);
        buffers.caption.assign(caption);
        const int result = selbox::run_choose_directory(library, window, buffers);
        buffers.result_directory.copy_to(chosen_directory);
        buffers.shown_path.copy_to(shown_path);
        return result;
    });
}

// directory goes both ways, while file_name is only written and extension only read. Both outputs
// are copied out after Help and Cancel as well.
short CHOOSEFILEBOX(HWND owner, LPSTR start_path, WORD reserved, LPSTR button_text, LPSTR group_text,
                    LPSTR directory, LPSTR file_name, LPSTR extension, LPSTR caption) {
    selbox::DialogBuffers buffers;
    return run_keeping_place(owner, [&](HINSTANCE library, HWND window) {
        buffers.start_path.assign(start_path);
        buffers.result_directory.assign(directory);
        // A given directory replaces the whole start path, file name included:
        // "C:\DOCS\LETTER.DOC" with "C:\DATA\" opens in C:\DATA, and no name is left to preselect.
        if (!buffers.result_directory.empty()) buffers.start_path.assign(buffers.result_directory.view());
        buffers.first_text.assign(button_text);
        buffers.second_text.assign(group_text);
        buffers.caption.assign(caption);
        set_filter(buffers, extension);
        const int result = selbox::run_choose_file(library, window, buffers);
        buffers.result_directory.copy_to(directory);
        buffers.file_name.copy_to(file_name);
        return result;
    });
}

// Here target_directory goes both ways, and source_directory and file_name are only written.
// Unlike in CHOOSEFILEBOX, no directory argument replaces the start path: source_path alone
// decides it.
short COPYMOVEFILEBOX(HWND owner, LPSTR source_path, WORD reserved, LPSTR button_text, LPSTR source_directory,
                      LPSTR file_name, LPSTR target_directory, LPSTR extension, LPSTR caption) {
    selbox::DialogBuffers buffers;
    return run_keeping_place(owner, [&](HINSTANCE library, HWND window) {
        buffers.start_path.assign(source_path);
        buffers.first_text.assign(button_text);
        buffers.target_directory.assign(target_directory);
        buffers.caption.assign(caption);
        set_filter(buffers, extension);
        // The dialog fills the buffers, so the copies to the caller have to follow it.
        const int result = selbox::run_copy_move(library, window, buffers);
        buffers.source_directory.copy_to(source_directory);
        buffers.file_name.copy_to(file_name);
        buffers.target_directory.copy_to(target_directory);
        return result;
    });
}

}  // extern "C"
