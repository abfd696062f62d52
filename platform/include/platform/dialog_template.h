// Dialog templates built in code, in the layout the resource compiler
// writes, for the dialogs of the platform and of the desktop, which have no
// resource module to hold them.
#pragma once

#include <string>
#include <vector>

#include "win16/types.h"

namespace plat {

struct TemplateControl {
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    WORD id = 0;
    DWORD style = 0;
    BYTE class_code = 0;  // res::kClassButton and its kind
    std::string text;
};

struct TemplateDialog {
    DWORD style = 0;  // DS_SETFONT is added when a face is given
    int x = 0, y = 0, cx = 0, cy = 0;
    std::string caption;
    WORD point_size = 0;
    std::string face;
    std::vector<TemplateControl> controls;
};

std::vector<BYTE> dialog_template_bytes(const TemplateDialog& dialog);
// A global block holding a copy of `bytes`; 0 when memory runs out.
HGLOBAL block_holding(const std::vector<BYTE>& bytes);

}  // namespace plat
