/*
 * Packs the template into a global memory block that lives just as long as the modal dialog, and
 * returns the dialog's result.
 */
#include "template_dialog.h"

namespace velm::desktop {

int run_dialog(HWND owner, const plat::TemplateDialog& dialog, DLGPROC procedure, LPARAM parameter) {
    const HGLOBAL block = plat::block_holding(plat::dialog_template_bytes(dialog));
    if (!block) return -1;
    const int result = DialogBoxIndirectParam(0, block, owner, procedure, parameter);
    GlobalFree(block);
    return result;
}

}  // namespace velm::desktop
