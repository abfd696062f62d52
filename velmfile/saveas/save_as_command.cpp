/*
 * Runs one Save As from the menu command to Word's save. Word is asked for the document's name and
 * summary, which go into the shared SaveAsState; the dialog then works on that state, and its hook
 * leaves the format and the edited summary there. The save itself waits until the dialog is
 * finished and a path has come back. The busy flag covers the whole run, so a second call
 * meanwhile only shows a message.
 */
#include "saveas/save_as_command.h"

#include <string>

#include "addin/file_manager_state.h"
#include "dialog/dialog_run.h"
#include "dialog/file_manager.h"
#include "saveas/save_as_ids.h"
#include "saveas/save_as_types.h"
#include "saveas/save_word_commands.h"
#include "win16/win16.h"

namespace velmfile {

namespace {

constexpr short kFileNamePart = 3;
constexpr short kDirectoryPart = 5;
// A document never saved is "Document" and its number.
constexpr std::size_t kNumberOfUnsavedName = 8;

// The name the dialog proposes and where it starts: the document's own
// file and directory, or "Doc<n>.doc" in LastDir for Document<n>.
void propose_name(SaveAsState& save, FileManagerSettings& settings) {
    char full_name[kPathRoom] = "";
    active_document_name(full_name, sizeof full_name);
    file_name_part(full_name, kFileNamePart, save.proposed_name, sizeof save.proposed_name);
    if (save.proposed_name[0] != '\0') {
        file_name_part(full_name, kDirectoryPart, save.start_directory, sizeof save.start_directory);
        // A document with a file also moves LastDir, so the next unsaved document starts in the
        // same directory.
        lstrcpyn(settings.last_dir, save.start_directory, sizeof settings.last_dir);
        return;
    }
    const std::string name = full_name;
    // "Document12" gives "12" and so "Doc12.doc"; a name of eight characters or fewer gives plain
    // "Doc.doc".
    const std::string number = name.size() > kNumberOfUnsavedName ? name.substr(kNumberOfUnsavedName) : "";
    lstrcpyn(save.proposed_name, ("Doc" + number + ".doc").c_str(), sizeof save.proposed_name);
    lstrcpyn(save.start_directory, settings.last_dir, sizeof save.start_directory);
}

// The summary reaches Word before the save, and Word's own summary prompt
// stays away from it.
void save_with_summary(LPCSTR path, const SaveAsState& save) {
    // The option is read before it is switched off, so that the value found can be put back after
    // the save.
    const short prompt = summary_prompt();
    set_summary_prompt(0);
    give_summary(save.summary);
    save_document_as(path, save.format);
    set_summary_prompt(prompt);
}

}  // namespace

void run_save_as() {
    FileManagerState& s = state();
    if (!document_to_save()) {
        MessageBeep(0);
        return;
    }
    if (s.busy) {
        MessageBox(GetFocus(), kBusyText, kMessageCaption, MB_OK);
        return;
    }
    s.busy = 1;
    SaveAsState& save = s.save_as;
    propose_name(save, s.settings);
    read_summary(save.summary);
    Ctl3dRegister(s.instance);
    Ctl3dAutoSubclass(s.instance);
    // Stays empty when PrepareDialog fails; nothing is saved then, but the Ctl3d registration and
    // the busy flag are still undone below.
    char chosen[kPathRoom] = "";
    if (PrepareDialog(DialogMode::SaveAs)) {
        build_save_as_type_list(s);
        FileDialogRequest request;
        request.template_id = IDD_SAVE_AS;
        request.save = true;
        request.extra_flags = OFN_OVERWRITEPROMPT;
        request.filter_index = 1;
        request.initial_directory = save.start_directory;
        request.first_name = save.proposed_name;
        RunDialog(request, chosen, sizeof chosen);
        FinishDialog();
    }
    if (chosen[0] != '\0') save_with_summary(chosen, save);
    Ctl3dUnregister(s.instance);
    s.busy = 0;
}

}  // namespace velmfile
