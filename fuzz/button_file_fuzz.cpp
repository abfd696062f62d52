// Button files from outside, read as the toolbar editor reads them: any
// bytes give the buttons of a whole, well-formed strip or a clear refusal.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bitmap_tools.h"
#include "button_file.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "platform/window_system.h"

namespace {

std::filesystem::path g_root;

// The system stays up to the end of the process; only the root goes.
void remove_root() {
    std::error_code ignored;
    std::filesystem::remove_all(g_root, ignored);
}

void boot_once() {
    if (plat::System::get()) return;
    g_root = std::filesystem::temp_directory_path() / ("velm-button-file-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(g_root);
    plat::BootOptions options;
    options.root = g_root;
    options.clock = plat::ClockMode::Manual;
    plat::System::boot(options);
    plat::gdi::set_screen_mode({320, 240, 8});
    plat::user::screen_changed();
    std::atexit(remove_root);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    boot_once();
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
