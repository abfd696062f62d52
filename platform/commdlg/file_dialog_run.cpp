// GetOpenFileName and GetSaveFileName: the record checked, the template
// chosen (the caller's resource, the caller's block, or the standard one),
// the dialog run, and the current directory put back with OFN_NOCHANGEDIR.
#include <cstring>

#include "extended_error.h"
#include "file_dialog.h"
#include "path_text.h"
#include "platform/dialog_template.h"
#include "platform/resource_formats.h"

namespace plat::commdlg {

namespace {

// Checks the record before anything is shown; 0 when it can be used.
DWORD record_error(const OPENFILENAME& ofn) {
    // The size is checked first, since a record of another size may have its fields elsewhere.
    if (ofn.lStructSize != sizeof(OPENFILENAME)) return CDERR_STRUCTSIZE;
    if ((ofn.Flags & OFN_ENABLEHOOK) && !ofn.lpfnHook) return CDERR_NOHOOK;
    if (!ofn.lpstrFile || ofn.nMaxFile == 0) return CDERR_INITIALIZATION;
    // With this flag hInstance holds the template and not a module, so the name and resource
    // checks below are skipped.
    if ((ofn.Flags & OFN_ENABLETEMPLATEHANDLE) && !ofn.hInstance) return CDERR_NOTEMPLATE;
    if ((ofn.Flags & OFN_ENABLETEMPLATE) && !(ofn.Flags & OFN_ENABLETEMPLATEHANDLE)) {
        if (!ofn.hInstance) return CDERR_NOHINSTANCE;
        if (!ofn.lpTemplateName) return CDERR_NOTEMPLATE;
        if (!FindResource(ofn.hInstance, ofn.lpTemplateName, RT_DIALOG)) return CDERR_FINDRESFAILURE;
    }
    const std::size_t length = strnlen(ofn.lpstrFile, ofn.nMaxFile);
    // No terminator within the buffer: with nMaxFile 13, thirteen nonzero characters give length
    // 13 and are refused, while twelve and a zero pass.
    if (length == ofn.nMaxFile) return FNERR_INVALIDFILENAME;
    if (!(ofn.Flags & OFN_NOVALIDATE) && has_invalid_name_chars(std::string(ofn.lpstrFile, length)))
        return FNERR_INVALIDFILENAME;
    return 0;
}

// Returns the result of the dialog box call, or -1 when no template block could be made. error is
// written in that second case alone, so the caller's starting value covers a dialog box that
// fails.
int show(FileDialog& run, OPENFILENAME& ofn, DialogKind kind, DWORD* error) {
    const LPARAM param = reinterpret_cast<LPARAM>(&run);
    if (ofn.Flags & OFN_ENABLETEMPLATEHANDLE) {
        // A template that LoadResource gave is copied into a global block.
        const std::span<const BYTE> resource = res::loaded_resource_bytes(ofn.hInstance);
        // No bytes means the handle is not known as a loaded resource, and it is used as the
        // template block itself.
        if (resource.empty())
            return DialogBoxIndirectParam(0, ofn.hInstance, ofn.hwndOwner, FileDialog::procedure, param);
        const TemplateBlock copy(plat::block_holding(std::vector<BYTE>(resource.begin(), resource.end())));
        if (!copy.get()) {
            *error = CDERR_MEMALLOCFAILURE;
            return -1;
        }
        // copy stays in scope until this call returns, so the block outlives the dialog.
        return DialogBoxIndirectParam(0, copy.get(), ofn.hwndOwner, FileDialog::procedure, param);
    }
    if (ofn.Flags & OFN_ENABLETEMPLATE)
        return DialogBoxParam(ofn.hInstance, ofn.lpTemplateName, ofn.hwndOwner, FileDialog::procedure, param);
    const TemplateBlock standard(make_standard_template(kind, (ofn.Flags & OFN_ALLOWMULTISELECT) != 0));
    if (!standard.get()) {
        *error = CDERR_MEMALLOCFAILURE;
        return -1;
    }
    return DialogBoxIndirectParam(0, standard.get(), ofn.hwndOwner, FileDialog::procedure, param);
}

BOOL run_file_dialog(OPENFILENAME* ofn, DialogKind kind) {
    // Cleared first, so that an error from an earlier call does not outlast a good one.
    set_extended_error(0);
    if (!ofn) {
        set_extended_error(CDERR_INITIALIZATION);
        return FALSE;
    }
    if (const DWORD error = record_error(*ofn)) {
        set_extended_error(error);
        return FALSE;
    }
    // Taken before the run, because initialize may already change the current directory; it is put
    // back below even when the dialog could not be shown.
    const SavedPlace before;
    FileDialog run(*ofn, kind);
    DWORD error = CDERR_DIALOGFAILURE;
    const int shown = show(run, *ofn, kind, &error);
    if (ofn->Flags & OFN_NOCHANGEDIR) before.restore();
    if (shown == -1) {
        set_extended_error(error);
        return FALSE;
    }
    // After a cancel the answer is FALSE with error 0, which lets the caller tell it from a
    // failure.
    set_extended_error(run.error());
    return run.accepted() ? TRUE : FALSE;
}

}  // namespace

}  // namespace plat::commdlg

BOOL GetOpenFileName(OPENFILENAME* ofn) { return plat::commdlg::run_file_dialog(ofn, plat::commdlg::DialogKind::Open); }

BOOL GetSaveFileName(OPENFILENAME* ofn) { return plat::commdlg::run_file_dialog(ofn, plat::commdlg::DialogKind::Save); }
