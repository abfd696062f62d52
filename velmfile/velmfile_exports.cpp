// VELMFILE's exports: the add-in entry points and its two commands. The
// DOS services come from VELMDOS and the compound files from COMPOBJ and
// STORAGE, all imported by ordinal; the component object and storage calls
// under names of their own, apart from the platform's.
#include "addin/addin_entry.h"
#include "dialog/file_manager.h"
#include "addin/file_manager_state.h"
#include "addin/library_calls.h"
#include "saveas/save_as_command.h"
#include "velmdos/velmdos.h"
#include "win16/win16.h"

extern "C" {
DWORD VF_COBUILDVERSION();
HRESULT VF_COINITIALIZE(IMalloc* allocator);
void VF_COUNINITIALIZE();
HRESULT VF_STGOPENSTORAGE(LPCSTR path, IStorage* priority, DWORD mode, SNB exclude, DWORD reserved,
                          IStorage** storage);
}

namespace {

void take_imports(velmfile::LibraryCalls& calls) {
    calls.dos.copy_file = VELMDOS_COPYFILE;
    calls.dos.get_file_attributes = VELMDOS_GETFILEATTRIB;
    calls.dos.set_file_attributes = VELMDOS_SETFILEATTRIB;
    calls.dos.get_file_date_time = VELMDOS_GETFILEDATETIME;
    calls.dos.describe_file = VELMDOS_GETDEFFILESTUFF;
    calls.dos.get_version = VELMDOS_GETVERSION;
    calls.dos.get_disk_free_space = VELMDOS_GETDISKFREESPACE;
    calls.ole.build_version = VF_COBUILDVERSION;
    calls.ole.initialize = VF_COINITIALIZE;
    calls.ole.uninitialize = VF_COUNINITIALIZE;
    calls.ole.open_storage = VF_STGOPENSTORAGE;
}

}  // namespace

extern "C" {

int LibMain(HINSTANCE instance, WORD, WORD, LPSTR) {
    velmfile::state().instance = instance;
    take_imports(velmfile::library_calls());
    return 1;
}

int WEP(int) { return 1; }

short WDAUTOOPEN(short addin_id) { return velmfile::open_addin(static_cast<WORD>(addin_id)); }

void WDAUTOREMOVE() { velmfile::close_addin(); }

short VELMFILEMANAGER() {
    velmfile::run_file_manager();
    return 0;
}

short VELMFILESAVEAS() {
    velmfile::run_save_as();
    return 0;
}

}
