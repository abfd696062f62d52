// Files and folders: Files$, Kill, CopyFile, MkDir, RmDir, ChDir, CurDir$, and the
// numbered files of Open, Print #, Line Input #, Eof, Lof and Close.
#include <cctype>

#include "formats/document_files.h"
#include "macro/builtins.h"
#include "macro/macro_error.h"
#include "macro/runtime.h"
#include "win16/kernel.h"

namespace winword::macro {

namespace {

using Arguments = std::span<Value>;

// Builds the message as the phrase, a space, the path and a full stop, so callers pass the phrase
// without its ending. The 0 sits where the lexer passes its line number, as no line is known here.
// It does not return, so the code after a failed check can rely on that check.
[[noreturn]] void fail_for(int number, const std::string& what, const std::string& path) {
    throw make_error(number, 0, what + " " + path + ".");
}

// A DOS error of the platform as the language's error.
int error_of_dos(WORD dos_error) {
    // Meant for use after a call has failed: a code not listed here, even zero, comes out as
    // kAccessDenied. An invalid drive counts as a missing path, because the folder cannot be
    // reached either way.
    switch (dos_error) {
    case ERROR_FILE_NOT_FOUND: return kFileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE: return kPathNotFound;
    default: return kAccessDenied;
    }
}

// A pattern starts a new search, and a call without one goes on with the last. The search belongs
// to the runtime, so its state lasts from one call to the next and a new pattern replaces it.
Value files(Runtime& runtime, Arguments a) {
    FileSearch& search = runtime.file_search();
    return Value::of(a.empty() ? search.next() : search.first(text_argument(a[0])));
}

Value kill(Runtime&, Arguments a) {
    const std::string& path = text_argument(a[0]);
    if (_unlink(path.c_str()) != 0)
        fail_for(error_of_dos(plat::dos::last_error()), "Cannot delete the file", path);
    return {};
}

Value make_directory(Runtime&, Arguments a) {
    const std::string& path = text_argument(a[0]);
    if (_mkdir(path.c_str()) != 0) fail_for(error_of_dos(plat::dos::last_error()), "Cannot make the folder", path);
    return {};
}

Value remove_directory(Runtime&, Arguments a) {
    const std::string& path = text_argument(a[0]);
    if (_rmdir(path.c_str()) != 0) fail_for(error_of_dos(plat::dos::last_error()), "Cannot remove the folder", path);
    return {};
}

// ChDir "C:\DOCS" makes C: the current drive too.
Value change_directory(Runtime&, Arguments a) {
    const std::string& path = text_argument(a[0]);
    if (path.size() >= 2 && path[1] == ':') {
        // _chdrive counts drives from 1, so "c:\docs" gives 'C' - 'A' + 1 = 3. A first character
        // that is no letter falls outside 1 to 26, as "1:" does with -15, and is refused before
        // _chdrive is called.
        const int drive = std::toupper(static_cast<unsigned char>(path[0])) - 'A' + 1;
        if (drive < 1 || drive > 26 || _chdrive(drive) != 0) fail_for(kPathNotFound, "There is no drive", path.substr(0, 2));
    }
    // For "C:" alone the work is done once the drive is changed. Leaving out _chdir keeps whatever
    // folder is current on that drive.
    const bool drive_only = path.size() == 2 && path[1] == ':';
    if (!drive_only && _chdir(path.c_str()) != 0) fail_for(kPathNotFound, "There is no folder", path);
    return {};
}

// CopyFile source, target: the target is a file's path, or a folder (a
// path ending in a backslash, or an existing folder) to copy into under
// the source's name. An existing target is replaced whole or not at all.
Value copy_file(Runtime&, Arguments a) {
    const std::string& source = text_argument(a[0]);
    std::string target = text_argument(a[1]);
    UINT attributes = 0;
    // The file system is asked only when the last character does not already mark a folder. The
    // empty test must come first because back() needs a character. A target that does not exist is
    // taken as a file's path.
    const bool into_folder = !target.empty() && (target.back() == '\\' || target.back() == ':' ||
                                                 (_dos_getfileattr(target.c_str(), &attributes) == 0 &&
                                                  (attributes & _A_SUBDIR) != 0));
    if (into_folder) {
        // Copying "C:\DOCS\A.DOC" into "E:\OLD" adds a backslash and then "A.DOC". A target of
        // "E:" gets no backslash: "E:A.DOC" lies in the current folder of E:, while "E:\A.DOC"
        // would lie in its root.
        const std::size_t slash = source.find_last_of("\\:");
        if (target.back() != '\\' && target.back() != ':') target += '\\';
        target += slash == std::string::npos ? source : source.substr(slash + 1);
    }
    // The variable can be reused because into_folder is already settled. A folder given as the
    // source is reported as a missing file, and this happens before the target is touched.
    if (_dos_getfileattr(source.c_str(), &attributes) != 0 || (attributes & _A_SUBDIR) != 0)
        fail_for(kFileNotFound, "There is no file", source);
    formats::ReadResult failure;
    // The source is held whole in memory before writing starts, so no read depends on the file
    // while the target is being replaced.
    const std::optional<std::vector<std::uint8_t>> bytes = formats::read_file_bytes(source.c_str(), failure);
    if (!bytes) fail_for(kAccessDenied, "Cannot read the file", source);
    const formats::WriteResult written = formats::write_file_in_place(
        target.c_str(), std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!written.ok()) fail_for(kAccessDenied, "Cannot write the file", target);
    return {};
}

Value current_directory(Runtime&, Arguments) {
    // The result is an empty string when _getcwd fails, for instance when the path and its closing
    // zero need more than 144 bytes.
    char directory[144] = "";
    return Value::of(_getcwd(directory, sizeof directory) ? std::string(directory) : std::string());
}

std::int32_t file_number(const Value& value) { return integer_argument(value); }

Value open_file(Runtime& runtime, Arguments a) {
    // The macro side passes path, mode and number, while open() takes the number first. The mode
    // must match the values of FileMode: 0 for input, 1 for output, 2 for append.
    runtime.files().open(file_number(a[2]), text_argument(a[0]), static_cast<FileMode>(integer_argument(a[1])));
    return {};
}

Value close_file(Runtime& runtime, Arguments a) {
    runtime.files().close(file_number(a[0]));
    return {};
}

Value close_all(Runtime& runtime, Arguments) {
    runtime.files().close_all();
    return {};
}

Value line_input(Runtime& runtime, Arguments a) { return Value::of(runtime.files().read_line(file_number(a[0]))); }

Value print_to_file(Runtime& runtime, Arguments a) {
    // A copy is taken so that the line ending can be added to it. Text and ending go out in one
    // write, so the size limit refuses both or neither.
    std::string text = text_argument(a[1]);
    if (number_argument(a[2]) != 0) text += "\r\n";
    runtime.files().write(file_number(a[0]), text);
    return {};
}

Value end_of_file(Runtime& runtime, Arguments a) { return Value::of(truth(runtime.files().at_end(file_number(a[0])))); }

Value length_of_file(Runtime& runtime, Arguments a) {
    return Value::of(static_cast<double>(runtime.files().length(file_number(a[0]))));
}

// The two counts are the fewest and most arguments, and the letters give their kinds, S for text
// and N for a number. Most handlers index their arguments without checking, so the counts must
// cover what they read. Names beginning with # cannot clash with a name in a macro, since the
// lexer starts a name token with a letter.
constexpr Builtin kFileBuiltins[] = {
    {"Files$", ResultKind::String, 0, 1, "S", files},
    {"Kill", ResultKind::None, 1, 1, "S", kill},
    {"MkDir", ResultKind::None, 1, 1, "S", make_directory},
    {"RmDir", ResultKind::None, 1, 1, "S", remove_directory},
    {"ChDir", ResultKind::None, 1, 1, "S", change_directory},
    {"CurDir$", ResultKind::String, 0, 0, "S", current_directory},
    {"CopyFile", ResultKind::None, 2, 2, "S", copy_file},
    {"Eof", ResultKind::Number, 1, 1, "N", end_of_file},
    {"Lof", ResultKind::Number, 1, 1, "N", length_of_file},
    {"#open", ResultKind::None, 3, 3, "SNN", open_file},
    {"#close", ResultKind::None, 1, 1, "N", close_file},
    {"#close-all", ResultKind::None, 0, 0, "N", close_all},
    {"#line-input", ResultKind::String, 1, 1, "N", line_input},
    {"#print-file", ResultKind::None, 3, 3, "NSN", print_to_file},
};

}  // namespace

std::span<const Builtin> file_builtins() { return kFileBuiltins; }

}  // namespace winword::macro
