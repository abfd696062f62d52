// The calls that make, run and end dialogs.
#include "dialog_create.h"
#include "dialog_state.h"
#include "modal_loop.h"

using namespace plat::user;

namespace {

// A template in global memory holds no more than its block.
std::optional<plat::res::DialogTemplate> template_in_block(HGLOBAL block) {
    // The block stays locked for the whole parse, and GlobalSize limits how far the parser may
    // read. A handle that cannot be locked gives no template.
    const void* bytes = GlobalLock(block);
    if (!bytes) return std::nullopt;
    auto layout = parse_template_in_memory(bytes, GlobalSize(block));
    GlobalUnlock(block);
    return layout;
}

// Returns -1 both for a missing template and for a dialog that could not be created; otherwise the
// result is that of run_modal.
int run_dialog(HINSTANCE instance, const std::optional<plat::res::DialogTemplate>& layout, HWND owner,
               DLGPROC proc, LPARAM param) {
    if (!layout) return -1;
    // The owner is replaced by its top-level window, and that same window goes to both the
    // creation and the modal loop.
    const HWND top_owner = top_level_owner(owner);
    // The request only points at the layout, so the layout must outlive it; the caller's optional
    // lasts until run_dialog returns.
    DialogRequest request{instance, &*layout, top_owner, proc, param, true};
    const HWND dialog = create_dialog(request);
    if (!dialog) return -1;
    const Modality modality = (layout->style & DS_SYSMODAL) ? Modality::System : Modality::Owner;
    // DS_NOIDLEMSG is a negative flag, so it is inverted: idle messages are on unless the template
    // turns them off.
    return run_modal(dialog, top_owner, modality, !(layout->style & DS_NOIDLEMSG));
}

// Unlike run_dialog, passes the owner as given, which lets a child dialog have a child window as
// its parent. Failure is 0, not -1, because the result is a window handle.
HWND make_modeless(HINSTANCE instance, const std::optional<plat::res::DialogTemplate>& layout, HWND owner,
                   DLGPROC proc, LPARAM param) {
    if (!layout) return 0;
    DialogRequest request{instance, &*layout, owner, proc, param, false};
    return create_dialog(request);
}

}  // namespace

int DialogBox(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc) {
    return DialogBoxParam(instance, name, owner, proc, 0);
}

int DialogBox(HINSTANCE instance, LPCSTR name, HWND owner, FARPROC proc) {
    return DialogBoxParam(instance, name, owner, proc, 0);
}

int DialogBoxParam(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc, LPARAM init_param) {
    return run_dialog(instance, load_dialog_template(instance, name), owner, proc, init_param);
}

// Resolves the handle first, so one that leads to no usable procedure returns -1 before the
// template is loaded. A handle of 0 counts as valid and runs the dialog without a procedure.
int DialogBoxParam(HINSTANCE instance, LPCSTR name, HWND owner, FARPROC proc, LPARAM init_param) {
    bool valid = false;
    DLGPROC native = dialog_procedure_of(proc, &valid);
    return valid ? DialogBoxParam(instance, name, owner, native, init_param) : -1;
}

int DialogBoxIndirect(HINSTANCE instance, HGLOBAL dialog_template, HWND owner, DLGPROC proc) {
    return DialogBoxIndirectParam(instance, dialog_template, owner, proc, 0);
}

int DialogBoxIndirectParam(HINSTANCE instance, HGLOBAL dialog_template, HWND owner, DLGPROC proc,
                           LPARAM init_param) {
    return run_dialog(instance, template_in_block(dialog_template), owner, proc, init_param);
}

HWND CreateDialog(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc) {
    return CreateDialogParam(instance, name, owner, proc, 0);
}

HWND CreateDialog(HINSTANCE instance, LPCSTR name, HWND owner, FARPROC proc) {
    return CreateDialogParam(instance, name, owner, proc, 0);
}

HWND CreateDialogParam(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc, LPARAM init_param) {
    return make_modeless(instance, load_dialog_template(instance, name), owner, proc, init_param);
}

// Follows the same rule for the handle as the FARPROC form of DialogBoxParam, but reports failure
// as 0.
HWND CreateDialogParam(HINSTANCE instance, LPCSTR name, HWND owner, FARPROC proc, LPARAM init_param) {
    bool valid = false;
    DLGPROC native = dialog_procedure_of(proc, &valid);
    return valid ? CreateDialogParam(instance, name, owner, native, init_param) : 0;
}

HWND CreateDialogIndirect(HINSTANCE instance, const void* dialog_template, HWND owner, DLGPROC proc) {
    return CreateDialogIndirectParam(instance, dialog_template, owner, proc, 0);
}

HWND CreateDialogIndirectParam(HINSTANCE instance, const void* dialog_template, HWND owner, DLGPROC proc,
                               LPARAM init_param) {
    // The caller's template carries no size, so it must lie in a global
    // block, which bounds what the parser reads.
    if (!dialog_template) return 0;
    // A pointer that lies in no global block ends in the return of 0 below, as its size cannot be
    // known.
    const HGLOBAL block = GlobalPtrHandle(dialog_template);
    if (block) {
        const auto* base = static_cast<const BYTE*>(GlobalLock(block));
        const std::size_t size = GlobalSize(block);
        GlobalUnlock(block);
        const auto* at = static_cast<const BYTE*>(dialog_template);
        // The template may start anywhere inside the block, and the parser gets only the bytes
        // from there to the end: in a block of 200 bytes, a template at offset 40 is parsed with a
        // limit of 160.
        if (base && at >= base && at < base + size)
            return make_modeless(instance, parse_template_in_memory(at, static_cast<std::size_t>(base + size - at)),
                                 owner, proc, init_param);
    }
    return 0;
}

// Only records the result and marks the dialog as ended; the window still exists on return, so a
// dialog procedure can call this in the middle of a message. A modeless dialog is not destroyed by
// it, and its owner has to call DestroyWindow. A second call replaces the result of the first
// while the record exists.
void EndDialog(HWND dialog, int result) {
    auto info = dialog_info(dialog);
    if (!info) return;
    info->ended = true;
    info->result_set = true;
    info->result = result;
    // Wakes the modal loop, which destroys the dialog.
    if (info->modal) PostMessage(dialog, WM_NULL, 0, 0);
}
