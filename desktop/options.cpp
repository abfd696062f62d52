/*
 * Turns the command line into an Options, reading the arguments from left to right over the
 * struct's defaults. An option that needs a value takes the next argument through a shared helper,
 * which also moves the loop on. A repeated option replaces the earlier value. The first bad
 * argument ends the parse with an empty result and a message in `error`. The help option only sets
 * a flag, so a bad argument after it still fails.
 */
#include "options.h"

#include <charconv>
#include <cstring>

namespace velm::desktop {

namespace {

// The whole text has to be the number: the end check refuses "8x", and from_chars itself refuses
// an empty text, a leading space or plus sign, and a number too large for int.
bool parse_int(const std::string& text, int& value) {
    auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    return problem == std::errc() && end == text.data() + text.size();
}

// "1024x768" splits at the first x into 1024 and 768; "800x600x2" fails because "600x2" is no
// number. The sizes go straight into `options` even when a later test fails, so the caller must
// drop it on false.
bool parse_screen(const std::string& text, Options& options) {
    std::size_t x = text.find_first_of("xX");
    return x != std::string::npos && parse_int(text.substr(0, x), options.screen_width) &&
           parse_int(text.substr(x + 1), options.screen_height) && options.screen_width >= 320 &&
           options.screen_height >= 200 && options.screen_width <= 4096 && options.screen_height <= 4096;
}

}  // namespace

// The defaults and ranges in this text are written by hand; keep them in step with the initial
// values in Options and the tests in parse_options.
const char* usage_text() {
    return "usage: velm [options]\n"
           "  --root DIR         the root directory (default: a per-user root, filled on first use)\n"
           "  --screen WxH       the screen size in pixels (default 800x600)\n"
           "  --depth 1|4|8|24   the screen's colour depth in bits (default 8)\n"
           "  --scale N          show the screen N times enlarged; 0 fits the window (default 1)\n"
           "  --headless         run without a window\n"
           "  --screenshot FILE  write a PNG of the screen once the desktop has settled, then quit\n"
           "  --run-for SECONDS  quit after this many seconds\n"
           "  --script FILE      play a list of input events and waits (see desktop/script.h)\n"
           "  --disk DIR         the directory that the program manager's Disk menu inserts\n"
           "                     (default: the root's folder disks/A)\n"
           "  --verbose          say which module files are installed and that they load\n"
           "  --help             show this text\n";
}

std::optional<Options> parse_options(int argc, char** argv, std::string& error) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Captures `i` by reference, so the loop's own step then passes over the value. The next
        // argument is taken as it stands, even when it begins with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--root") {
            if (!value(text)) return std::nullopt;
            options.root = text;
        } else if (arg == "--screen") {
            if (!value(text)) return std::nullopt;
            if (!parse_screen(text, options)) {
                error = "--screen takes WIDTHxHEIGHT between 320x200 and 4096x4096, not '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--depth") {
            if (!value(text)) return std::nullopt;
            if (!parse_int(text, options.depth) ||
                (options.depth != 1 && options.depth != 4 && options.depth != 8 && options.depth != 24)) {
                error = "--depth takes 1, 4, 8 or 24, not '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--scale") {
            if (!value(text)) return std::nullopt;
            if (!parse_int(text, options.scale) || options.scale < 0 || options.scale > 8) {
                error = "--scale takes a whole number from 0 to 8, not '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--screenshot") {
            if (!value(text)) return std::nullopt;
            options.screenshot = text;
        } else if (arg == "--run-for") {
            if (!value(text)) return std::nullopt;
            char* end = nullptr;
            double seconds = std::strtod(text.c_str(), &end);
            // Refuses text without a number and text after one. The negated comparison also
            // refuses NaN, which compares false with everything. Infinity gets through, and
            // main.cpp caps the time at a day.
            if (end == text.c_str() || *end != '\0' || !(seconds >= 0)) {
                error = "--run-for takes a number of seconds, not '" + text + "'";
                return std::nullopt;
            }
            // Zero is not the same as leaving the option out: the optional then holds a value, so
            // the run is timed.
            options.run_for_seconds = seconds;
        } else if (arg == "--script") {
            if (!value(text)) return std::nullopt;
            options.script = text;
        } else if (arg == "--disk") {
            if (!value(text)) return std::nullopt;
            options.disk = text;
        } else {
            // A bare word ends here too, as there are no positional arguments.
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace velm::desktop
