/*
 * Ties the life of the shared state to a count of loads. The first open_addin allocates the
 * cubbyhole block, works out the file paths and reads the settings; the close_addin that brings
 * the count to zero saves them and frees the block. Every load that gets past the version check
 * and this start registers both commands under its own id. A load that fails leaves the count as
 * it found it, and a close without a matching load does nothing.
 */
#include "addin/addin_entry.h"

#include <initializer_list>

#include "tables/converters.h"
#include "addin/file_manager_state.h"
#include "addin/library_calls.h"
#include "addin/load_text.h"
#include "addin/settings.h"
#include "addin/string_ids.h"
#include "win16/win16.h"
#include "addin/word_menus.h"
#include "wordaddin/word_command_buffer.h"

namespace velmfile {

namespace {

constexpr WORD kLowestVelmdosMajor = 1;

bool velmdos_fits() {
    // The pointer is null when the import could not be had, so it is tested before the call.
    const auto get_version = library_calls().dos.get_version;
    return get_version && HIWORD(get_version()) >= kLowestVelmdosMajor;
}

bool start_shared_state(FileManagerState& s) {
    // The block comes first because read_settings fills cubbyholes into it; the paths come before
    // read_settings because it reads from settings_path.
    if (!allocate_cubbyholes(s.cubbyholes)) return false;
    module_file_beside(s.instance, "INI", s.settings_path, sizeof s.settings_path);
    module_file_beside(s.instance, "HLP", s.help_path, sizeof s.help_path);
    read_settings(s);
    fill_converters(s.converters);
    return true;
}

bool register_functions(WORD addin_id) {
    for (LPCSTR name : {kFileManagerFunction, kSaveAsFunction}) {
        if (CAPIRegister(addin_id, name) == 0) continue;
        MessageBox(0, LoadText(kTextRegisterError), kMessageCaption, MB_OK);
        return false;
    }
    return true;
}

void stop_shared_state(FileManagerState& s) {
    // The block doubles as the mark that the state was started. Saving comes before freeing, since
    // the cubbyholes are among what is written.
    if (!s.cubbyholes.block) return;
    save_settings(s);
    free_cubbyholes(s.cubbyholes);
}

}  // namespace

short open_addin(WORD addin_id) {
    FileManagerState& s = state();
    if (!velmdos_fits()) return 0;
    const bool first = s.use_count == 0;
    if (first && !start_shared_state(s)) return 0;
    ++s.use_count;
    // The menu items are tried only after both registrations succeeded, and only when the settings
    // file had no mark that they were added before.
    if (register_functions(addin_id) && (!s.menus_to_add || add_menu_items())) return 1;
    // Word unloads an add-in that cannot start without telling it, so this
    // load gives back what it took; the mark is taken back too, so that the
    // next load adds the menu items again.
    --s.use_count;
    // Only the load that started the state may free it; an earlier load may still be using the
    // block.
    if (first) {
        if (s.menus_to_add) WritePrivateProfileString(kMainSection, "MenusAdded", nullptr, s.settings_path);
        free_cubbyholes(s.cubbyholes);
    }
    return 0;
}

void close_addin() {
    FileManagerState& s = state();
    if (s.use_count == 0) return;
    if (--s.use_count == 0) stop_shared_state(s);
}

}  // namespace velmfile
