/*
 * Shows the facts of the file named in the name box, at each change of the box or once on request.
 * Both ways end in show_information; manual_information in the shared state decides whether a
 * change of the box gets that far.
 */
#include "dialog/status_line.h"

#include <string>

#include "dialog/dialog_helpers.h"
#include "dialog/dialog_ids.h"
#include "dos_files.h"
#include "addin/file_manager_state.h"
#include "documents/information_panel.h"
#include "addin/library_calls.h"
#include "addin/load_text.h"
#include "addin/string_ids.h"
#include "velmdos/velmdos.h"

namespace velmfile {

namespace {

constexpr char kFileInUse[] = "File may be in use by Word or another application.";
constexpr LONG kBytesPerKilobyte = 1024;

void show_status(HWND dialog, const std::string& path) {
    const LONG length = file_length(path.c_str());
    char date[VELMDOS_DATE_ROOM] = "";
    char time[VELMDOS_TIME_ROOM] = "";
    const auto date_time = library_calls().dos.get_file_date_time;
    if (length < 0 || !date_time || date_time(path.c_str(), date, time) != 0) {
        SetDlgItemText(dialog, IDC_STATUS_LINE, kFileInUse);
        return;
    }
    LONG kilobytes = length / kBytesPerKilobyte;
    // Whole kilobytes, rounded down but at least 1 for a file with content: 500 bytes show 1, 2047
    // show 1, 2048 show 2, and an empty file shows 0.
    if (kilobytes == 0 && length > 0) kilobytes = 1;
    char line[kWsprintfLimit];
    wsprintf(line, LoadText(kTextStatusLine), name_part(path).c_str(), date, time, static_cast<long>(length),
             static_cast<long>(kilobytes));
    SetDlgItemText(dialog, IDC_STATUS_LINE, line);
}

void show_information(HWND dialog) {
    const std::string path = path_in_current_directory(control_text(dialog, IDC_FILE_NAME));
    // A reserved device name would reach the device and not a file, so it is ruled out before the
    // disk is asked.
    if (!is_reserved_device_name(path.c_str()) && file_exists(path.c_str())) show_status(dialog, path);
    FillInformationPanel(dialog, path.c_str());
}

}  // namespace

void name_box_changed(HWND dialog) {
    if (!state().dialog.manual_information) show_information(dialog);
}

void show_giblets(HWND dialog) {
    DialogState& d = state().dialog;
    d.manual_information = false;
    // With the capture held, mouse movement does not let another window replace the hourglass.
    SetCapture(dialog);
    const HCURSOR previous = SetCursor(LoadCursor(0, IDC_WAIT));
    show_information(dialog);
    SetCursor(previous ? previous : LoadCursor(0, IDC_ARROW));
    ReleaseCapture();
    d.manual_information = true;
}

}  // namespace velmfile
