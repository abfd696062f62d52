// The common Open and Save As dialogs with filters, flags, buffers and a
// default extension from outside, and names typed into the name box one
// after another, each taken with OK; every message box the dialog puts up
// is answered at once. Whatever is typed, the dialog ends, and what it
// hands back fits the caller's buffers whole.
//
// The input: two bytes of flags, the sizes of the name and title buffers
// and the filter index (a byte each), then apart by \x01: the filter ('|'
// for its NULs), the custom filter, the first directory, the default
// extension, the first name and the names to type.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "booted_system.h"
#include "win16/commdlg.h"

namespace {

constexpr UINT kTypeNext = WM_USER + 0x77;
constexpr char kFieldSeparator = '\x01';
constexpr DWORD kCustomFilterRoom = 64;
constexpr std::size_t kMostTypedNames = 8;
constexpr DWORD kFlagChoices[] = {OFN_FILEMUSTEXIST, OFN_PATHMUSTEXIST, OFN_OVERWRITEPROMPT, OFN_CREATEPROMPT,
                                  OFN_ALLOWMULTISELECT, OFN_NOCHANGEDIR, OFN_NOVALIDATE, OFN_NOREADONLYRETURN};
constexpr int kAnswers[] = {IDOK, IDYES, IDNO, IDCANCEL};

struct Run {
    std::vector<std::string> typed;
    std::size_t next = 0;
    int answer = IDOK;
};
Run* g_run = nullptr;

UINT CALLBACK typing_hook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: PostMessage(dialog, kTypeNext, 0, 0); return FALSE;
    case kTypeNext:
        if (g_run->next < g_run->typed.size()) {
            SetDlgItemText(dialog, edt1, g_run->typed[g_run->next++].c_str());
            PostMessage(dialog, kTypeNext, 0, 0);
            SendMessage(dialog, WM_COMMAND, IDOK, 0);
        } else {
            PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        }
        return TRUE;
    case WM_ENTERIDLE:
        // A message box of the dialog's waits for its answer.
        if (wParam == MSGF_DIALOGBOX && static_cast<HWND>(lParam) != dialog) EndDialog(static_cast<HWND>(lParam), g_run->answer);
        return FALSE;
    }
    return FALSE;
}

std::vector<std::string> fields_of(std::string_view text) {
    std::vector<std::string> fields;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(kFieldSeparator, start), text.size());
        fields.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

void lay_out_files() {
    static bool done = false;
    if (done) return;
    done = true;
    std::filesystem::create_directories(velm::fuzz::drive_c("DOCS/SUB"));
    for (const char* name : {"DOCS/A.TXT", "DOCS/B.DOC", "DOCS/SUB/C.DOC", "README.TXT"})
        std::ofstream(velm::fuzz::drive_c(name)) << "text";
    _dos_setfileattr("C:\\DOCS\\B.DOC", _A_RDONLY);
}

void check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kHeaderBytes = 5;
    if (size < kHeaderBytes) return 0;
    velm::fuzz::boot_once("file-dialog-fuzz");
    lay_out_files();
    _chdrive(3);
    _chdir("C:\\");

    std::vector<std::string> fields = fields_of(std::string_view(reinterpret_cast<const char*>(data) + kHeaderBytes, size - kHeaderBytes));
    fields.resize(std::max<std::size_t>(fields.size(), 5));
    std::string filter = fields[0];
    for (char& c : filter)
        if (c == '|') c = '\0';
    filter.append(2, '\0');
    Run run;
    run.typed.assign(fields.begin() + 5, fields.begin() + static_cast<std::ptrdiff_t>(std::min(fields.size(), 5 + kMostTypedNames)));
    run.answer = kAnswers[(data[1] >> 1) & 3];
    g_run = &run;

    const DWORD file_room = data[2] == 0 ? 1 : data[2];
    std::vector<char> file(file_room, '\0');
    std::strncpy(file.data(), fields[4].c_str(), file_room - 1);
    std::vector<char> title(data[3], '\0');
    std::vector<char> custom(kCustomFilterRoom, '\0');
    std::strncpy(custom.data(), fields[1].c_str(), kCustomFilterRoom - 2);

    OPENFILENAME record{};
    record.lStructSize = sizeof record;
    record.lpstrFilter = filter.c_str();
    record.lpstrCustomFilter = custom.data();
    record.nMaxCustFilter = kCustomFilterRoom;
    record.nFilterIndex = data[4];
    record.lpstrFile = file.data();
    record.nMaxFile = file_room;
    record.lpstrFileTitle = title.empty() ? nullptr : title.data();
    record.nMaxFileTitle = static_cast<DWORD>(title.size());
    record.lpstrInitialDir = fields[2].empty() ? nullptr : fields[2].c_str();
    record.lpstrDefExt = fields[3].empty() ? nullptr : fields[3].c_str();
    record.Flags = OFN_ENABLEHOOK;
    for (std::size_t bit = 0; bit < std::size(kFlagChoices); ++bit)
        if (data[0] & (1u << bit)) record.Flags |= kFlagChoices[bit];
    record.lpfnHook = typing_hook;

    const bool save = (data[1] & 1) != 0;
    const BOOL chosen = save ? GetSaveFileName(&record) : GetOpenFileName(&record);
    velm::fuzz::drain_messages();
    g_run = nullptr;
    if (chosen) {
        check(std::memchr(file.data(), '\0', file.size()) != nullptr);
        check(record.nFileOffset < file_room && record.nFileExtension <= file_room);
        if (!title.empty()) check(std::memchr(title.data(), '\0', title.size()) != nullptr);
    }
    return 0;
}
