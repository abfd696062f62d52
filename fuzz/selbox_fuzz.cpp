// SELBOX's exports with the paths and texts a macro hands them: the tests
// of names, paths and drives, the trimming, and the three dialogs started
// at those paths (each pressed OK, its message boxes answered, then
// cancelled). Text buffers are exactly as long as their text, and the
// dialogs' result buffers exactly the 80 bytes a macro gives, so that any
// read or write beyond them is seen.
//
// The input: the texts, apart by \x01 (a path, a text to trim, then the
// dialogs' paths, directory, name, extension and captions).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "booted_system.h"
#include "selbox/selbox.h"

namespace {

constexpr char kFieldSeparator = '\x01';
constexpr std::size_t kFields = 9;

using TextCall = short(LPSTR);
using ChooseDirectory = short(HWND, LPSTR, LPSTR, LPSTR, LPSTR, LPSTR, LPSTR);
using ChooseFile = short(HWND, LPSTR, WORD, LPSTR, LPSTR, LPSTR, LPSTR, LPSTR, LPSTR);

HINSTANCE selbox() {
    static HINSTANCE module = 0;
    if (module > 32) return module;
    velm::fuzz::boot_once("selbox-fuzz");
    std::filesystem::create_directories(velm::fuzz::drive_c("WINDOWS/SYSTEM"));
    std::filesystem::create_directories(velm::fuzz::drive_c("DOCS/SUB"));
    std::ofstream(velm::fuzz::drive_c("DOCS/LETTER.DOC")) << "text";
    std::filesystem::copy_file(std::filesystem::path(VELM_MODULE_DIR) / "SELBOX.DLL",
                               velm::fuzz::drive_c("WINDOWS/SYSTEM/SELBOX.DLL"),
                               std::filesystem::copy_options::overwrite_existing);
    module = LoadLibrary("C:\\WINDOWS\\SYSTEM\\SELBOX.DLL");
    if (module <= 32) std::abort();
    return module;
}

template <class Fn>
Fn* export_named(const char* name) {
    Fn* fn = ProcPointerAs<Fn>(GetProcAddress(selbox(), name));
    if (fn == nullptr) std::abort();
    return fn;
}

// A text in a buffer of its own length.
struct Text {
    explicit Text(const std::string& text) : bytes(text.c_str(), text.c_str() + std::strlen(text.c_str()) + 1) {}
    LPSTR get() { return bytes.data(); }
    std::vector<char> bytes;
};

// A macro's 80-byte buffer, holding the text as far as it fits.
struct Room {
    explicit Room(const std::string& text) : bytes(SELBOX_TEXT_ROOM, '\0') {
        std::strncpy(bytes.data(), text.c_str(), SELBOX_LONGEST_TEXT);
    }
    LPSTR get() { return bytes.data(); }
    void check_ended() const {
        if (std::memchr(bytes.data(), '\0', bytes.size()) == nullptr) std::abort();
    }
    std::vector<char> bytes;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    selbox();
    _chdrive(3);
    _chdir("C:\\");
    std::vector<std::string> fields;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (std::size_t start = 0; start <= input.size() && fields.size() < kFields;) {
        const std::size_t end = std::min(input.find(kFieldSeparator, start), input.size());
        fields.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    fields.resize(kFields);

    for (const char* test : {"ISFILE", "ISDIRECTORY", "ISVALIDFILENAME", "CHECKDRIVE"}) {
        Text path(fields[0]);
        export_named<TextCall>(test)(path.get());
    }
    for (const char* trim : {"TRIM", "LTRIM", "RTRIM"}) {
        Text text(fields[1]);
        export_named<TextCall>(trim)(text.get());
    }

    const HWND owner = velm::fuzz::answering_owner();
    {
        Text start(fields[2]), first(fields[6]), second(fields[7]), caption(fields[8]);
        Room chosen(""), shown(fields[3]);
        export_named<ChooseDirectory>("CHOOSEDIRBOX")(owner, start.get(), chosen.get(), shown.get(), first.get(),
                                                      second.get(), caption.get());
        chosen.check_ended();
        shown.check_ended();
    }
    {
        Text start(fields[2]), button(fields[6]), group(fields[7]), extension(fields[5]), caption(fields[8]);
        Room directory(fields[3]), name("");
        export_named<ChooseFile>("CHOOSEFILEBOX")(owner, start.get(), 0, button.get(), group.get(), directory.get(),
                                                  name.get(), extension.get(), caption.get());
        directory.check_ended();
        name.check_ended();
    }
    {
        Text source(fields[2]), button(fields[6]), extension(fields[5]), caption(fields[8]);
        Room source_directory(""), name(""), target(fields[3]);
        export_named<ChooseFile>("COPYMOVEFILEBOX")(owner, source.get(), 0, button.get(), source_directory.get(),
                                                    name.get(), target.get(), extension.get(), caption.get());
        source_directory.check_ended();
        name.check_ended();
        target.check_ended();
    }
    velm::fuzz::drain_messages();
    return 0;
}
