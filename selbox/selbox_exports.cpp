// SELBOX's exports, its start routine and its exit procedure.
#include "path_argument.h"
#include "path_tests.h"
#include "selbox/selbox.h"
#include "trimming.h"
#include "win16/kernel.h"

namespace {

constexpr short kDone = 1;

// The library's one instance, kept for the dialogs' templates.
HINSTANCE g_instance = 0;

short macro_truth(bool value) { return value ? SELBOX_MACRO_TRUE : 0; }

selbox::PathKind kind_of_argument(const char* path) {
    const auto name = selbox::file_name_argument(path);
    return name ? selbox::path_kind(name->data()) : selbox::PathKind::Missing;
}

}  // namespace

extern "C" {

int LibMain(HINSTANCE instance, WORD data_segment, WORD heap_size, LPSTR command_line) {
    g_instance = instance;
    return 1;
}

int WEP(int exit_type) {
    g_instance = 0;
    return 1;
}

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

short ISVALIDFILENAME(LPSTR name) {
    const auto converted = selbox::file_name_argument(name);
    return converted && selbox::is_valid_file_name(converted->data()) ? 1 : 0;
}

short ISFILE(LPSTR path) { return macro_truth(kind_of_argument(path) == selbox::PathKind::File); }

short ISDIRECTORY(LPSTR path) { return macro_truth(kind_of_argument(path) == selbox::PathKind::Directory); }

short CHECKDRIVE(LPSTR drive) { return selbox::check_drive(drive); }

}  // extern "C"
