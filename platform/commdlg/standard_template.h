// The dialog the file calls show when the caller brings no template of its
// own, built in code as a template in global memory (the platform is one
// library, so there is no resource module to hold it).
#pragma once

#include <vector>

#include "win16/types.h"

namespace plat::commdlg {

enum class DialogKind { Open, Save };

// A global block holding the template; freed when the object goes.
class TemplateBlock {
public:
    explicit TemplateBlock(HGLOBAL block) : block_(block) {}
    ~TemplateBlock();
    TemplateBlock(const TemplateBlock&) = delete;
    TemplateBlock& operator=(const TemplateBlock&) = delete;
    HGLOBAL get() const { return block_; }

private:
    HGLOBAL block_;
};

// 0 in the block when memory runs out. `multiple` lets the file list
// select more than one name.
HGLOBAL make_standard_template(DialogKind kind, bool multiple);

}  // namespace plat::commdlg
