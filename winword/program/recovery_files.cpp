/*
 * Stores copies of documents in a folder beside the program and keeps an INI list that maps each
 * copy's file name to the path of its original. Saving picks a free name, writes the file and then
 * lists it; reading walks the list and drops entries whose file is gone. The file name is the key
 * throughout, so deleting a copy derives the entry from the path. The folder string ties the
 * functions together, and callers pass the same one to each.
 */
#include "program/recovery_files.h"

#include "formats/document_files.h"

namespace winword {

namespace {

constexpr const char* kFolderName = "RECOVER";
constexpr const char* kListName = "RECOVER.INI";
constexpr const char* kListSection = "Documents";
constexpr int kPathRoom = 144;
// Key lists of the section: names of 8.3 and their terminators.
constexpr int kKeyListRoom = 4096;
constexpr int kMostCopies = 999;

std::string list_path(const std::string& folder) { return folder + "\\" + kListName; }

// OF_EXIST opens the file and closes it at once, so no handle is left to release.
bool exists(const std::string& path) {
    OFSTRUCT of{};
    return OpenFile(path.c_str(), &of, OF_EXIST) != HFILE_ERROR;
}

// A name of the folder that neither a file nor the list uses yet.
std::string free_name(const std::string& folder) {
    // Tries DOC1.DOC up to DOC999.DOC. With all of them taken the result is empty, which keep_copy
    // reports as failure.
    for (int n = 1; n <= kMostCopies; ++n) {
        const std::string name = "DOC" + std::to_string(n) + ".DOC";
        char listed[kPathRoom] = "";
        GetPrivateProfileString(kListSection, name.c_str(), "", listed, sizeof listed, list_path(folder).c_str());
        if (listed[0] == '\0' && !exists(folder + "\\" + name)) return name;
    }
    return "";
}

}  // namespace

// Replaces the program's file name with the folder's: C:\APPS\PROG.EXE gives C:\APPS\RECOVER. A
// path without a backslash falls back to C:\RECOVER.
std::string recovery_folder(HINSTANCE instance) {
    char program[kPathRoom] = "";
    GetModuleFileName(instance, program, sizeof program);
    std::string folder = program;
    const std::size_t slash = folder.find_last_of('\\');
    folder = slash == std::string::npos ? std::string("C:") : folder.substr(0, slash);
    return folder + "\\" + kFolderName;
}

bool keep_copy(const std::string& folder, const formats::DocumentContent& content, const std::string& original) {
    _mkdir(folder.c_str());  // there already, as often as not
    const std::string name = free_name(folder);
    if (name.empty()) return false;
    const std::string file = folder + "\\" + name;
    if (!formats::write_document(file.c_str(), formats::Format::Word6, content).ok()) return false;
    // The list holds a copy only once its file is complete; "*" stands for
    // no path, since an empty value reads as no entry.
    const std::string listed = original.empty() ? std::string("*") : original;
    return WritePrivateProfileString(kListSection, name.c_str(), listed.c_str(), list_path(folder).c_str()) != 0;
}

std::vector<KeptCopy> kept_copies(const std::string& folder) {
    std::vector<KeptCopy> copies;
    std::vector<char> keys(kKeyListRoom, '\0');
    // A null key asks for the names of all keys in the section, each ended by a zero, with an
    // empty name after the last.
    GetPrivateProfileString(kListSection, nullptr, "", keys.data(), static_cast<int>(keys.size()),
                            list_path(folder).c_str());
    for (const char* key = keys.data(); *key != '\0'; key += lstrlen(key) + 1) {
        char original[kPathRoom] = "";
        GetPrivateProfileString(kListSection, key, "", original, sizeof original, list_path(folder).c_str());
        KeptCopy copy{folder + "\\" + key, lstrcmp(original, "*") == 0 ? std::string() : std::string(original)};
        // A null value deletes the key, so an entry without a file is taken off the list here.
        // `keys` is a snapshot, which the deletion does not disturb.
        if (exists(copy.file)) copies.push_back(std::move(copy));
        else WritePrivateProfileString(kListSection, key, nullptr, list_path(folder).c_str());
    }
    return copies;
}

// The file goes first: should the entry outlive it, kept_copies drops it at the next reading.
void forget_copy(const std::string& folder, const KeptCopy& copy) {
    _unlink(copy.file.c_str());
    const std::size_t slash = copy.file.find_last_of('\\');
    const std::string name = slash == std::string::npos ? copy.file : copy.file.substr(slash + 1);
    WritePrivateProfileString(kListSection, name.c_str(), nullptr, list_path(folder).c_str());
}

}  // namespace winword
