/*
 * Runs one File Manager session: it claims the shared state through the busy flag, prepares and
 * runs the dialog, and gives the chosen path to Word before letting the flag go.
 */
#include "dialog/file_manager.h"

#include "dialog/dialog_ids.h"
#include "dialog/dialog_run.h"
#include "addin/file_manager_state.h"
#include "dialog/type_list.h"
#include "win16/win16.h"
#include "dialog/word_commands.h"

namespace velmfile {

void run_file_manager() {
    FileManagerState& s = state();
    if (s.busy) {
        MessageBox(GetFocus(), kBusyText, kMessageCaption, MB_OK);
        return;
    }
    s.busy = 1;
    Ctl3dRegister(s.instance);
    Ctl3dAutoSubclass(s.instance);
    char chosen[kPathRoom] = "";
    if (PrepareDialog(DialogMode::FileManager)) {
        build_type_list(s.file_types, s.dialog.type_list, kTypeListRoom);
        FileDialogRequest request;
        request.template_id = IDD_FILE_MANAGER;
        // The setting counts filters from 0 and the request from 1, so stored filter 0 is asked
        // for as 1.
        request.filter_index = s.settings.current_filter + 1u;
        request.initial_directory = s.settings.last_dir;
        RunDialog(request, chosen, sizeof chosen);
        FinishDialog();
    }
    if (chosen[0] != '\0') open_in_word(chosen);
    Ctl3dUnregister(s.instance);
    s.busy = 0;
}

}  // namespace velmfile
