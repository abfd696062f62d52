#include "dialog_buffers.h"

namespace selbox {

DialogBuffers& dialog_buffers() {
    static DialogBuffers buffers;
    return buffers;
}

}  // namespace selbox
