#include "addin/load_text.h"

#include <cstring>

#include "addin/file_manager_state.h"
#include "win16/kernel.h"

namespace velmfile {

namespace {
constexpr int kBuffers = 3;
constexpr char kGoesOn = '!';
}  // namespace

LPCSTR LoadText(UINT number) {
    static char buffers[kBuffers][kLoadTextRoom];
    static int next = 0;
    char* text = buffers[next];
    next = (next + 1) % kBuffers;
    std::memset(text, 0, kLoadTextRoom);
    int length = 0;
    // Each part takes at least one number, and the buffer bounds the parts.
    for (int part_number = 0; part_number < kLoadTextRoom && length < kLoadTextRoom - 1; ++part_number) {
        char* part = text + length;
        const UINT id = static_cast<UINT>(number + part_number);
        const int got = LoadString(state().instance, id, part, kLoadTextRoom - length);
        if (got <= 0) break;
        if (part[0] != kGoesOn) {
            length += got;
            break;
        }
        std::memmove(part, part + 1, static_cast<std::size_t>(got));  // the zero comes along
        length += got - 1;
    }
    return text;
}

}  // namespace velmfile
