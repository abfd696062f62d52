// velm-rc --def FILE.def [--rc FILE.rc] [--include DIR]... --out FILE.cpp [--depfile FILE.d]
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "def_file.h"
#include "image_source.h"
#include "resource_script.h"

namespace {

// Exit status 2 marks a bad command line; failures while reading or writing files return 1.
int usage() {
    std::fprintf(stderr, "usage: velm-rc --def FILE.def [--rc FILE.rc] [--include DIR]... --out FILE.cpp [--depfile FILE.d]\n");
    return 2;
}

// The text goes to a .tmp file that is renamed only when the stream reports no error, so a failed
// write leaves what stood at `path` alone. The inner block closes the stream before the rename.
bool write_file(const std::string& path, const std::string& text) {
    std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

std::string escape_for_depfile(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#' || c == '$') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::string def, script, out, depfile;
    std::vector<std::filesystem::path> includes;
    for (int i = 1; i < argc; ++i) {
        // Moves i past the value as well, so the loop does not read it as an option. False when
        // the option is the last argument.
        auto take = [&](std::string& target) {
            if (i + 1 >= argc) return false;
            target = argv[++i];
            return true;
        };
        std::string include;
        // Each arm is true when its option lacks a value, and an unknown option reaches the final
        // true. --include adds up; repeating another option replaces its earlier value.
        if (!std::strcmp(argv[i], "--def") ? !take(def)
            : !std::strcmp(argv[i], "--rc") ? !take(script)
            : !std::strcmp(argv[i], "--out") ? !take(out)
            : !std::strcmp(argv[i], "--depfile") ? !take(depfile)
            : !std::strcmp(argv[i], "--include") ? !(take(include) && (includes.push_back(include), true))
            : true)
            return usage();
    }
    if (def.empty() || out.empty()) return usage();

    plat::ModuleImage image;
    std::string error;
    if (!rc::parse_def_file(def, image, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::vector<std::filesystem::path> inputs{def};
    if (!script.empty()) {
        rc::ScriptResult result;
        if (!rc::compile_resource_script(script, includes, result, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        image.resources = std::move(result.resources);
        inputs.insert(inputs.end(), result.inputs.begin(), result.inputs.end());
    }
    if (!write_file(out, rc::generate_image_source(image))) {
        std::fprintf(stderr, "velm-rc: cannot write %s\n", out.c_str());
        return 1;
    }
    if (!depfile.empty()) {
        // Forms one make rule: the output, a colon, then the .def file and the inputs reported by
        // the script compiler.
        std::string text = escape_for_depfile(out) + ":";
        for (const auto& input : inputs) text += " " + escape_for_depfile(input.string());
        if (!write_file(depfile, text + "\n")) {
            std::fprintf(stderr, "velm-rc: cannot write %s\n", depfile.c_str());
            return 1;
        }
    }
    return 0;
}
