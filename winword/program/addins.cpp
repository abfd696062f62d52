// Loading the add-ins of the startup folder and removing them at exit.
#include <cctype>

#include "program/word_app.h"

namespace winword {

namespace {

using AUTOOPENPROC = short (*)(short id);
using AUTOREMOVEPROC = void (*)();
using COMMANDPROC = short (*)();

constexpr const char* kSettingsFile = "WINWORD6.INI";
constexpr const char* kSettingsSection = "Microsoft Word";
constexpr const char* kStartupKey = "STARTUP-PATH";

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void WordApp::load_startup_addins() {
    char folder[144] = "";
    GetPrivateProfileString(kSettingsSection, kStartupKey, "", folder, sizeof folder, kSettingsFile);
    // A missing key gives the empty default, so no setting and an empty one both mean that no
    // add-ins are loaded here.
    if (folder[0] == '\0') return;
    std::string pattern = folder;
    // Both "C:\ADDINS" and "C:\ADDINS\" become "C:\ADDINS\*.WLL". The prefix is kept apart because
    // each name found is joined to it to make the path to load.
    if (pattern.back() != '\\') pattern += '\\';
    const std::string prefix = pattern;
    pattern += "*.WLL";
    // The platform's wider search, so that add-ins whose names are longer
    // than 8.3 load too.
    plat::dos::long_find_t found{};
    for (unsigned status = plat::dos::find_first_long(pattern.c_str(), _A_NORMAL | _A_RDONLY | _A_ARCH, &found);
         status == 0; status = plat::dos::find_next_long(&found))
        load_addin(prefix + found.name);
}

bool WordApp::load_addin(const std::string& dos_path) {
    HINSTANCE module = LoadLibrary(dos_path.c_str());
    // A 16-bit LoadLibrary reports failure as a value of 32 or less, not only as zero.
    if (module <= 32) {
        set_status("Could not load the add-in " + dos_path + ".");
        return false;
    }
    // An add-in must export WDAUTOOPEN and return nonzero from it to stay loaded. Its id is taken
    // from the session before the call, because the call passes it on. A refusal gives back both
    // the id and the module, and WDAUTOREMOVE is not called.
    auto open = ProcPointerAs<short(short)>(GetProcAddress(module, "WDAUTOOPEN"));
    const WORD id = session_.add_addin();
    if (open == nullptr || open(static_cast<short>(id)) == 0) {
        // An add-in that cannot start has freed what it took; it stays unloaded.
        session_.remove_addin(id);
        FreeLibrary(module);
        return false;
    }
    addins_.push_back({module, id, dos_path});
    return true;
}

namespace {

// Tells an add-in it goes, then frees it.
void unload(Session& session, const LoadedAddin& addin) {
    // WDAUTOREMOVE is optional. It runs while the add-in's id is still in the session, and the
    // module is freed last because the function's code lies in it.
    if (auto remove = ProcPointerAs<void()>(GetProcAddress(addin.module, "WDAUTOREMOVE"))) remove();
    session.remove_addin(addin.id);
    FreeLibrary(addin.module);
}

}  // namespace

void WordApp::remove_addins() {
    // The add-in loaded last goes first.
    for (auto it = addins_.rbegin(); it != addins_.rend(); ++it) unload(session_, *it);
    addins_.clear();
}

void WordApp::remove_addin(std::size_t index) {
    if (index >= addins_.size()) return;
    // A copy is taken because erasing ends the element's life, while unload still needs its module
    // and id.
    const LoadedAddin addin = addins_[index];
    addins_.erase(addins_.begin() + static_cast<std::ptrdiff_t>(index));
    unload(session_, addin);
}

bool WordApp::run_function(const std::string& name) {
    const RegisteredFunction* function = session_.find_function(name);
    if (function == nullptr) return false;
    for (const LoadedAddin& addin : addins_) {
        if (addin.id != function->addin) continue;
        // The export is looked up in capitals, so a function named "SortList" is called as
        // SORTLIST.
        auto command = ProcPointerAs<short()>(GetProcAddress(addin.module, upper(name).c_str()));
        if (command == nullptr) return false;
        // This is a count and not a flag, so when one command runs another it stays above zero
        // until the outer one returns.
        ++addin_commands_running_;
        command();
        --addin_commands_running_;
        return true;
    }
    return false;
}

}  // namespace winword
