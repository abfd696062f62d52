// Button files from outside, read as the toolbar editor reads them: any
// bytes give the buttons of a whole, well-formed strip or a clear refusal.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "bitmap_tools.h"
#include "booted_system.h"
#include "button_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velm::fuzz::boot_once("button-file-fuzz");
    const std::vector<BYTE> file(data, data + size);
    const pixbar6::ButtonFileRead read = pixbar6::decode_button_file(file);
    if (read.outcome == pixbar6::ReadOutcome::Missing) std::abort();  // bytes are never a missing file
    if (read.outcome != pixbar6::ReadOutcome::Read) return 0;
    const pixbar6::ButtonStrip& buttons = read.buttons;
    const pixbar6::BitmapSize strip = pixbar6::bitmap_size(buttons.strip);
    if (buttons.button_width <= 0 || buttons.button_height != strip.height ||
        buttons.button_width * (buttons.count == 0 ? 1 : buttons.count) > strip.width)
        std::abort();
    DeleteObject(buttons.strip);
    return 0;
}
